/*
 * Makes sure a year's file is at hand before the step that needs it runs. Jahresablage decides
 * whether the file must be made. If so, the data folder is created first and the generator then
 * writes into it, either at once in the caller's thread or in the worker of Jahreserzeugung. With
 * the worker, the waiting step is kept in nachErzeugung_ until ErzeugungBeendet takes it out and
 * runs it.
 */
#include "app/jahresbeschaffung.h"

#include <utility>

#include "ephem/jahr_erzeugen.h"
#include "import/jahresdatei.h"
#include "import/kopfzeilen.h"
#include "platform/ordner.h"

namespace velmora {
namespace {

// What the sequence reports for a year whose file could not be made, and why.
Fehler NichtErzeugt(int jahr, const std::string& grund) {
  return {"Die Jahresdatei " + DateiName(jahr) + " konnte nicht erzeugt werden.\n\n" + grund};
}

}  // namespace

void AblageEinstellen(Jahresablage& ablage, const Einstellungen& einstellungen) {
  if (!einstellungen.Ort) return ablage.OrtEinstellen({});
  // The function holds copies of the site and the GRS setting, so the lookup keeps comparing
  // against these values until it is set again.
  ablage.OrtEinstellen([ort = *einstellungen.Ort, grs = einstellungen.Grs](int jahr) {
    return Einstellungszeile(ort, grs, jahr);
  });
}

std::optional<Fehler> JahresdateiSofort(const Jahresablage& ablage, const Einstellungen& einstellungen, int jahr) {
  if (!ablage.MussErzeugtWerden(jahr)) return std::nullopt;
  if (const auto angelegt = OrdnerAnlegen(ablage.Datenordner(), "Der Datenordner"); !angelegt)
    return NichtErzeugt(jahr, angelegt.Meldung());
  // Reading Ort unchecked relies on MussErzeugtWerden, which is true only with a site set;
  // `ablage` must therefore have been set from these same settings.
  const ephem::Auftrag auftrag{jahr, *einstellungen.Ort, einstellungen.Grs};
  if (const auto gemacht = ephem::JahresdateiErzeugen(auftrag, ablage.Datendatei(jahr), true); !gemacht)
    return NichtErzeugt(jahr, gemacht.Meldung());
  return std::nullopt;
}

Jahresbeschaffung::Jahresbeschaffung(std::filesystem::path arbeitsordner, std::filesystem::path datenordner,
                                     Einstellungen einstellungen, Erzeugungsanzeige& anzeige)
    : ablage_(std::make_shared<Jahresablage>(std::move(arbeitsordner), std::move(datenordner))),
      anzeige_(anzeige),
      erzeugung_([&anzeige](std::function<void()> schritt) { anzeige.Zustellen(std::move(schritt)); }) {
  Einstellen(einstellungen);
}

void Jahresbeschaffung::Einstellen(const Einstellungen& einstellungen) {
  einstellungen_ = einstellungen;
  AblageEinstellen(*ablage_, einstellungen_);
}

Einstellungen Jahresbeschaffung::Vorschlag(const std::filesystem::path& datei, std::string_view ortszeile) const {
  if (!einstellungen_.Ort)
    if (auto ausDatei = EinstellungenDerDatei(EinstellungszeileLesen(datei), ortszeile, einstellungen_.Grs))
      return *ausDatei;
  return einstellungen_;
}

void Jahresbeschaffung::MitJahresdatei(int jahr, Folge folge) {
  if (!ablage_->MussErzeugtWerden(jahr)) {
    folge(std::nullopt);
    return;
  }
  if (const auto angelegt = OrdnerAnlegen(ablage_->Datenordner(), "Der Datenordner"); !angelegt) {
    folge(NichtErzeugt(jahr, angelegt.Meldung()));
    return;
  }
  // Only one step can wait: a second call while a year is being made replaces the first one's
  // step, just as Starten drops the first worker's end.
  nachErzeugung_ = std::move(folge);
  anzeige_.ErzeugungZeigen(jahr, einstellungen_.Ort->Name);
  erzeugung_.Starten(
      *einstellungen_.Ort, einstellungen_.Grs, jahr, ablage_->Datendatei(jahr),
      [this](int prozent) { anzeige_.Fortschritt(prozent); },
      [this, jahr](const Ergebnis<>& ergebnis) { ErzeugungBeendet(jahr, ergebnis); });
}

void Jahresbeschaffung::ErzeugungBeendet(int jahr, const Ergebnis<>& ergebnis) {
  anzeige_.ErzeugungSchliessen();
  std::optional<Fehler> nichtErzeugt;
  // After a cancel nichtErzeugt stays empty, so `folge` gets the same argument as after a success.
  if (!ergebnis && !ergebnis.Abgebrochen()) nichtErzeugt = NichtErzeugt(jahr, ergebnis.Meldung());
  // The member is emptied before the call, so `folge` may itself call MitJahresdatei and leave a
  // new step there.
  if (auto folge = std::exchange(nachErzeugung_, {})) folge(std::move(nichtErzeugt));
}

void Jahresbeschaffung::Beenden() {
  // Dropped before the cancel, so that an end still delivered later finds no step to run.
  nachErzeugung_ = {};
  erzeugung_.Abbrechen();
  anzeige_.ErzeugungSchliessen();
}

}  // namespace velmora
