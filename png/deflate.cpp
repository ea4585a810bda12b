#include "png/deflate.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "png/huffman.h"

namespace velmora {

namespace {

// A chart is large areas of one colour, so after the Up filter most pixels equal the one above
// and become three zero bytes, and where a row does change (an edge, a horizontal line) it tends
// to change a run of pixels by the same amount, which repeats one three-byte pattern. The
// encoder looks for nothing else: a run of zero bytes is a match at distance 1, a run of
// pixels changed alike is a match at distance 3, every other byte a literal, all in one deflate
// block. That reads every pixel once and hashes nothing, a fraction of the time of zlib's
// fastest level. The block takes Huffman codes made for its symbols, or the fixed codes when
// those come out shorter; the example charts come out 13 % larger than at zlib's fastest level.

constexpr int kMinTreffer = 3;
constexpr int kMaxTreffer = 258;
constexpr int kLiteralSymbole = 286;  // literals, block end, 29 length symbols
constexpr int kBlockEnde = 256;
constexpr int kAbstandSymbole = 3;    // distance codes 0 (distance 1) to 2 (distance 3)

// A match length as deflate sends it: its symbol and extra bits.
struct Laenge {
  std::uint16_t symbol = 0;
  std::uint8_t extraBits = 0;
  std::uint16_t extra = 0;
};

constexpr std::array<Laenge, kMaxTreffer + 1> kLaengen = [] {
  constexpr std::array<int, 29> basis = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  constexpr std::array<int, 29> extra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                         2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  std::array<Laenge, kMaxTreffer + 1> t{};
  int i = 0;
  for (int laenge = kMinTreffer; laenge <= kMaxTreffer; ++laenge) {
    while (i + 1 < 29 && basis[i + 1] <= laenge) ++i;
    t[laenge] = {static_cast<std::uint16_t>(257 + i), static_cast<std::uint8_t>(extra[i]),
                 static_cast<std::uint16_t>(laenge - basis[i])};
  }
  return t;
}();

enum Abstand : std::uint32_t { kAbstandEins = 0, kAbstandDrei = 2 };  // as distance codes

// The block's content before its codes are chosen: literals and matches in order, and how often
// each symbol occurs. A symbol takes two bytes: a literal is its byte, a match the flag
// kTreffer, its length less 3 (8 bits) and its distance code (1 or 3: codes 0 and 2).
class Symbole {
 public:
  // Room for the symbols of the busiest chart (about 0.3 per pixel), so that the list is not
  // copied while it grows; pages it leaves unused cost nothing.
  explicit Symbole(std::size_t pixel) { folge_.reserve(pixel / 2); }

  void Literal(std::uint32_t byte) {
    folge_.push_back(static_cast<std::uint16_t>(byte));
    ++literale_[byte];
  }
  // Repeats the bytes `abstand` back for `laenge` bytes; a rest shorter than a match can only
  // be part of a zero run (distance 1) and goes as zero literals.
  void Wiederhole(std::size_t laenge, Abstand abstand) {
    while (laenge >= kMinTreffer) {
      std::size_t n = laenge;
      if (n > kMaxTreffer) n = laenge - kMaxTreffer >= kMinTreffer ? kMaxTreffer : laenge - kMinTreffer;
      folge_.push_back(static_cast<std::uint16_t>(kTreffer | (n - kMinTreffer) << 2 | abstand));
      ++literale_[kLaengen[n].symbol];
      extraBits_ += kLaengen[n].extraBits;
      ++abstaende_[abstand];
      laenge -= n;
    }
    for (; laenge > 0; --laenge) Literal(0);
  }
  void Ende() { ++literale_[kBlockEnde]; }

  static constexpr std::uint16_t kTreffer = 1u << 15;  // else a literal
  const std::vector<std::uint16_t>& Folge() const { return folge_; }
  const std::array<std::uint32_t, kLiteralSymbole>& Literale() const { return literale_; }
  const std::array<std::uint32_t, kAbstandSymbole>& Abstaende() const { return abstaende_; }
  // The extra bits of all matches' lengths.
  std::uint64_t ExtraBits() const { return extraBits_; }

 private:
  std::vector<std::uint16_t> folge_;
  std::array<std::uint32_t, kLiteralSymbole> literale_{};
  std::array<std::uint32_t, kAbstandSymbole> abstaende_{};
  std::uint64_t extraBits_ = 0;
};

struct Code {
  std::uint32_t bits = 0;  // in stream order (first bit lowest)
  int laenge = 0;
};

// Bits into `ziel`, 32 at a time; the buffer is exactly as large as the stream was counted to
// be, so writing a code needs no check.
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

// One Huffman code: the length and the reversed code of each symbol.
struct Codebuch {
  std::vector<std::uint8_t> laengen;
  std::vector<std::uint16_t> codes;

  explicit Codebuch(std::vector<std::uint8_t> l) : laengen(std::move(l)), codes(KanonischeCodes(laengen)) {}
  Code operator[](std::size_t symbol) const { return {codes[symbol], laengen[symbol]}; }
  // Bits of all symbols of frequency `haeufigkeit` under this code.
  std::uint64_t Kosten(std::span<const std::uint32_t> haeufigkeit) const {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < haeufigkeit.size(); ++i) bits += std::uint64_t{haeufigkeit[i]} * laengen[i];
    return bits;
  }
};

// The fixed codes (RFC 1951, 3.2.6) are the canonical codes of these lengths.
Codebuch FesteLiterale() {
  std::vector<std::uint8_t> l(288, 8);
  std::fill(l.begin() + 144, l.begin() + 256, 9);
  std::fill(l.begin() + 256, l.begin() + 280, 7);
  return Codebuch(std::move(l));
}
Codebuch FesteAbstaende() { return Codebuch(std::vector<std::uint8_t>(30, 5)); }

// The lengths of both codes as the header of a block with its own codes sends them: runs of
// zeros and repeated lengths shortened (symbols 16 to 18 with their extra bits), then coded
// with a third Huffman code whose lengths lead the header.
class Kopf {
 public:
  Kopf(const Codebuch& literale, const Codebuch& abstaende) {
    hlit_ = kLiteralSymbole;
    while (hlit_ > 257 && literale.laengen[hlit_ - 1] == 0) --hlit_;
    std::vector<std::uint8_t> alle(literale.laengen.begin(), literale.laengen.begin() + hlit_);
    alle.insert(alle.end(), abstaende.laengen.begin(), abstaende.laengen.end());
    for (std::size_t i = 0; i < alle.size();) {
      std::size_t n = 1;
      while (i + n < alle.size() && alle[i + n] == alle[i]) ++n;
      i += Lauf(alle[i], n);
    }
    codebuch_.emplace(CodeLaengen(haeufigkeit_, 7));
    hclen_ = 19;
    while (hclen_ > 4 && codebuch_->laengen[kReihenfolge[hclen_ - 1]] == 0) --hclen_;
  }

  std::uint64_t Bits() const {
    std::uint64_t bits = 5 + 5 + 4 + 3 * hclen_;
    for (const Eintrag& e : eintraege_) bits += codebuch_->laengen[e.symbol] + e.extraBits;
    return bits;
  }
  void Schreibe(BitStrom& bits) const {
    bits.Schreibe({static_cast<std::uint32_t>(hlit_ - 257), 5});
    bits.Schreibe({kAbstandSymbole - 1, 5});
    bits.Schreibe({static_cast<std::uint32_t>(hclen_ - 4), 4});
    for (int i = 0; i < hclen_; ++i) bits.Schreibe({codebuch_->laengen[kReihenfolge[i]], 3});
    for (const Eintrag& e : eintraege_) {
      bits.Schreibe((*codebuch_)[e.symbol]);
      bits.Schreibe({e.extra, e.extraBits});
    }
  }

 private:
  struct Eintrag {
    std::uint8_t symbol;
    std::uint8_t extraBits;
    std::uint32_t extra;
  };
  static constexpr std::array<std::uint8_t, 19> kReihenfolge = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                 11, 4,  12, 3, 13, 2, 14, 1, 15};
  void Neu(std::uint8_t symbol, std::uint8_t extraBits, std::uint32_t extra) {
    eintraege_.push_back({symbol, extraBits, extra});
    ++haeufigkeit_[symbol];
  }
  // Sends the start of a run of `n` equal lengths; how many it covered.
  std::size_t Lauf(std::uint8_t laenge, std::size_t n) {
    if (laenge == 0 && n >= 11) {
      n = std::min<std::size_t>(n, 138);
      Neu(18, 7, static_cast<std::uint32_t>(n - 11));
    } else if (laenge == 0 && n >= 3) {
      Neu(17, 3, static_cast<std::uint32_t>(n - 3));
    } else if (laenge != 0 && n >= 4) {
      n = std::min<std::size_t>(n, 7);
      Neu(laenge, 0, 0);
      Neu(16, 2, static_cast<std::uint32_t>(n - 4));
    } else {
      n = 1;
      Neu(laenge, 0, 0);
    }
    return n;
  }

  int hlit_ = 0;
  int hclen_ = 0;
  std::vector<Eintrag> eintraege_;
  std::array<std::uint32_t, 19> haeufigkeit_{};
  std::optional<Codebuch> codebuch_;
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
std::uint32_t Differenz(std::uint32_t pixel, std::uint32_t oben) {
  const std::uint32_t r = ((pixel >> 16) - (oben >> 16)) & 0xFF;
  const std::uint32_t g = ((pixel >> 8) - (oben >> 8)) & 0xFF;
  const std::uint32_t b = (pixel - oben) & 0xFF;
  return r << 16 | g << 8 | b;
}

// The end of the run of pixels from `x` on whose colour equals the one above. Most of a chart
// is such runs, so they are skipped four pixels at a time; alpha does not count.
int GleichBis(const std::uint32_t* zeile, const std::uint32_t* oben, int x, int breite) {
  constexpr std::uint64_t kFarben = 0x00FFFFFF00FFFFFF;
  const auto paar = [](const std::uint32_t* p) {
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

// The symbols are collected first; the block takes Huffman codes made for them unless the
// fixed codes come out shorter (a tiny image), and from the codes follows the stream's length
// to the bit, so that the stream is written into exactly the room it needs.
std::size_t SchreibeZlibZeilen(const std::uint32_t* pixel, int breite, int hoehe,
                               const std::function<std::uint8_t*(std::size_t)>& platz) {
  Symbole symbole(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
  Adler32 adler;
  const std::vector<std::uint32_t> nullzeile(static_cast<std::size_t>(breite), 0);  // above the first row
  for (int y = 0; y < hoehe; ++y) {
    const std::uint32_t* zeile = pixel + static_cast<std::ptrdiff_t>(y) * breite;
    const std::uint32_t* oben = y == 0 ? nullzeile.data() : zeile - breite;
    symbole.Literal(kFilterUp);
    adler.Byte(kFilterUp);
    bool nullDavor = false;  // whether the last byte is zero
    for (int x = 0; x < breite;) {
      const std::uint32_t d = Differenz(zeile[x], oben[x]);
      int ende = x + 1;
      if (d == 0) {
        ende = GleichBis(zeile, oben, ende, breite);
      } else {
        while (ende < breite && Differenz(zeile[ende], oben[ende]) == d) ++ende;
      }
      const auto gleiche = static_cast<std::size_t>(ende - x);
      adler.Muster(d, gleiche);
      if (d == 0) {
        if (nullDavor) {
          symbole.Wiederhole(3 * gleiche, kAbstandEins);
        } else {
          symbole.Literal(0);
          symbole.Wiederhole(3 * gleiche - 1, kAbstandEins);
        }
        nullDavor = true;
      } else {
        symbole.Literal(d >> 16);
        symbole.Literal(d >> 8 & 0xFF);
        symbole.Literal(d & 0xFF);
        if (gleiche > 1) symbole.Wiederhole(3 * (gleiche - 1), kAbstandDrei);
        nullDavor = (d & 0xFF) == 0;
      }
      x = ende;
    }
  }
  symbole.Ende();

  // The block's own codes unless the fixed ones come out shorter (a tiny image); extra bits are
  // the same under both.
  const Codebuch eigeneLiterale(CodeLaengen(symbole.Literale(), 15));
  const Codebuch eigeneAbstaende(CodeLaengen(symbole.Abstaende(), 15));
  const Kopf kopf(eigeneLiterale, eigeneAbstaende);
  const Codebuch festeLiterale = FesteLiterale();
  const Codebuch festeAbstaende = FesteAbstaende();
  const std::uint64_t eigeneBits = kopf.Bits() + eigeneLiterale.Kosten(symbole.Literale()) +
                                   eigeneAbstaende.Kosten(symbole.Abstaende());
  const std::uint64_t festeBits =
      festeLiterale.Kosten(symbole.Literale()) + festeAbstaende.Kosten(symbole.Abstaende());
  const bool eigene = eigeneBits < festeBits;
  const Codebuch& literale = eigene ? eigeneLiterale : festeLiterale;
  const Codebuch& abstaende = eigene ? eigeneAbstaende : festeAbstaende;
  const std::uint64_t anzahlBits = 3 + (eigene ? eigeneBits : festeBits) + symbole.ExtraBits();
  const std::size_t laenge = 2 + static_cast<std::size_t>((anzahlBits + 7) / 8) + 4;

  // zlib header: deflate with a 32 KiB window, no dictionary, check bits for 0x7801.
  std::uint8_t* const ziel = platz(laenge);
  ziel[0] = 0x78;
  ziel[1] = 0x01;
  BitStrom bits(ziel + 2);
  bits.Schreibe({eigene ? 0b101u : 0b011u, 3});  // the last block, its own or the fixed codes
  if (eigene) kopf.Schreibe(bits);
  for (const std::uint16_t s : symbole.Folge()) {
    if (!(s & Symbole::kTreffer)) {
      bits.Schreibe(literale[s]);
      continue;
    }
    const Laenge& l = kLaengen[((s & ~Symbole::kTreffer) >> 2) + kMinTreffer];
    bits.Schreibe(literale[l.symbol]);
    bits.Schreibe({l.extra, l.extraBits});
    bits.Schreibe(abstaende[s & 3]);
  }
  bits.Schreibe(literale[kBlockEnde]);
  std::uint8_t* ende = ziel + 2 + bits.Schliessen();
  const std::uint32_t pruefsumme = adler.Wert();
  for (int i = 0; i < 4; ++i) *ende++ = static_cast<std::uint8_t>(pruefsumme >> (24 - 8 * i));
  assert(static_cast<std::size_t>(ende - ziel) == laenge);
  return laenge;
}

}  // namespace velmora
