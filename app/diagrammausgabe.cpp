#include "app/diagrammausgabe.h"

#include <string>

#include "charts/druck/pdf.h"
#include "charts/png.h"
#include "platform/sichere_datei.h"

namespace velmora {

const char* BildName(Diagramm diagramm) {
  // In the order of the tabs.
  constexpr const char* kNamen[kAnzahlDiagramme] = {"sichtbarkeit.png", "leuchtkraft.png",
                                                    "durchmesser.png",  "elongation.png",
                                                    "beleuchtet.png",   "entfernung.png"};
  return kNamen[static_cast<int>(diagramm)];
}

Ergebnis<> PngSpeichern(Planetenmodell& modell, Schriftgroessen& schriften, int massstab,
                        std::span<const Diagramm> diagramme, const std::filesystem::path& ordner) {
  if (massstab == 1) {
    for (const Diagramm d : diagramme)
      if (auto geschrieben = SchreibePng(modell.Bitmap(d), ordner / BildName(d)); !geschrieben)
        return geschrieben;
    return {};
  }
  const auto schrift = schriften.Fuer(massstab);
  if (!schrift) return schrift.Grund();
  // One chart at a time in one bitmap: at scale 4 a chart takes 27 MB.
  Bitmap bild(BildBreite * massstab, BildHoehe * massstab);
  for (const Diagramm d : diagramme) {
    modell.Zeichnen(d, bild, **schrift, massstab);
    if (auto geschrieben = SchreibePng(bild, ordner / BildName(d)); !geschrieben) return geschrieben;
  }
  return {};
}

Ergebnis<> PdfSpeichern(Planetenmodell& modell, Schriftgroessen& schriften,
                        std::span<const Diagramm> diagramme, const std::filesystem::path& ziel) {
  const auto schrift = schriften.Fuer(kPdfMassstab);
  if (!schrift) return schrift.Grund();
  const std::string objekt = modell.Objekt() == kEigenesObjekt ? modell.EigenerName()
                                                               : kObjektNamen[modell.Objekt()];
  // Each page is written as soon as its chart is drawn, so the charts share one bitmap.
  Bitmap bild(BildBreite * kPdfMassstab, BildHoehe * kPdfMassstab);
  PdfDokument dokument;
  for (const Diagramm d : diagramme) {
    modell.Zeichnen(d, bild, **schrift, kPdfMassstab);
    // Only the visibility chart shows a month; the value charts always show the year.
    const Seitenangaben angaben{objekt, modell.Jahr(),
                                d == Diagramm::Sichtbarkeit ? modell.Monat() : 0, modell.Ort(),
                                ZeitskalaText(modell.Zeitskala())};
    dokument.SeiteAnhaengen(bild, Seitentitel(d, angaben));
  }
  const auto pdf = dokument.Abschliessen();
  if (!pdf) return pdf.Grund();
  return SicherSchreiben(ziel, *pdf, kPdfBezeichnung);
}

}  // namespace velmora
