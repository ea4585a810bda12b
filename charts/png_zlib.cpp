#include "charts/png_zlib.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

namespace velmora {

namespace {

// A chart is large areas of one colour, so after the Up filter most pixels equal the one above
// and become three zero bytes, and where a row does change (an edge, a horizontal line) it tends
// to change a run of pixels by the same amount, which repeats one three-byte pattern. The
// encoder looks for nothing else: a run of zero bytes is a match at distance 1, a run of
// pixels changed alike is a match at distance 3, every other byte a literal, all in one deflate
// block with the fixed Huffman codes (RFC 1951, 3.2.6). That reads every pixel once and hashes
// nothing; general-purpose deflate at its fastest level spends several times as long for files
// of about the same size.

struct Code {
  std::uint32_t bits = 0;  // in stream order (first bit lowest)
  int laenge = 0;
};

// Huffman codes are sent from their most significant bit on.
constexpr std::uint32_t Umgedreht(std::uint32_t code, int laenge) {
  std::uint32_t r = 0;
  for (int i = 0; i < laenge; ++i) r |= ((code >> i) & 1u) << (laenge - 1 - i);
  return r;
}

// The fixed code of a literal/length symbol 0..287.
constexpr Code FesterCode(int symbol) {
  if (symbol < 144) return {Umgedreht(0x30 + symbol, 8), 8};
  if (symbol < 256) return {Umgedreht(0x190 + symbol - 144, 9), 9};
  if (symbol < 280) return {Umgedreht(symbol - 256, 7), 7};
  return {Umgedreht(0xC0 + symbol - 280, 8), 8};
}

constexpr std::array<Code, 256> kLiterale = [] {
  std::array<Code, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = FesterCode(b);
  return t;
}();

constexpr int kMinTreffer = 3;
constexpr int kMaxTreffer = 258;

// Length symbol and its extra bits in one code, by match length 3..258.
constexpr std::array<Code, kMaxTreffer + 1> kLaengen = [] {
  constexpr std::array<int, 29> basis = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  constexpr std::array<int, 29> extra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                         2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  std::array<Code, kMaxTreffer + 1> t{};
  int i = 0;
  for (int laenge = kMinTreffer; laenge <= kMaxTreffer; ++laenge) {
    while (i + 1 < 29 && basis[i + 1] <= laenge) ++i;
    const Code c = FesterCode(257 + i);
    t[laenge] = {c.bits | static_cast<std::uint32_t>(laenge - basis[i]) << c.laenge, c.laenge + extra[i]};
  }
  return t;
}();

// Distance codes are five bits; distances 1 and 3 are codes 0 and 2 without extra bits.
constexpr Code kAbstandEins = {Umgedreht(0, 5), 5};
constexpr Code kAbstandDrei = {Umgedreht(2, 5), 5};
constexpr Code kBlockEnde = FesterCode(256);

// Bits into `ziel`, 32 at a time; the buffer is as large as the longest stream can be, so
// writing a code needs no check.
class BitStrom {
 public:
  explicit BitStrom(std::uint8_t* ziel) : ziel_(ziel) {}

  void Schreibe(Code c) {
    puffer_ |= static_cast<std::uint64_t>(c.bits) << anzahl_;
    anzahl_ += c.laenge;
    if (anzahl_ >= 32) {
      for (int i = 0; i < 4; ++i) ziel_[stelle_ + i] = static_cast<std::uint8_t>(puffer_ >> (8 * i));
      stelle_ += 4;
      puffer_ >>= 32;
      anzahl_ -= 32;
    }
  }
  void Literal(std::uint32_t byte) { Schreibe(kLiterale[byte]); }
  // Repeats the bytes `abstand` back for `laenge` bytes; a rest shorter than a match can only
  // be part of a zero run (distance 1) and goes as zero literals.
  void Wiederhole(std::size_t laenge, Code abstand) {
    while (laenge >= kMinTreffer) {
      std::size_t n = laenge;
      if (n > kMaxTreffer) n = laenge - kMaxTreffer >= kMinTreffer ? kMaxTreffer : laenge - kMinTreffer;
      const Code l = kLaengen[n];
      Schreibe({l.bits | abstand.bits << l.laenge, l.laenge + abstand.laenge});
      laenge -= n;
    }
    for (; laenge > 0; --laenge) Literal(0);
  }
  // Pads to a whole byte; the number of bytes written.
  std::size_t Schliessen() {
    for (; anzahl_ > 0; anzahl_ -= 8, puffer_ >>= 8) ziel_[stelle_++] = static_cast<std::uint8_t>(puffer_);
    anzahl_ = 0;
    return stelle_;
  }

 private:
  std::uint8_t* ziel_;
  std::size_t stelle_ = 0;
  std::uint64_t puffer_ = 0;
  int anzahl_ = 0;
};

// Adler-32 of the filtered bytes, advanced a whole run at a time.
class Adler32 {
 public:
  void Byte(std::uint32_t b) {
    a_ = (a_ + b) % kModul;
    b_ = (b_ + a_) % kModul;
  }
  // `n` times the bytes R, G, B of `muster` (0xRRGGBB); zero bytes are the pattern 0.
  void Muster(std::uint32_t muster, std::uint64_t n) {
    const std::uint64_t r = muster >> 16 & 0xFF, g = muster >> 8 & 0xFF, bl = muster & 0xFF;
    const std::uint64_t summe = r + g + bl;
    const std::uint64_t paare = n * (n - 1) / 2 % kModul;  // sum of 0 .. n-1
    b_ = (b_ + n % kModul * ((3 * a_ + 3 * r + 2 * g + bl) % kModul) + 3 * summe * paare) % kModul;
    a_ = (a_ + n % kModul * summe) % kModul;
  }
  std::uint32_t Wert() const { return static_cast<std::uint32_t>(b_ << 16 | a_); }

 private:
  static constexpr std::uint64_t kModul = 65521;
  std::uint64_t a_ = 1;
  std::uint64_t b_ = 0;
};

// The Up filter of one pixel: each colour byte minus the one above, modulo 256.
std::uint32_t Differenz(Farbe pixel, Farbe oben) {
  const std::uint32_t r = ((pixel >> 16) - (oben >> 16)) & 0xFF;
  const std::uint32_t g = ((pixel >> 8) - (oben >> 8)) & 0xFF;
  const std::uint32_t b = (pixel - oben) & 0xFF;
  return r << 16 | g << 8 | b;
}

// The end of the run of pixels from `x` on whose colour equals the one above. Most of a chart
// is such runs, so they are skipped four pixels at a time; alpha does not count.
int GleichBis(const Farbe* zeile, const Farbe* oben, int x, int breite) {
  constexpr std::uint64_t kFarben = 0x00FFFFFF00FFFFFF;
  const auto paar = [](const Farbe* p) {
    std::uint64_t wert;
    std::memcpy(&wert, p, sizeof wert);
    return wert;
  };
  for (; x + 4 <= breite; x += 4)
    if (((paar(zeile + x) ^ paar(oben + x)) | (paar(zeile + x + 2) ^ paar(oben + x + 2))) & kFarben) break;
  while (x < breite && ((zeile[x] ^ oben[x]) & 0xFFFFFF) == 0) ++x;
  return x;
}

constexpr std::uint8_t kFilterUp = 2;

}  // namespace

// Every pixel costs at most three nine-bit literals, a row its filter byte besides; then the
// zlib header, the block's header and end, the padding and the checksum.
std::size_t ZlibGrenze(int breite, int hoehe) {
  const auto zeilenBits = 8 + 27 * static_cast<std::size_t>(breite);
  return 2 + (3 + static_cast<std::size_t>(hoehe) * zeilenBits + 7 + 7) / 8 + 4;
}

std::size_t SchreibeZlibZeilen(const Bitmap& bild, std::uint8_t* ziel) {
  const int breite = bild.Breite();
  // zlib header: deflate with a 32 KiB window, no dictionary, check bits for 0x7801.
  ziel[0] = 0x78;
  ziel[1] = 0x01;
  BitStrom bits(ziel + 2);
  Adler32 adler;
  bits.Schreibe({0b011, 3});  // the last block, fixed codes

  const std::vector<Farbe> nullzeile(static_cast<std::size_t>(breite), 0);  // above the first row
  for (int y = 0; y < bild.Hoehe(); ++y) {
    const Farbe* zeile = bild.Daten() + static_cast<std::ptrdiff_t>(y) * breite;
    const Farbe* oben = y == 0 ? nullzeile.data() : zeile - breite;
    bits.Literal(kFilterUp);
    adler.Byte(kFilterUp);
    bool nullDavor = false;  // whether the last byte sent is zero
    for (int x = 0; x < breite;) {
      const std::uint32_t d = Differenz(zeile[x], oben[x]);
      int ende = x + 1;
      if (d == 0) {
        ende = GleichBis(zeile, oben, ende, breite);
      } else {
        while (ende < breite && Differenz(zeile[ende], oben[ende]) == d) ++ende;
      }
      const auto pixel = static_cast<std::size_t>(ende - x);
      adler.Muster(d, pixel);
      if (d == 0) {
        if (nullDavor) {
          bits.Wiederhole(3 * pixel, kAbstandEins);
        } else {
          bits.Literal(0);
          bits.Wiederhole(3 * pixel - 1, kAbstandEins);
        }
        nullDavor = true;
      } else {
        bits.Literal(d >> 16);
        bits.Literal(d >> 8 & 0xFF);
        bits.Literal(d & 0xFF);
        if (pixel > 1) bits.Wiederhole(3 * (pixel - 1), kAbstandDrei);
        nullDavor = (d & 0xFF) == 0;
      }
      x = ende;
    }
  }
  bits.Schreibe(kBlockEnde);
  std::uint8_t* ende = ziel + 2 + bits.Schliessen();
  const std::uint32_t pruefsumme = adler.Wert();
  for (int i = 0; i < 4; ++i) *ende++ = static_cast<std::uint8_t>(pruefsumme >> (24 - 8 * i));
  return static_cast<std::size_t>(ende - ziel);
}

}  // namespace velmora
