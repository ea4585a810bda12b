#include "import/zeilen_leser.h"

#include <algorithm>
#include <cstring>

namespace velmora {

std::string_view ZeilenLeser::Lies() {
  if (Eof()) return {};
  const char* anfang = text_.data() + pos_;
  const std::size_t rest = text_.size() - pos_;
  const auto* lf = static_cast<const char*>(std::memchr(anfang, '\n', rest));
  const std::size_t laenge = lf ? static_cast<std::size_t>(lf - anfang) : rest;
  letzte_ = pos_;
  pos_ += lf ? laenge + 1 : laenge;
  std::string_view zeile(anfang, laenge);
  if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
  return zeile;
}

bool ZeilenLeser::Suchen(std::string_view zeile) {
  // A matching line holds the searched text at a line start. Looking for its second character
  // skips far: the section markers begin with "-", which data lines are full of, but go on with
  // a capital letter, which they hardly ever hold.
  const std::size_t k = zeile.size() > 1 ? 1 : 0;
  std::size_t von = pos_ + k;
  while (von < text_.size()) {
    const auto* treffer =
        static_cast<const char*>(std::memchr(text_.data() + von, zeile[k], text_.size() - von));
    if (!treffer) break;
    const auto stelle = static_cast<std::size_t>(treffer - text_.data());
    von = stelle + 1;
    const std::size_t anfang = stelle - k;
    if (anfang > 0 && text_[anfang - 1] != '\n') continue;
    if (text_.compare(anfang, zeile.size(), zeile) != 0) continue;
    // The line must end right after the text, with one CR allowed before its LF.
    std::size_t ende = anfang + zeile.size();
    if (ende < text_.size() && text_[ende] == '\r') ++ende;
    if (ende == text_.size()) break;  // the last line, without a line end
    if (text_[ende] != '\n') continue;
    if (ende + 1 == text_.size()) break;  // the last line
    letzte_ = anfang;
    pos_ = ende + 1;
    return true;
  }
  if (pos_ < text_.size()) {
    // None found: every line up to the end is read over, the last of them last handed out.
    const auto lf = text_.substr(0, text_.size() - 1).rfind('\n');  // before the last line
    letzte_ = lf == std::string_view::npos || lf + 1 < pos_ ? pos_ : lf + 1;
    pos_ = text_.size();
  }
  return false;
}

int ZeilenLeser::Zeilennummer() const {
  if (letzte_ == std::string_view::npos) return 0;
  const std::string_view davor = text_.substr(0, letzte_);
  return 1 + static_cast<int>(std::count(davor.begin(), davor.end(), '\n'));
}

}  // namespace velmora
