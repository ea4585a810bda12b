#include "app/einstellungen.h"

#include "import/kopfzeilen.h"

namespace velmora {

std::optional<Einstellungen> EinstellungenDerDatei(std::string_view zeile2, std::string_view ortszeile,
                                                   const GrsAngabe& grs) {
  const auto ort = OrtDerDateiLesen(zeile2, ortszeile);
  if (!ort) return std::nullopt;
  return Einstellungen{ort->Ort, ort->Grs.value_or(grs)};
}

}  // namespace velmora
