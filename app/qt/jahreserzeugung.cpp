#include "app/qt/jahreserzeugung.h"

#include <QMetaObject>
#include <charconv>

namespace velmora {
namespace {
// PLACEHOLDER until the generator library is merged.
std::string Kurz(double wert) {
  char puffer[32];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
  return std::string(puffer, fehler == std::errc{} ? ende : puffer);
}
}  // namespace

std::string GrsVorgabeText() { return "26@2022-11-01+2.0"; }

std::string Einstellungszeile(const Beobachtungsort& ort, const GrsAngaben& grs, int jahr) {
  return "velmora-ephem --year " + std::to_string(jahr) + " --lat " + Kurz(ort.Breite) + " --lon " +
         Kurz(ort.Laenge) + " --height " + Kurz(ort.Hoehe) + " --name \"" + ort.Name + "\" --grs " + GrsText(grs);
}

Jahreserzeugung::~Jahreserzeugung() {
  abbrechen_ = true;
  if (arbeiter_.joinable()) arbeiter_.join();
}

void Jahreserzeugung::Starten(const Beobachtungsort& ort, const GrsAngaben& grs, int jahr,
                              std::filesystem::path ziel, Fortschritt fortschritt, Fertig fertig) {
  abbrechen_ = false;
  arbeiter_ = std::thread([this, ort, grs, jahr, ziel = std::move(ziel), fortschritt = std::move(fortschritt),
                           fertig = std::move(fertig)]() mutable {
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
    (void)ort, (void)grs, (void)jahr, (void)ziel;
    Ergebnis<> ergebnis = weiter(0) ? Ergebnis<>(Fehler{"Der Jahresrechner fehlt noch."}) : Ergebnis<>(Fehler{"Abgebrochen."});
    QMetaObject::invokeMethod(
        this,
        [this, fertig = std::move(fertig), ergebnis = std::move(ergebnis)] {
          arbeiter_.join();
          fertig(ergebnis);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace velmora
