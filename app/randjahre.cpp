#include "app/randjahre.h"

#include <algorithm>
#include <system_error>

#include "import/jahresdatei.h"
#include "import/kopfzeilen.h"
#include "sky/objekte.h"

namespace velmora {
namespace {

// Two neighbours of two years visited in turn.
constexpr std::size_t kGemerkt = 4;

}  // namespace

void Randjahre::Fuellen(const Jahresquelle& quelle, int jahr, const Objektart& art,
                        const std::string& ort, Jahrestabellen& t) {
  Seite(quelle, jahr, true, art, ort, t.Vorjahr);
  Seite(quelle, jahr, false, art, ort, t.Folgejahr);
}

void Randjahre::Seite(const Jahresquelle& quelle, int jahr, bool vorjahr, const Objektart& art,
                      const std::string& ort, Randzeilen& aus) {
  aus.Mond.Leeren();
  aus.Planet.Leeren();
  aus.Planeten.clear();
  if (!art.MitNachbarjahren() || ort.empty()) return;
  // The kind is known by its row: its rows in a file are the same for every selection of it.
  const velmora::Objekt objekt = art.Angabe().Objekt;
  const int nachbar = vorjahr ? jahr - 1 : jahr + 1;
  const std::filesystem::path datei = quelle.Datei(nachbar);
  std::error_code fehler;
  const std::uintmax_t groesse = std::filesystem::file_size(datei, fehler);
  if (fehler) return;
  const auto zeit = std::filesystem::last_write_time(datei, fehler);
  if (fehler) return;
  for (const Gemerkt& g : gemerkt_)
    if (g.Datei == datei && g.Groesse == groesse && g.Zeit == zeit && g.Objekt == objekt &&
        g.Vorjahr == vorjahr && g.Ort == ort) {
      aus = g.Zeilen;
      return;
    }

  const Jahresdatei nachbardatei(datei);
  if (nachbardatei.Gueltig() && nachbardatei.Jahr() == nachbar && OrtszeileDerDatei(nachbardatei) == ort) {
    // A whole table of the neighbour, of which the edge is kept; a faulty neighbour gives none.
    Fehlerliste fehlerliste;
    art.RandzeilenLesen(nachbardatei, vorjahr, aus, fehlerliste);
  }
  if (gemerkt_.size() == kGemerkt) gemerkt_.erase(gemerkt_.begin());
  gemerkt_.push_back({datei, groesse, zeit, objekt, vorjahr, ort, aus});
}

}  // namespace velmora
