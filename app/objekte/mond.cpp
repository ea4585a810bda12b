/*
 * Serves the Moon from the Moon table and the ephemeris; reading a year therefore only clears the
 * other objects' tables.
 */
#include "app/objekte/mond.h"

#include "app/objekte/randzeilen.h"
#include "import/leser.h"

namespace velmora {

const Objektangabe& Mond::Angabe() const { return velmora::AngabeVon(Objekt::Erdmond); }

void Mond::ZeilenLesen(const Jahresgrundlage&, Jahrestabellen& t, Fehlerliste&) const {
  // This leaves the Moon table alone, so the rows read for the year survive it.
  ObjekttabellenLeeren(t);
}

void Mond::RandzeilenLesen(const Jahresdatei& nachbar, bool vorjahr, Randzeilen& aus,
                           Fehlerliste& fehler) const {
  const auto mond = std::make_unique<MondTabelle>();
  LiesMond(nachbar, *mond, fehler);
  // The test covers the whole list, so a fault that was in `fehler` before this call also keeps
  // the rows from being copied.
  if (fehler.empty()) RandKopieren(*mond, vorjahr, aus.Mond);
}

std::vector<Ereignis> Mond::Ereignisse(const Jahrestabellen& t, std::optional<Diagramm> diagramm) const {
  std::vector<Ereignis> aus;
  Mondereignisse(t, diagramm, aus);
  NachDatum(aus);
  return aus;
}

std::string Mond::EreignisZeile(const Ereignis& e, Zeitskala skala) const {
  return velmora::EreignisZeile(e, skala, true);
}

std::optional<Himmelsort> Mond::OrtAm(double jdUt, const Standort& ort) const {
  return HimmelsortVon(ephem::Koerper::Mond, jdUt, ort);
}

// The function refers to `himmel`, which must outlive it; the span is not needed, since the node
// tables already cover it.
std::vector<Ortsverlauf> Mond::OrteIm(const ephem::Himmel& himmel, double, double) const {
  return {OrteVon(himmel, ephem::Koerper::Mond)};
}

}  // namespace velmora
