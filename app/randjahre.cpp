/*
 * Takes the edge rows of the two neighbouring years from their files. Fuellen calls Seite once for
 * each side; Seite looks in gemerkt_ first and reads the file only if no entry matches, then
 * remembers the result. Whatever rules a neighbour out leaves its rows empty and reports no error.
 */
#include "app/randjahre.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "import/jahresdatei.h"
#include "import/kopfzeilen.h"
#include "import/leser.h"
#include "sky/objekte.h"

namespace velmora {
namespace {

// Two neighbours of two years visited in turn.
constexpr std::size_t kGemerkt = 4;

// The last (`ende`) or first kRandTage rows of `tab` into `rand`.
template <class Tab, class Rand>
void RandKopieren(const Tab& tab, bool ende, Rand& rand) {
  // Rows count from 1. Were kRandTage 10, a table of 365 rows would give 356 to 365 at its end; a
  // shorter table gives all its rows, an empty one none.
  const int n = tab.Anzahl();
  const int von = ende ? std::max(1, n - kRandTage + 1) : 1;
  const int bis = ende ? n : std::min(n, kRandTage);
  for (int k = von; k <= bis; ++k) rand.Anhaengen(tab[k]);
}

}  // namespace

void Randjahre::Fuellen(const Jahresquelle& quelle, int jahr, Objekt objekt, const std::string& ort,
                        Jahrestabellen& t) {
  Seite(quelle, jahr, true, objekt, ort, t.Vorjahr);
  Seite(quelle, jahr, false, objekt, ort, t.Folgejahr);
}

void Randjahre::Seite(const Jahresquelle& quelle, int jahr, bool vorjahr, Objekt objekt,
                      const std::string& ort, Randzeilen& aus) {
  // Cleared before the first return, so that rows of an earlier call never stay behind.
  aus.Mond.Leeren();
  aus.Planet.Leeren();
  for (Randtabelle& r : aus.Planeten) r.Leeren();
  if (objekt == Objekt::Eigenes || ort.empty()) return;
  const int nachbar = vorjahr ? jahr - 1 : jahr + 1;
  const std::filesystem::path datei = quelle.Datei(nachbar);
  std::error_code fehler;
  // Size and time are taken before the content is read: if the file changes in between, the entry
  // holds the old stamp and the next call reads again. A missing file ends here and is not
  // remembered, so it is found once it appears.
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
    if (objekt == Objekt::Erdmond) {
      const auto mond = std::make_unique<MondTabelle>();
      LiesMond(nachbardatei, *mond, fehlerliste);
      if (fehlerliste.empty()) RandKopieren(*mond, vorjahr, aus.Mond);
    } else {
      const auto planet = std::make_unique<PlanetTabelle>();
      if (objekt == Objekt::Alle) {
        // Collected apart from `aus`: a fault at a later planet then drops the rows of the earlier
        // ones too.
        Randzeilen alle;
        for (int i = 0; i < kAnzahlUebersicht && fehlerliste.empty(); ++i) {
          LiesPlanetzeilen(nachbardatei, kUebersichtPlaneten[i], *planet, fehlerliste);
          RandKopieren(*planet, vorjahr, alle.Planeten[i]);
        }
        if (fehlerliste.empty()) aus.Planeten = alle.Planeten;
      } else {
        LiesPlanetzeilen(nachbardatei, objekt, *planet, fehlerliste);
        if (fehlerliste.empty()) RandKopieren(*planet, vorjahr, aus.Planet);
      }
    }
  }
  // The entry added first goes first; a hit does not renew it. Empty results are kept as well, so
  // a faulty file or one of another site is not read again while it stays unchanged and
  // remembered.
  if (gemerkt_.size() == kGemerkt) gemerkt_.erase(gemerkt_.begin());
  gemerkt_.push_back({datei, groesse, zeit, objekt, vorjahr, ort, aus});
}

}  // namespace velmora
