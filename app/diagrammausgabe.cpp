#include "app/diagrammausgabe.h"

#include <memory>
#include <string>
#include <vector>

#include "charts/png.h"
#include "platform/sichere_datei.h"

namespace velmora {

Ergebnis<std::unique_ptr<Diagramme>> Gezeichnet(Planetenmodell& modell, Schriftgroessen& schriften,
                                                int k) {
  const auto schrift = schriften.Fuer(k);
  if (!schrift) return schrift.Grund();
  return modell.Gezeichnet(**schrift, k);
}

std::vector<PdfSeite> Seiten(const Planetenmodell& modell, const Diagramme& diagramme,
                             std::span<const Diagramm> auswahl) {
  const std::string objekt = modell.Objekt() == kEigenesObjekt ? modell.EigenerName()
                                                               : kObjektNamen[modell.Objekt()];
  std::vector<PdfSeite> seiten;
  for (const Diagramm d : auswahl) {
    const Seitenangaben angaben{objekt, modell.Jahr(),
                                d == Diagramm::Sichtbarkeit ? modell.Monat() : 0, modell.Ort(),
                                ZeitskalaText(modell.Zeitskala())};
    seiten.push_back({&diagramme.Bild(d), Seitentitel(d, angaben)});
  }
  return seiten;
}

const char* BildName(Diagramm diagramm) {
  // In the order of the tabs.
  constexpr const char* kNamen[kAnzahlDiagramme] = {"sichtbarkeit.png", "leuchtkraft.png",
                                                    "durchmesser.png",  "elongation.png",
                                                    "beleuchtet.png",   "entfernung.png"};
  return kNamen[static_cast<int>(diagramm)];
}

Ergebnis<> PngSpeichern(Planetenmodell& modell, Schriftgroessen& schriften, int massstab,
                        std::span<const Diagramm> diagramme, const std::filesystem::path& ordner) {
  std::unique_ptr<Diagramme> skaliert;
  if (massstab > 1) {
    auto gezeichnet = Gezeichnet(modell, schriften, massstab);
    if (!gezeichnet) return gezeichnet.Grund();
    skaliert = std::move(*gezeichnet);
  }
  for (const Diagramm d : diagramme)
    if (auto geschrieben = SchreibePng(skaliert ? skaliert->Bild(d) : modell.Bitmap(d), ordner / BildName(d));
        !geschrieben)
      return geschrieben;
  return {};
}

Ergebnis<> PdfSpeichern(Planetenmodell& modell, Schriftgroessen& schriften,
                        std::span<const Diagramm> diagramme, const std::filesystem::path& ziel) {
  const auto gezeichnet = Gezeichnet(modell, schriften, kPdfMassstab);
  if (!gezeichnet) return gezeichnet.Grund();
  const auto pdf = PdfErzeugen(Seiten(modell, **gezeichnet, diagramme));
  if (!pdf) return pdf.Grund();
  return SicherSchreiben(ziel, *pdf, kPdfBezeichnung);
}

}  // namespace velmora
