/*
 * Renders the asked-for charts completely in memory and only then hands them to the file writer,
 * so a rendering failure is returned before any write is requested. PNG and SVG output pair each
 * chart's bytes with a name by position and share one writer, while PDF output gathers all charts
 * as pages of one document. Vector output draws through a callback into the model.
 */
#include "app/diagrammausgabe.h"

#include <string>
#include <vector>

#include "charts/druck/pdf.h"
#include "charts/png.h"
#include "platform/sichere_datei.h"

namespace velmora {

namespace {

// The files of `diagramme` named by `name` in `ordner`, with the contents `inhalte` in the same
// order, written out together (AlleSicherSchreiben).
template <class Name>
Ergebnis<> AlleSchreiben(std::span<const Diagramm> diagramme, const std::filesystem::path& ordner,
                         Name name, const std::vector<std::span<const std::uint8_t>>& inhalte,
                         const char* bezeichnung) {
  std::vector<NeueDatei> dateien;
  // Names and contents are paired by index without a check, so `inhalte` needs an entry for each
  // chart.
  for (std::size_t i = 0; i < diagramme.size(); ++i) dateien.push_back({ordner / name(diagramme[i]), inhalte[i]});
  return AlleSicherSchreiben(dateien, bezeichnung);
}

// The bytes of PNG files as AlleSchreiben takes them.
std::vector<std::span<const std::uint8_t>> Inhalte(const std::vector<PngBytes>& png) {
  // The spans own nothing: `png` must outlive the result, which is why the callers keep their
  // bytes in a local until writing is done.
  std::vector<std::span<const std::uint8_t>> inhalte;
  for (const PngBytes& p : png) inhalte.push_back(p.Bytes());
  return inhalte;
}

}  // namespace

std::string SeitentitelVon(const Planetenmodell& modell, Diagramm diagramm) {
  const std::string objekt = modell.Art().Name();
  // Only the visibility chart shows a month; the value charts always show the year.
  const Seitenangaben angaben{objekt, modell.Jahr(),
                              diagramm == Diagramm::Sichtbarkeit ? modell.Monat() : 0,
                              modell.Ort(), ZeitskalaText(modell.Zeitskala())};
  return Seitentitel(diagramm, angaben);
}

const char* BildName(Diagramm diagramm) { return NamenVon(diagramm).Bild; }

Ergebnis<> PngSpeichern(Planetenmodell& modell, int massstab, std::span<const Diagramm> diagramme,
                        const std::filesystem::path& ordner) {
  // Scale 2 goes to the overload taking a size, as 1664 × 1014 pixels; 1 and anything below it use
  // the model's bitmaps.
  if (massstab > 1) return PngSpeichern(modell, BildBreite * massstab, BildHoehe * massstab, diagramme, ordner);
  std::vector<PngBytes> bytes;
  for (const Diagramm d : diagramme) bytes.push_back(PngDatei(modell.Bitmap(d)));
  return AlleSchreiben(diagramme, ordner, BildName, Inhalte(bytes), kPngBezeichnung);
}

Ergebnis<> PdfSpeichern(Planetenmodell& modell, std::span<const Diagramm> diagramme,
                        const std::filesystem::path& ziel, double breite, double hoehe) {
  PdfDokument dokument(breite, hoehe);
  for (const Diagramm d : diagramme)
    dokument.SeiteAnhaengen(SeitentitelVon(modell, d), modell.Beschriftung(), VektorZeichnung(modell, d));
  const auto pdf = dokument.Abschliessen();
  // A document that could not be completed leaves before `ziel` is passed to the writer.
  if (!pdf) return pdf.Grund();
  return SicherSchreiben(ziel, *pdf, kPdfBezeichnung);
}

Zeichnung VektorZeichnung(Planetenmodell& modell, Diagramm diagramm) {
  // The model is held by reference and drawn when the callback runs, so it must still exist then,
  // and changes made in between show up.
  return [&modell, diagramm](Zeichenflaeche& f) { modell.Zeichnen(diagramm, f); };
}

std::string SvgName(Diagramm diagramm) {
  const std::string png = BildName(diagramm);
  // Cuts the last three letters and keeps the dot: "sichtbarkeit.png" becomes "sichtbarkeit." and
  // then "sichtbarkeit.svg".
  return png.substr(0, png.size() - 3) + "svg";
}

Ergebnis<> PngSpeichern(Planetenmodell& modell, int breite, int hoehe,
                        std::span<const Diagramm> diagramme, const std::filesystem::path& ordner) {
  std::vector<PngBytes> bytes;
  for (const Diagramm d : diagramme)
    bytes.push_back(PngDatei(VektorBild(breite, hoehe, modell.Beschriftung(), VektorZeichnung(modell, d))));
  return AlleSchreiben(diagramme, ordner, BildName, Inhalte(bytes), kPngBezeichnung);
}

Ergebnis<> SvgSpeichern(Planetenmodell& modell, std::span<const Diagramm> diagramme,
                        const std::filesystem::path& ordner) {
  std::vector<std::vector<std::uint8_t>> bytes;
  for (const Diagramm d : diagramme) {
    auto svg = VektorSvg(modell.Beschriftung(), VektorZeichnung(modell, d));
    // One failed chart ends the whole export, with none of the SVG files written yet.
    if (!svg) return svg.Grund();
    bytes.push_back(std::move(*svg));
  }
  return AlleSchreiben(diagramme, ordner, SvgName, {bytes.begin(), bytes.end()}, kSvgBezeichnung);
}

}  // namespace velmora
