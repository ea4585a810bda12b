// The command lines of velmora, velmora-ephem and velmora-render: each program describes its
// options once in a table, and from that table come both the parser's known names and the
// --help text, so that an option cannot be taken without being documented.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fehler.h"

namespace velmora {

struct Option {
  std::string_view Name;       // "--year"
  std::string_view Argument;   // "JJJJ"; empty for a switch
  std::string_view Bedeutung;  // one German sentence for --help
  bool Pflicht = false;        // shown without brackets in the synopsis
};

// What --help shows besides the options.
struct Programmtext {
  std::string_view Programm;      // "velmora-render"
  std::string_view Zweck;         // one line
  std::span<const Option> Optionen;
  std::string_view Beispiele;     // lines, each a command with its meaning
  std::string_view Exitstatus;    // lines "0  …"
};

// One option as given, with its value ("" for a switch).
struct Angabe {
  std::string Name;
  std::string Wert;
};

// Every program also knows these two; they are listed in --help like the others.
inline constexpr Option kHilfeOption{"--help", "", "zeigt diese Hilfe und endet."};
inline constexpr Option kVersionOption{"--version", "", "zeigt die Version und endet."};

// The arguments as options of `optionen` (and --help, --version), each "--name wert" or
// "--name=wert". Unknown names, a missing value and a value given to a switch are refused with
// one German line naming the option.
Ergebnis<std::vector<Angabe>> Zerlegen(const std::vector<std::string>& argumente,
                                       std::span<const Option> optionen);

// A refused value: "--name „text“: grund." – the option, the text as typed and why.
Fehler FalscherWert(std::string_view name, std::string_view text, std::string_view grund);

// "Aufruf: programm [--a A] --b B …", wrapped at 80 columns, ending in a newline.
std::string Aufruf(const Programmtext& p);
// The whole --help text.
std::string Hilfetext(const Programmtext& p);
// "programm <version>" and a newline.
std::string Versionstext(std::string_view programm);

}  // namespace velmora
