/*
 * Draws the model's current charts as bitmaps and turns them into titled pages, PNG files or one
 * PDF document. Both save functions check their targets first, then get a fresh set of charts from
 * Gezeichnet and write from that set alone. A step that fails hands its reason back as the result.
 */
#include "app/ausgabe.h"

#include "charts/png.h"
#include "platform/sichere_datei.h"

namespace velmora {

std::string Seitentitel(const Planetenmodell& modell, Diagramm d) {
  const std::string objekt =
      modell.Objekt() == kEigenesObjekt ? modell.EigenerName() : kObjektNamen[modell.Objekt()];
  // Month 0 stands for the whole year.
  const Seitenangaben angaben{objekt, modell.Jahr(), d == Diagramm::Sichtbarkeit ? modell.Monat() : 0,
                              modell.Ort(), ZeitskalaText(modell.Zeitskala())};
  return Seitentitel(d, angaben);
}

std::vector<PdfSeite> Seiten(const Planetenmodell& modell, const Diagramme& diagramme,
                             std::span<const Diagramm> auswahl) {
  std::vector<PdfSeite> seiten;
  for (const Diagramm d : auswahl) seiten.push_back({&diagramme.Bild(d), Seitentitel(modell, d)});
  return seiten;
}

Ergebnis<std::unique_ptr<Diagramme>> Gezeichnet(Planetenmodell& modell, Schriftgroessen& schriften,
                                                int massstab) {
  const auto schrift = schriften.Fuer(massstab);
  if (!schrift) return schrift.Grund();
  return modell.Gezeichnet(**schrift, massstab);
}

Ergebnis<> PngSpeichern(Planetenmodell& modell, Schriftgroessen& schriften, int massstab,
                        std::span<const Diagramm> auswahl,
                        std::span<const std::filesystem::path> ziele) {
  // The loop below uses one index for both spans, so a shorter `ziele` would be read past its end.
  if (auswahl.size() != ziele.size()) return Fehler{"Zu jedem Diagramm gehört eine Datei."};
  // Files that share a folder mostly fail for one reason: that is said once, before the work.
  for (const auto& ziel : ziele)
    if (const auto geht = SichereDatei::Pruefen(ziel, kPngBezeichnung); !geht) return geht;
  const auto diagramme = Gezeichnet(modell, schriften, massstab);
  if (!diagramme) return diagramme.Grund();
  std::string fehler;
  // A failed file does not end the loop: if the second of three fails, the first and third are
  // still written and the message has one line.
  for (std::size_t i = 0; i < auswahl.size(); ++i)
    if (const auto geschrieben = SchreibePng((*diagramme)->Bild(auswahl[i]), ziele[i]); !geschrieben)
      fehler += (fehler.empty() ? "" : "\n") + geschrieben.Meldung();
  if (!fehler.empty()) return Fehler{fehler};
  return {};
}

Ergebnis<> PdfSpeichern(Planetenmodell& modell, Schriftgroessen& schriften,
                        std::span<const Diagramm> diagramme, const std::filesystem::path& ziel) {
  if (const auto geht = SichereDatei::Pruefen(ziel, kPdfBezeichnung); !geht) return geht;
  const auto gezeichnet = Gezeichnet(modell, schriften, kDruckMassstab);
  if (!gezeichnet) return gezeichnet.Grund();
  // The pages only point to the bitmaps that `gezeichnet` owns, so it has to live until
  // PdfErzeugen has returned.
  const auto pdf = PdfErzeugen(Seiten(modell, **gezeichnet, diagramme));
  if (!pdf) return pdf.Grund();
  return SicherSchreiben(ziel, *pdf, kPdfBezeichnung);
}

}  // namespace velmora
