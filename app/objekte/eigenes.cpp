/*
 * Empties the object tables before anything is computed, so an invalid year file leaves them empty
 * instead of showing the rows of an earlier selection.
 */
#include "app/objekte/eigenes.h"

#include "import/kopfzeilen.h"

namespace velmora {

const Objektangabe& Eigenes::Angabe() const { return velmora::AngabeVon(Objekt::Eigenes); }

void Eigenes::ZeilenLesen(const Jahresgrundlage& jahr, Jahrestabellen& t, Fehlerliste& fehler) const {
  ObjekttabellenLeeren(t);
  if (jahr.Datei.Gueltig()) Berechnen(jahr, t.Planet, fehler);
}

std::optional<Standort> Eigenes::OrtDerDatei(const Jahresgrundlage& jahr, Fehlerliste& fehler) {
  auto ort = StandortDerDatei(jahr.Datei);
  if (ort) return *ort;
  // The caller gets nullopt and computes no rows.
  fehler.push_back(Fehler{ort.Meldung()});
  return std::nullopt;
}

}  // namespace velmora
