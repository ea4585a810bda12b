/*
 * Reads the observing site from a year file, has the year's events computed for it and turns
 * events and site into display text.
 */
#include "app/himmelsjahr.h"

#include <cmath>

#include "import/jahresdatei.h"
#include "import/kopfzeilen.h"
#include "sky/textformen.h"

namespace velmora {

HimmelsjahrDerDatei HimmelsjahrIn(const std::filesystem::path& ordner, int jahr, Zeitskala skala) {
  const Jahresdatei datei(JahresdateiIn(ordner, jahr));
  const auto ort = StandortDerDatei(datei);
  if (ort) return {ephem::HimmelsjahrVon(jahr, *ort, skala), ""};
  // Without a site the list is still made, and the reader's message goes along as the reason.
  return {ephem::HimmelsjahrVon(jahr, std::nullopt, skala),
          ort.Meldung() + " Es folgen nur die Ereignisse, die nicht vom Standort abhängen."};
}

std::string HimmelsjahrZeile(const ephem::Himmelsereignis& e, Zeitskala skala) {
  const double t = InZeitskala(e.Ut, skala);
  return DatumText(t) + '\t' + UhrzeitText(t) + '\t' + e.Ereignis + '\t' + e.Angaben;
}

std::string OrtText(const Standort& ort) {
  // The letters carry the signs: a Breite of -33.5 gives "33,50° S"; zero counts as N and O.
  return ort.Name + " (" + ZahlText(std::fabs(ort.Breite), 2) + "° " + (ort.Breite < 0 ? "S" : "N") +
         ", " + ZahlText(std::fabs(ort.Laenge), 2) + "° " + (ort.Laenge < 0 ? "W" : "O") + ", " +
         ZahlText(ort.Hoehe, 0) + " m)";
}

}  // namespace velmora
