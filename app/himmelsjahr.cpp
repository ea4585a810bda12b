#include "app/himmelsjahr.h"

#include <cmath>

#include "import/jahresdatei.h"
#include "import/kopfzeilen.h"
#include "sky/textformen.h"
#include "sky/zeitraum.h"

namespace velmora {

HimmelsjahrDerDatei HimmelsjahrIn(const std::filesystem::path& ordner, int jahr) {
  const Jahresdatei datei(JahresdateiIn(ordner, jahr));
  const auto ort = StandortDerDatei(datei);
  if (ort) return {ephem::HimmelsjahrVon(jahr, *ort), ""};
  return {ephem::HimmelsjahrVon(jahr, std::nullopt),
          ort.Meldung() + " Es folgen nur die Ereignisse, die nicht vom Standort abhängen."};
}

double InZeitskala(double jdUt, Zeitskala skala) {
  // In whole minutes, so that the hours added cannot leave a moment a hair before midnight.
  // Day numbers count from JDN kJdnDerTagesNummerNull at 0:00 UT.
  const double ut = std::nearbyint((jdUt + 0.5 - kJdnDerTagesNummerNull) * 1440);
  if (skala == Zeitskala::Ut) return ut / 1440;
  const double mez = ut + 60;
  if (skala == Zeitskala::Mez) return mez / 1440;
  const Zeitraum z = ZeitraumSetzen(0, KalendertagVon(mez / 1440).Jahr);
  const double beginn = z.SommerzeitBeginn * 1440 + 120, ende = z.SommerzeitEnde * 1440 + 120;
  return (mez >= beginn && mez < ende ? mez + 60 : mez) / 1440;
}

std::string HimmelsjahrZeile(const ephem::Himmelsereignis& e, Zeitskala skala) {
  const double t = InZeitskala(e.Ut, skala);
  return DatumText(t) + '\t' + UhrzeitText(t) + '\t' + e.Ereignis + '\t' + e.Angaben;
}

std::string OrtText(const Standort& ort) {
  return ort.Name + " (" + ZahlText(std::fabs(ort.Breite), 2) + "° " + (ort.Breite < 0 ? "S" : "N") +
         ", " + ZahlText(std::fabs(ort.Laenge), 2) + "° " + (ort.Laenge < 0 ? "W" : "O") + ", " +
         ZahlText(ort.Hoehe, 0) + " m)";
}

}  // namespace velmora
