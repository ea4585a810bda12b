// ZeilenLeser: hands out the lines of a text in memory strictly from the top down, with CR LF or
// LF line ends, and finds the next line of a given text. Lines are views into the text, so they
// stay valid as long as the text does; the line number is counted only when it is asked for,
// since the readers pass over most of a year file on their way to a section.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmora {

class ZeilenLeser {
 public:
  explicit ZeilenLeser(std::string_view text) : text_(text) {}

  // True when no character is left: after the last line has been read.
  bool Eof() const { return pos_ == text_.size(); }
  // True when the line last read is the text's last and has no line end: a file cut off there.
  bool OhneZeilenende() const { return Eof() && !text_.empty() && text_.back() != '\n'; }
  // The next line without its line end; an empty line once the text is at its end.
  std::string_view Lies();
  // Reads on up to and including the next line that equals `zeile` (not empty, no line end). A
  // match on the very last line counts as none: then, as when there is none, the reader stands
  // at the end of the text and the result is false.
  bool Suchen(std::string_view zeile);
  // Number of the line last returned by Lies or found by Suchen (1 = the first line; 0 before
  // any).
  int Zeilennummer() const;

 private:
  std::string_view text_;
  std::size_t pos_ = 0;  // first byte not yet handed out
  std::size_t letzte_ = std::string_view::npos;  // where the line last handed out begins
};

}  // namespace velmora
