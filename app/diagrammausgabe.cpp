#include "app/diagrammausgabe.h"

#include <string>

#include "charts/druck/pdf.h"
#include "charts/png.h"
#include "platform/sichere_datei.h"

namespace velmora {

std::string SeitentitelVon(const Planetenmodell& modell, Diagramm diagramm) {
  const std::string objekt =
      modell.Objekt() == Objekt::Eigenes ? modell.EigenerName() : Name(modell.Objekt());
  // Only the visibility chart shows a month; the value charts always show the year.
  const Seitenangaben angaben{objekt, modell.Jahr(),
                              diagramm == Diagramm::Sichtbarkeit ? modell.Monat() : 0,
                              modell.Ort(), ZeitskalaText(modell.Zeitskala())};
  return Seitentitel(diagramm, angaben);
}

Ergebnis<> NacheinanderZeichnen(Planetenmodell& modell, Schriftgroessen& schriften, int massstab,
                                std::span<const Diagramm> diagramme, const Weitergabe& weiter) {
  if (massstab == 1) {
    for (const Diagramm d : diagramme)
      if (auto weitergegeben = weiter(d, modell.Bitmap(d)); !weitergegeben) return weitergegeben;
    return {};
  }
  const auto schrift = schriften.Fuer(massstab);
  if (!schrift) return schrift.Grund();
  // One chart at a time in one bitmap: at scale 4 a chart takes 27 MB.
  Bitmap bild(BildBreite * massstab, BildHoehe * massstab);
  for (const Diagramm d : diagramme) {
    modell.Zeichnen(d, bild, **schrift, massstab);
    if (auto weitergegeben = weiter(d, bild); !weitergegeben) return weitergegeben;
  }
  return {};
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
  return NacheinanderZeichnen(modell, schriften, massstab, diagramme,
                              [&](Diagramm d, const Bitmap& bild) {
                                return SchreibePng(bild, ordner / BildName(d));
                              });
}

Ergebnis<> PdfSpeichern(Planetenmodell& modell, std::span<const Diagramm> diagramme,
                        const std::filesystem::path& ziel, double breite, double hoehe) {
  PdfDokument dokument(breite, hoehe);
  for (const Diagramm d : diagramme)
    dokument.SeiteAnhaengen(SeitentitelVon(modell, d), modell.Beschriftung(), VektorZeichnung(modell, d));
  const auto pdf = dokument.Abschliessen();
  if (!pdf) return pdf.Grund();
  return SicherSchreiben(ziel, *pdf, kPdfBezeichnung);
}

Zeichnung VektorZeichnung(Planetenmodell& modell, Diagramm diagramm) {
  return [&modell, diagramm](Zeichenflaeche& f) { modell.Zeichnen(diagramm, f); };
}

std::string SvgName(Diagramm diagramm) {
  const std::string png = BildName(diagramm);
  return png.substr(0, png.size() - 3) + "svg";
}

Ergebnis<> PngSpeichern(Planetenmodell& modell, int breite, int hoehe,
                        std::span<const Diagramm> diagramme, const std::filesystem::path& ordner) {
  for (const Diagramm d : diagramme) {
    const Bitmap bild = VektorBild(breite, hoehe, modell.Beschriftung(), VektorZeichnung(modell, d));
    if (auto geschrieben = SchreibePng(bild, ordner / BildName(d)); !geschrieben) return geschrieben;
  }
  return {};
}

Ergebnis<> SvgSpeichern(Planetenmodell& modell, std::span<const Diagramm> diagramme,
                        const std::filesystem::path& ordner) {
  for (const Diagramm d : diagramme) {
    const auto svg = VektorSvg(modell.Beschriftung(), VektorZeichnung(modell, d));
    if (!svg) return svg.Grund();
    if (auto geschrieben = SicherSchreiben(ordner / SvgName(d), *svg, kSvgBezeichnung); !geschrieben)
      return geschrieben;
  }
  return {};
}

}  // namespace velmora
