#include "app/jahreserzeugung.h"

#include "ephem/jahr_erzeugen.h"

namespace velmora {
namespace {

ephem::Auftrag AuftragVon(const Standort& ort, const GrsAngabe& grs, int jahr) { return {jahr, ort, grs}; }

}  // namespace

std::string Einstellungszeile(const Standort& ort, const GrsAngabe& grs, int jahr) {
  return ephem::Einstellungszeile(AuftragVon(ort, grs, jahr));
}

Jahreserzeugung::Jahreserzeugung(Zustellung zustellung) : zustellung_(std::move(zustellung)) {}

Jahreserzeugung::~Jahreserzeugung() {
  abbrechen_ = true;
  if (arbeiter_.joinable()) arbeiter_.join();
}

void Jahreserzeugung::Starten(const Standort& ort, const GrsAngabe& grs, int jahr, std::filesystem::path ziel,
                              Fortschritt fortschritt, Fertig fertig) {
  // A worker cancelled a moment ago may not have ended yet, its end still on the way: it stops
  // at its next step, and its end is not delivered any more (the owner has moved on).
  if (arbeiter_.joinable()) {
    abbrechen_ = true;
    arbeiter_.join();
  }
  const int lauf = ++lauf_;
  abbrechen_ = false;
  const std::weak_ptr<const bool> lebt = lebt_;
  arbeiter_ = std::thread([this, lebt, lauf, auftrag = AuftragVon(ort, grs, jahr), ziel = std::move(ziel),
                           fortschritt = std::move(fortschritt), fertig = std::move(fertig)]() mutable {
    // Each step runs in the owner's thread, where the object is also destroyed: there it can
    // tell whether the object is still there.
    int gemeldet = -1;
    const auto weiter = [&](int prozent) {
      if (prozent != gemeldet) {
        gemeldet = prozent;
        zustellung_([lebt, fortschritt, prozent] {
          if (!lebt.expired()) fortschritt(prozent);
        });
      }
      return !abbrechen_;
    };
    Ergebnis<> ergebnis = ephem::JahresdateiErzeugen(auftrag, ziel, true, weiter);
    zustellung_([this, lebt, lauf, fertig = std::move(fertig), ergebnis = std::move(ergebnis)] {
      if (lebt.expired() || lauf != lauf_) return;
      arbeiter_.join();
      fertig(ergebnis);
    });
  });
}

}  // namespace velmora
