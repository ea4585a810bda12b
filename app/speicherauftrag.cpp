#include "app/speicherauftrag.h"

#include <iterator>
#include <vector>

#include "app/diagrammausgabe.h"

namespace velmora {

Ergebnis<std::string> AuftragSpeichern(Planetenmodell& modell, Schriftgroessen& schriften,
                                       const Speicherauftrag& auftrag, Diagramm gezeigt) {
  std::vector<Diagramm> auswahl{gezeigt};
  if (auftrag.Alle) auswahl.assign(std::begin(kAlleDiagramme), std::end(kAlleDiagramme));
  Ergebnis<> gespeichert;
  switch (auftrag.Format) {
    case Speicherformat::Pdf: gespeichert = PdfSpeichern(modell, auswahl, auftrag.Ziel); break;
    case Speicherformat::Svg: gespeichert = SvgSpeichern(modell, auswahl, auftrag.Ziel); break;
    case Speicherformat::Png: gespeichert = PngSpeichern(modell, schriften, auftrag.Massstab, auswahl, auftrag.Ziel); break;
  }
  if (!gespeichert) return gespeichert.Grund();
  if (auftrag.Format == Speicherformat::Pdf) return "„" + auftrag.Ziel.string() + "“ ist gespeichert.";
  return std::string(auftrag.Alle ? "Die sechs Bilder sind" : "Das Bild ist") + " in „" + auftrag.Ziel.string() +
         "“ gespeichert.";
}

}  // namespace velmora
