/*
 * Carries out a Speicherauftrag: finds the files it would replace, words the question about them,
 * and writes the charts. Both the search and the writing take their charts from Diagrammauswahl,
 * so they cover the same ones. AuftragSpeichern does not ask before replacing; the caller does
 * that first with the other two functions.
 */
#include "app/speicherauftrag.h"

#include <iterator>
#include <vector>

#include "app/diagrammausgabe.h"
#include "platform/ordner.h"

namespace velmora {
namespace {

std::vector<Diagramm> Diagrammauswahl(const Speicherauftrag& auftrag, Diagramm gezeigt) {
  if (auftrag.Alle) return {std::begin(kAlleDiagramme), std::end(kAlleDiagramme)};
  return {gezeigt};
}

}  // namespace

std::vector<std::string> SchonVorhanden(const Speicherauftrag& auftrag, Diagramm gezeigt) {
  std::vector<std::string> namen;
  if (auftrag.Format == Speicherformat::Pdf) return namen;
  for (const Diagramm d : Diagrammauswahl(auftrag, gezeigt)) {
    const std::string name = auftrag.Format == Speicherformat::Svg ? SvgName(d) : std::string(BildName(d));
    std::error_code fehler;
    // With the error code a failed lookup does not throw but counts as not there.
    if (std::filesystem::exists(auftrag.Ziel / name, fehler)) namen.push_back(name);
  }
  return namen;
}

std::string ErsetzenFrage(const Speicherauftrag& auftrag, const std::vector<std::string>& namen) {
  std::string liste;
  // Three names become "a, b und c". The first index is tested before the last, so a single name
  // gets no " und ". `namen` should not be empty, or the question names no file.
  for (std::size_t i = 0; i < namen.size(); ++i)
    liste += (i == 0 ? "" : i + 1 == namen.size() ? " und " : ", ") + namen[i];
  return "Im Ordner „" + auftrag.Ziel.string() + "“ gibt es schon " + liste + ". " +
         (namen.size() == 1 ? "Ersetzen?" : "Alle ersetzen?");
}

Ergebnis<std::string> AuftragSpeichern(Planetenmodell& modell, const Speicherauftrag& auftrag, Diagramm gezeigt) {
  const std::vector<Diagramm> auswahl = Diagrammauswahl(auftrag, gezeigt);
  // A PDF target is the file itself; a folder made there would take its name.
  if (auftrag.Format != Speicherformat::Pdf)
    if (const auto angelegt = OrdnerAnlegen(auftrag.Ziel, "Der Ordner"); !angelegt) return angelegt.Grund();
  Ergebnis<> gespeichert;
  switch (auftrag.Format) {
    case Speicherformat::Pdf: gespeichert = PdfSpeichern(modell, auswahl, auftrag.Ziel); break;
    case Speicherformat::Svg: gespeichert = SvgSpeichern(modell, auswahl, auftrag.Ziel); break;
    case Speicherformat::Png: gespeichert = PngSpeichern(modell, auftrag.Massstab, auswahl, auftrag.Ziel); break;
  }
  if (!gespeichert) return gespeichert.Grund();
  if (auftrag.Format == Speicherformat::Pdf) return "„" + auftrag.Ziel.string() + "“ ist gespeichert.";
  return std::string(auftrag.Alle ? "Die sieben Bilder sind" : "Das Bild ist") + " in „" + auftrag.Ziel.string() +
         "“ gespeichert.";
}

}  // namespace velmora
