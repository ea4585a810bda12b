// velmora-render: runs the program's start-up sequence without a window and prints what it
// shows: status texts (--trace), messages on standard error, a table (--dump), the seven charts
// as PNG files (--out, at --scale 1 to 4 or --size, the folder made if missing), as SVG documents
// (--svg) and as the pages of a PDF document (--pdf); and the sky's year at the year file's site
// as a list (--himmel) and as an iCalendar file (--ics).
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/beobachtung.h"
#include "app/diagrammausgabe.h"
#include "app/eigenes_objekt.h"
#include "app/ereignisliste.h"
#include "app/ereignisse.h"
#include "app/himmelsjahr.h"
#include "app/jahresbeschaffung.h"
#include "app/kalender.h"
#include "app/objekte/auswahl.h"
#include "app/planetenmodell.h"
#include "charts/druck/pdf.h"
#include "import/bahnelemente_leser.h"
#include "import/horizontdatei.h"
#include "charts/png.h"
#include "charts/schrift.h"
#include "platform/abbruch.h"
#include "platform/kurzer_lauf.h"
#include "platform/sichere_datei.h"
#include "platform/ordner.h"
#include "sky/namenssuche.h"
#include "tools/render/ausgabe.h"
#include "tools/render/optionen.h"

namespace {

class Konsole : public velmora::Oberflaeche {
 public:
  explicit Konsole(bool trace) : trace_(trace) {}
  void Status(std::string_view text) override {
    if (trace_) std::cout << text << '\n';
  }
  void Meldung(std::string_view text, bool) override {
    std::cerr << "Fehler: " << text << '\n';
    ++meldungen_;
  }
  void JetztNeuzeichnen() override {}
  void WartenAusblenden() override {}
  int Meldungen() const { return meldungen_; }

 private:
  bool trace_;
  int meldungen_ = 0;
};

int HeutigesJahr() {
  const auto heute = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<int>(std::chrono::year_month_day(heute).year());
}

}  // namespace

int main(int argc, char** argv) {
  velmora::SpeicherBehalten();
  velmora::AbbruchSignaleAbfangen();
  const auto o = velmora::OptionenLesen(std::vector<std::string>(argv + 1, argv + argc));
  if (!o) {
    std::cerr << "velmora-render: " << o.Meldung() << '\n' << velmora::Aufruf(velmora::RenderProgramm());
    return 2;
  }
  if (o->Hilfe) {
    std::cout << velmora::Hilfetext(velmora::RenderProgramm());
    return 0;
  }
  if (o->Version) {
    std::cout << velmora::Versionstext("velmora-render");
    return 0;
  }
  // Without its folder nothing could be read; that is said once, not as a missing file.
  if (std::error_code e; !std::filesystem::is_directory(o->Verzeichnis, e)) {
    std::cerr << "velmora-render: Den Ordner „" << o->Verzeichnis << "“ (--dir) gibt es nicht.\n";
    return 2;
  }
  // An own object is charted from its catalogue entry; a name that finds no one entry is a wrong
  // argument like any other.
  std::optional<velmora::Sternort> eigenerOrt;
  std::string eigenerName = o->EigenerName;
  if (o->Eigenes() && o->Koerper.empty()) {
    const auto katalog = std::filesystem::path(o->Verzeichnis) / velmora::kKatalogDatei;
    auto eintrag = velmora::KatalogEintragSuchen(katalog, o->EigenerName);
    if (!eintrag) {
      std::cerr << "velmora-render: " << eintrag.Meldung() << '\n';
      return 2;
    }
    const auto ort = velmora::SternortLesen(*eintrag);
    if (!ort) {
      std::cerr << "velmora-render: " << ort.Meldung() << '\n';
      return 2;
    }
    eigenerOrt = *ort;
    eigenerName = eintrag->Name;  // the entry's whole name, not the part typed
  }
  // A comet or minor planet is charted from its elements; a name that finds no one body is a
  // wrong argument, and the file's bad lines are reported as the charting begins.
  std::optional<velmora::Bahnelemente> bahn;
  velmora::Fehlerliste elementfehler;
  if (!o->Elemente.empty()) {
    const auto liste = velmora::BahnelementeLesen(o->Elemente);
    if (!liste) {
      std::cerr << "velmora-render: " << liste.Meldung() << '\n';
      return 2;
    }
    std::vector<std::string_view> namen;
    for (const velmora::Bahnelemente& b : liste->Koerper) namen.push_back(b.Name);
    const velmora::Namenstreffer treffer = velmora::NamenSuchen(namen, o->Koerper);
    if (!treffer.Treffer) {
      std::cerr << "velmora-render: "
                << velmora::NichtEindeutig(treffer, namen, o->Koerper, "Der Körper", "in der Datei " + o->Elemente)
                << '\n';
      return 2;
    }
    const velmora::Bahnelemente* koerper = &liste->Koerper[*treffer.Treffer];
    bahn = *koerper;
    elementfehler = liste->Fehler;
  }
  Konsole konsole(o->Trace);
  // A chart that cannot be written is reported before any work is done. The six files of a
  // folder share it, and with it the reason they cannot be written: one message says it.
  const auto ordnerPruefen = [&](const std::string& ordner, auto name, const char* bezeichnung) {
    if (ordner.empty()) return;
    if (const auto angelegt = velmora::OrdnerAnlegen(ordner, "Der Ordner"); !angelegt) {
      konsole.Meldung(angelegt.Meldung(), false);
      return;
    }
    for (const velmora::Diagramm d : velmora::kAlleDiagramme) {
      const auto pfad = std::filesystem::path(ordner) / name(d);
      if (const auto geht = velmora::SichereDatei::Pruefen(pfad, bezeichnung); !geht) {
        konsole.Meldung(geht.Meldung(), false);
        return;
      }
    }
  };
  ordnerPruefen(o->Ausgabe, velmora::BildName, velmora::kPngBezeichnung);
  ordnerPruefen(o->Svg, velmora::SvgName, velmora::kSvgBezeichnung);
  if (!o->Pdf.empty())
    if (const auto geht = velmora::SichereDatei::Pruefen(o->Pdf, velmora::kPdfBezeichnung); !geht)
      konsole.Meldung(geht.Meldung(), false);
  if (!o->Kalender.empty())
    if (const auto geht = velmora::SichereDatei::Pruefen(o->Kalender, velmora::kKalenderBezeichnung); !geht)
      konsole.Meldung(geht.Meldung(), false);
  // What "observable" means: a faulty profile is refused before any work is done.
  velmora::Beobachtungsbedingungen bedingungen{static_cast<double>(o->MinHoehe), {}, o->Mondfrei};
  if (!o->Horizont.empty()) {
    if (auto profil = velmora::HorizontprofilLesen(std::filesystem::path(o->Horizont)); profil)
      bedingungen.Profil = std::move(*profil);
    else
      konsole.Meldung(profil.Meldung(), false);
  }
  if (konsole.Meldungen() > 0) return 1;
  const int jahr = o->Jahr.value_or(HeutigesJahr());
  // With --dir, that folder's years; without, the window's: the site of its settings, the year
  // from the working folder or made in the data folder just as the window would make it there.
  std::shared_ptr<const velmora::Jahresquelle> quelle;
  std::optional<velmora::Fehler> nichtErzeugt;
  if (o->VerzeichnisGegeben) {
    quelle = std::make_shared<velmora::Ordnerquelle>(o->Verzeichnis);
  } else {
    const velmora::Einstellungen einstellungen = velmora::EinstellungenLesen(velmora::Einstellungsdatei());
    std::error_code fehler;
    const std::filesystem::path hier = std::filesystem::current_path(fehler);
    auto ablage = std::make_shared<velmora::Jahresablage>(fehler ? std::filesystem::path(o->Verzeichnis) : hier,
                                                          velmora::Datenordner());
    velmora::AblageEinstellen(*ablage, einstellungen);
    nichtErzeugt = velmora::JahresdateiSofort(*ablage, einstellungen, jahr);
    quelle = std::move(ablage);
  }
  if (o->Himmel || !o->Kalender.empty()) {
    const velmora::HimmelsjahrDerDatei himmel = velmora::HimmelsjahrIn(quelle->Datei(jahr).parent_path(), jahr, o->Modus);
    if (!himmel.OhneOrt.empty()) std::cerr << "Hinweis: " << himmel.OhneOrt << '\n';
    if (o->Himmel) {
      for (const velmora::ephem::Himmelsereignis& e : himmel.Jahr.Ereignisse)
        std::cout << velmora::HimmelsjahrZeile(e, o->Modus) << '\n';
      if (!std::cout.flush())
        konsole.Meldung("Die Liste konnte nicht vollständig auf die Standardausgabe geschrieben "
                        "werden (Datenträger voll oder Ausgabe geschlossen).",
                        false);
    }
    if (!o->Kalender.empty())
      if (const auto geschrieben = velmora::KalenderSpeichern(himmel.Jahr, o->Kalender); !geschrieben)
        konsole.Meldung(geschrieben.Meldung(), false);
    // The sky's year needs neither the charts nor the tables: without them it is all there is.
    if (o->Dump.empty() && !o->Ereignisse && o->Ausgabe.empty() && o->Svg.empty() && o->Pdf.empty())
      return konsole.Meldungen() > 0 ? 1 : 0;
  }
  const auto schrift = velmora::Schrift::Laden();
  if (!schrift) {
    konsole.Meldung(schrift.Meldung(), true);
    return 1;
  }
  for (const velmora::Fehler& f : elementfehler) konsole.Meldung(f.Meldung, false);
  // On the heap, not the stack: pages its 0.4 MB of tables leave behind serve the blocks after it.
  const auto modellImSpeicher = std::make_unique<velmora::Planetenmodell>(konsole, *schrift, quelle);
  velmora::Planetenmodell& modell = *modellImSpeicher;
  if (bahn) modell.EigenesSetzen(velmora::KleinkoerperObjekt(*bahn));
  else if (o->Eigenes()) modell.EigenesSetzen(velmora::EigenesObjekt(eigenerName, eigenerOrt));
  else modell.ObjektSetzen(o->Objekt);
  modell.MonatSetzen(o->Monat);
  modell.ZeitskalaSetzen(o->Modus);
  modell.BedingungenSetzen(bedingungen);
  modell.AchsenSetzen(o->AchsenAngepasst);
  modell.Starten(jahr, nichtErzeugt);
  // The marks and the list take the true moments of the year, found once for both and only for
  // the bodies of the object shown.
  if (!modell.Art().Ephemeridenkoerper().empty() &&
      (o->Ereignisse || !o->Ausgabe.empty() || !o->Svg.empty() || !o->Pdf.empty()))
    modell.JahresereignisseSetzen(std::make_shared<const velmora::Jahresereignisse>(
        velmora::JahresereignisseVon(modell.Zeitraum(), modell.Art().Ephemeridenkoerper())));
  if (o->Dump == "beobachtung") {
    const auto beobachtung = velmora::BeobachtungsjahrDerDatei(modell.Art(), modell.Datei(),
                                                               modell.Tabellen().Sonne, modell.Zeitraum());
    if (!beobachtung) konsole.Meldung(beobachtung.Meldung(), false);
    // The overview's planets one after the other, each line named after its planet.
    const std::vector<velmora::Kurve> kurven = modell.Art().Kurven(modell.Tabellen());
    for (std::size_t k = 0; beobachtung && k < beobachtung->Kurven(); ++k)
      velmora::BeobachtungAusgeben(std::cout, beobachtung->Naechte(k, bedingungen),
                                   k < kurven.size() ? std::string(kurven[k].Name) + "\t" : std::string());
  } else if (!o->Dump.empty()) {
    velmora::TabelleAusgeben(std::cout, modell.Tabellen(), o->Dump);
  }
  if (o->Ereignisse)
    for (const velmora::Ereignis& e : velmora::Ereignisliste(modell.Art(), modell.Tabellen(), modell.Zeitraum(),
                                                            modell.Jahresereignisse().get()))
      std::cout << modell.Art().EreignisZeile(e, o->Modus) << '\n';
  // A full disk or a closed pipe shows only here; a table cut short must not pass as success.
  if ((!o->Dump.empty() || o->Ereignisse) && !std::cout.flush())
    konsole.Meldung("Die Tabelle konnte nicht vollständig auf die Standardausgabe geschrieben "
                    "werden (Datenträger voll oder Ausgabe geschlossen).",
                    false);
  const auto melden = [&](const velmora::Ergebnis<>& geschrieben) {
    if (!geschrieben) konsole.Meldung(geschrieben.Meldung(), false);
  };
  if (!o->Ausgabe.empty())
    melden(o->Breite > 0 ? velmora::PngSpeichern(modell, o->Breite, o->Hoehe, velmora::kAlleDiagramme, o->Ausgabe)
                         : velmora::PngSpeichern(modell, o->Massstab, velmora::kAlleDiagramme, o->Ausgabe));
  if (!o->Svg.empty()) melden(velmora::SvgSpeichern(modell, velmora::kAlleDiagramme, o->Svg));
  if (!o->Pdf.empty()) melden(velmora::PdfSpeichern(modell, velmora::kAlleDiagramme, o->Pdf));
  // cairo keeps caches of fonts for the life of the process; leak checkers would count them.
  if (!o->Pdf.empty() || !o->Svg.empty() || o->Breite > 0 || o->Massstab > 1) velmora::CairoZwischenspeicherLeeren();
  return konsole.Meldungen() > 0 ? 1 : 0;
}
