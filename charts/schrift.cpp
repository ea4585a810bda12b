#include "charts/schrift.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <utility>

#include "charts/utf8.h"

namespace velmora {

namespace {

// Beyond Latin-1 the cache holds the characters that Windows-1252 places at 0x80–0x9F (year
// files and the catalogue are written in it) and the minus sign, sorted for binary search.
constexpr std::array<char32_t, 28> kWeitere = {
    0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E, 0x0192, 0x02C6, 0x02DC,
    0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2020, 0x2021,
    0x2022, 0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122, 0x2212};
static_assert(std::is_sorted(kWeitere.begin(), kWeitere.end()));

struct FtLibraryFrei {
  void operator()(FT_Library l) const { FT_Done_FreeType(l); }
};
struct FtFaceFrei {
  void operator()(FT_Face f) const { FT_Done_Face(f); }
};
using FtLibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, FtLibraryFrei>;
using FtFacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FtFaceFrei>;

// The face at `fundort`; null with FreeType's error in `fehler` when it cannot be opened.
FtFacePtr OeffneGesicht(FT_Library bibliothek, const Schriftdatei& fundort, FT_Error& fehler) {
  FT_Face gesicht = nullptr;
  fehler = FT_New_Face(bibliothek, fundort.Datei.c_str(), fundort.Index, &gesicht);
  return FtFacePtr(fehler == 0 ? gesicht : nullptr);
}

// The regular face of the family, as fontconfig picks it for the bare family name.
bool IstDejaVuSans(FT_Face face) {
  return face->family_name && std::strcmp(face->family_name, kSchriftfamilie) == 0 &&
         (face->style_flags & (FT_STYLE_FLAG_BOLD | FT_STYLE_FLAG_ITALIC)) == 0;
}

// FreeType gives 26.6 fixed-point values.
int Pixel(FT_Pos wert) { return static_cast<int>((wert + 32) >> 6); }

}  // namespace

// A glyph of the cache, rasterised the first time it is asked for.
struct Schrift::Platz {
  std::once_flag gerastert;
  Glyphe glyphe;
};

struct Schrift::Daten {
  // FreeType's face stays open for glyphs not yet rasterised; it serves one caller at a time.
  FtLibraryPtr bibliothek;
  FtFacePtr face;
  std::mutex faceSperre;
  int zeilenhoehe = 0;
  int grundlinie = 0;
  Glyphe fragezeichen;
  std::array<Platz, 256> latin1;               // by code; control codes and gaps hold "?"
  std::array<Platz, kWeitere.size()> weitere;  // by position in kWeitere

  // Renders one character into `g`; false when the font has no glyph for it.
  bool Rastern(char32_t zeichen, Glyphe& g) {
    const std::lock_guard sperre(faceSperre);
    const FT_UInt nummer = FT_Get_Char_Index(face.get(), zeichen);
    if (nummer == 0 || FT_Load_Glyph(face.get(), nummer, FT_LOAD_DEFAULT | FT_LOAD_RENDER) != 0)
      return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bild = slot->bitmap;
    if (bild.pixel_mode != FT_PIXEL_MODE_GRAY && bild.rows > 0) return false;
    g.links = slot->bitmap_left;
    g.oben = grundlinie - slot->bitmap_top;
    g.breite = static_cast<int>(bild.width);
    g.hoehe = static_cast<int>(bild.rows);
    g.vorschub = Pixel(slot->advance.x);
    g.deckung.resize(static_cast<std::size_t>(g.breite) * static_cast<std::size_t>(g.hoehe));
    for (int y = 0; y < g.hoehe; ++y)
      std::memcpy(g.deckung.data() + static_cast<std::size_t>(y) * bild.width,
                  bild.buffer + static_cast<std::ptrdiff_t>(y) * bild.pitch, bild.width);
    return true;
  }

  // The glyph of `zeichen` in `platz`, rasterised on the first call; "?" for what is not
  // printable or not in the font.
  const Glyphe& Aus(Platz& platz, char32_t zeichen) {
    std::call_once(platz.gerastert, [&] {
      const bool druckbar = zeichen >= 0x20 && (zeichen < 0x7F || zeichen >= 0xA0);
      if (!druckbar || !Rastern(zeichen, platz.glyphe)) platz.glyphe = fragezeichen;
    });
    return platz.glyphe;
  }
};

// A label uses a few dozen of the 284 characters of the cache, so each is rasterised when it is
// first drawn or measured; only "?" is rasterised here, which every font must have.
Ergebnis<Schrift> Schrift::Laden(const std::filesystem::path& bekannteDatei, int pixel) {
  FT_Library roh = nullptr;
  if (const FT_Error e = FT_Init_FreeType(&roh); e != 0) {
    return Fehler{"FreeType konnte nicht gestartet werden (Fehler " + std::to_string(e) + ")."};
  }
  auto d = std::make_unique<Daten>();
  d->bibliothek.reset(roh);
  // Asking fontconfig costs more than all the rest of loading the font (it parses every file
  // of its configuration first), so it is asked only when the known file is not the font.
  Schriftdatei fundort{bekannteDatei, 0};
  FT_Error e = 0;
  d->face = OeffneGesicht(d->bibliothek.get(), fundort, e);
  if (!d->face || !IstDejaVuSans(d->face.get())) {
    const auto gefunden = SchriftdateiFinden();
    if (!gefunden) return gefunden.Grund();
    fundort = *gefunden;
    d->face = OeffneGesicht(d->bibliothek.get(), fundort, e);
  }
  const auto lesefehler = [&](FT_Error code) {
    return Fehler{"Die Schriftdatei „" + fundort.Datei.string() +
                  "“ kann nicht gelesen werden (FreeType-Fehler " + std::to_string(code) + ")."};
  };
  if (!d->face) return lesefehler(e);
  if (const FT_Error g = FT_Set_Pixel_Sizes(d->face.get(), 0, static_cast<FT_UInt>(pixel)); g != 0)
    return lesefehler(g);

  // The cell spans the hinted ascender and descender, so no glyph reaches outside the cell
  // that a solid brush clears beneath a label.
  const FT_Size_Metrics& m = d->face->size->metrics;
  d->grundlinie = Pixel(m.ascender);
  d->zeilenhoehe = d->grundlinie - Pixel(m.descender);
  if (!d->Rastern(U'?', d->fragezeichen))
    return Fehler{"Die Schriftdatei „" + fundort.Datei.string() + "“ enthält kein Fragezeichen."};
  return Schrift(std::move(d));
}

Schrift::Schrift(std::unique_ptr<Daten> daten) : d_(std::move(daten)) {}
Schrift::Schrift(Schrift&&) noexcept = default;
Schrift& Schrift::operator=(Schrift&&) noexcept = default;
Schrift::~Schrift() = default;

int Schrift::Zeilenhoehe() const { return d_->zeilenhoehe; }
int Schrift::Grundlinie() const { return d_->grundlinie; }

const Schrift::Glyphe& Schrift::GlypheVon(char32_t zeichen) const {
  if (zeichen < 0x100) return d_->Aus(d_->latin1[zeichen], zeichen);
  const auto* stelle = std::lower_bound(kWeitere.begin(), kWeitere.end(), zeichen);
  if (stelle == kWeitere.end() || *stelle != zeichen) return d_->fragezeichen;
  return d_->Aus(d_->weitere[static_cast<std::size_t>(stelle - kWeitere.begin())], zeichen);
}

int Schrift::TextBreite(std::string_view utf8) const {
  int breite = 0;
  while (!utf8.empty()) breite += GlypheVon(NaechstesZeichen(utf8)).vorschub;
  return breite;
}

}  // namespace velmora
