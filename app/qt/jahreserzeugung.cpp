#include "app/qt/jahreserzeugung.h"

#include <QMetaObject>

#include "ephem/jahr_erzeugen.h"

namespace velmora {
namespace {

ephem::Auftrag AuftragVon(const Standort& ort, const GrsAngabe& grs, int jahr) { return {jahr, ort, grs}; }

}  // namespace

std::string Einstellungszeile(const Standort& ort, const GrsAngabe& grs, int jahr) {
  return ephem::Einstellungszeile(AuftragVon(ort, grs, jahr));
}

Jahreserzeugung::~Jahreserzeugung() {
  abbrechen_ = true;
  if (arbeiter_.joinable()) arbeiter_.join();
}

void Jahreserzeugung::Starten(const Standort& ort, const GrsAngabe& grs, int jahr,
                              std::filesystem::path ziel, Fortschritt fortschritt, Fertig fertig) {
  // A worker cancelled a moment ago may not have ended yet, its end still on the way: it stops
  // at its next step, and its end is not delivered any more (the window has moved on).
  if (arbeiter_.joinable()) {
    abbrechen_ = true;
    arbeiter_.join();
  }
  const int lauf = ++lauf_;
  abbrechen_ = false;
  arbeiter_ = std::thread([this, lauf, auftrag = AuftragVon(ort, grs, jahr), ziel = std::move(ziel),
                           fortschritt = std::move(fortschritt), fertig = std::move(fertig)]() mutable {
    // Each step is posted to this object's thread; posted calls still waiting when the object
    // goes are dropped with it.
    int gemeldet = -1;
    const auto weiter = [&](int prozent) {
      if (prozent != gemeldet) {
        gemeldet = prozent;
        QMetaObject::invokeMethod(this, [fortschritt, prozent] { fortschritt(prozent); }, Qt::QueuedConnection);
      }
      return !abbrechen_;
    };
    Ergebnis<> ergebnis = ephem::JahresdateiErzeugen(auftrag, ziel, true, weiter);
    QMetaObject::invokeMethod(
        this,
        [this, lauf, fertig = std::move(fertig), ergebnis = std::move(ergebnis)] {
          if (lauf != lauf_) return;
          arbeiter_.join();
          fertig(ergebnis);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace velmora
