// Speicherauftrag: what "Speichern unter" asks for (the chart shown or all six, as PNG pictures at
// a scale, a PDF document or SVG drawings, and where) and its writing, which tells where the
// charts went in the words of the status line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/planetenmodell.h"
#include "charts/diagramm.h"
#include "platform/fehler.h"

namespace velmora {

enum class Speicherformat { Png, Pdf, Svg };

struct Speicherauftrag {
  bool Alle = false;  // all seven charts, else the one shown
  Speicherformat Format = Speicherformat::Png;
  int Massstab = 1;   // of the PNG pictures
  std::filesystem::path Ziel;  // the folder of the PNG or SVG files, the PDF file
};

// The PNG or SVG files of `auftrag` (`gezeigt` the chart shown) that are in its folder already,
// by name in the order of the tabs; none for a PDF document (its file dialog asks itself).
std::vector<std::string> SchonVorhanden(const Speicherauftrag& auftrag, Diagramm gezeigt);
// "Im Ordner „…“ gibt es schon sichtbarkeit.png und leuchtkraft.png. Ersetzen?"
std::string ErsetzenFrage(const Speicherauftrag& auftrag, const std::vector<std::string>& namen);

// Writes the charts of the model that `auftrag` asks for, `gezeigt` being the one shown, into
// their folder, made first with the folders above it when it is missing; gives back the status
// text that says where they are, or why they could not be written.
Ergebnis<std::string> AuftragSpeichern(Planetenmodell& modell, const Speicherauftrag& auftrag, Diagramm gezeigt);

}  // namespace velmora
