// Schrift: the label font of the charts, DejaVu Sans at 11 pixels (found through fontconfig),
// hinted and anti-aliased. Glyphs are rasterised once when the font is loaded; drawing a label
// only blends cached coverage masks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class Schrift {
 public:
  // Loads the font; nullopt with a German message in `fehler` when it cannot be found or read.
  static std::optional<Schrift> Laden(std::string& fehler);

  Schrift(Schrift&&) noexcept;
  Schrift& operator=(Schrift&&) noexcept;
  ~Schrift();

  int Zeilenhoehe() const;                       // height of a text cell in pixels
  int TextBreite(std::string_view utf8) const;   // advance width in pixels

  // Coverage of one glyph: `breite` × `hoehe` bytes 0..255, placed at (links, oben) relative to
  // the pen position (top of the cell); `vorschub` the advance width.
  struct Glyphe;
  const Glyphe& GlypheVon(char32_t zeichen) const;

 private:
  struct Daten;
  explicit Schrift(std::unique_ptr<Daten> daten);
  std::unique_ptr<Daten> d_;
};

}  // namespace velmora
