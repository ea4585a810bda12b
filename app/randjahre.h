// Randjahre: the rows of the neighbouring years' files next to the selected year, with which the
// events at the turn of the year are decided (Jahrestabellen::Vorjahr, Folgejahr). A neighbour
// counts only when the same lookup finds its file and that file is a valid year file of the same
// site; it is never made for this. What was read is kept while the file stays the same (size
// and time of writing), so paging between years reads each neighbour once and a year change
// then costs a few file-system look-ups.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/jahresquelle.h"
#include "app/objekte/objektart.h"
#include "sky/objekte.h"
#include "sky/tabellen.h"

namespace velmora {

class Randjahre {
 public:
  // Fills t.Vorjahr and t.Folgejahr for year `jahr` with the rows the kind `art` takes from
  // the files that `quelle` names (Objektart::RandzeilenLesen), when their site line is `ort`.
  void Fuellen(const Jahresquelle& quelle, int jahr, const Objektart& art, const std::string& ort,
               Jahrestabellen& t);

 private:
  struct Gemerkt {
    std::filesystem::path Datei;
    std::uintmax_t Groesse;
    std::filesystem::file_time_type Zeit;
    velmora::Objekt Objekt;
    bool Vorjahr;
    std::string Ort;
    Randzeilen Zeilen;
  };
  void Seite(const Jahresquelle& quelle, int jahr, bool vorjahr, const Objektart& art,
             const std::string& ort, Randzeilen& aus);

  std::vector<Gemerkt> gemerkt_;  // the last few, newest last
};

}  // namespace velmora
