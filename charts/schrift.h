// Schrift: the label font of the charts, DejaVu Sans at 11 pixels or a multiple (the file found by
// platform/schriftdatei.h), hinted and anti-aliased. Each glyph is rasterised once, the first
// time it is asked for (from any thread); drawing a label then only blends cached coverage masks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fehler.h"

#include "platform/schriftdatei.h"

namespace velmora {

class Schrift {
 public:
  // Coverage of one glyph: `breite` × `hoehe` bytes 0..255 row by row, placed at (links, oben)
  // relative to the pen position at the top of the text cell; `vorschub` the advance width.
  struct Glyphe {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;
    int vorschub = 0;
    std::vector<std::uint8_t> deckung;
  };

  // Loads the font from `bekannteDatei`, or through fontconfig when that file is missing or holds
  // another font; a Fehler when it cannot be found or read. Another family standing in for
  // DejaVu Sans counts as not found.
  // `pixel` is the size: 11 for the chart, 11 · k for a chart drawn at scale k.
  static Ergebnis<Schrift> Laden(const std::filesystem::path& bekannteDatei = kDebianSchriftdatei,
                                 int pixel = kPixel);
  static constexpr int kPixel = 11;

  Schrift(Schrift&&) noexcept;
  Schrift& operator=(Schrift&&) noexcept;
  ~Schrift();

  int Zeilenhoehe() const;                       // height of a text cell in pixels
  int Grundlinie() const;                        // the baseline below the cell's top, in pixels
  int TextBreite(std::string_view utf8) const;   // advance width in pixels

  // The glyph of a character; a character the font or the cache lacks is drawn as "?".
  const Glyphe& GlypheVon(char32_t zeichen) const;

 private:
  struct Platz;
  struct Daten;
  explicit Schrift(std::unique_ptr<Daten> daten);
  std::unique_ptr<Daten> d_;
};

}  // namespace velmora
