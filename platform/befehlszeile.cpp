/*
 * Turns a program's option table into parsed arguments and into the text that explains them.
 * Zerlegen looks each argument up by name and yields name and value pairs in the order given,
 * stopping at the first it cannot accept. It keeps repeated options and checks neither a value's
 * content nor Pflicht. Form gives errors, synopsis and help the same spelling of an option.
 */
#include "platform/befehlszeile.h"

#include <algorithm>

namespace velmora {

namespace {

// The result points into the caller's table or at a shared constant, so it must not outlive that
// table.
const Option* Suchen(std::string_view name, std::span<const Option> optionen) {
  for (const Option& o : optionen)
    if (o.Name == name) return &o;
  for (const Option* o : {&kHilfeOption, &kVersionOption})
    if (o->Name == name) return o;
  return nullptr;
}

std::string Form(const Option& o) {
  std::string s(o.Name);
  if (!o.Argument.empty()) s += " " + std::string(o.Argument);
  return s;
}

}  // namespace

Fehler FalscherWert(std::string_view name, std::string_view text, std::string_view grund) {
  return Fehler{std::string(name) + " „" + std::string(text) + "“: " + std::string(grund) + "."};
}

Ergebnis<std::vector<Angabe>> Zerlegen(const std::vector<std::string>& argumente,
                                       std::span<const Option> optionen) {
  std::vector<Angabe> angaben;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& argument = argumente[i];
    // Only the first = splits, so --a=b=c gives --a the value b=c. Without a split gleich is npos
    // and substr takes the whole argument as the name.
    const auto gleich = argument.rfind("--", 0) == 0 ? argument.find('=') : std::string::npos;
    const std::string name = argument.substr(0, gleich);
    const Option* o = Suchen(name, optionen);
    if (!o) return Fehler{"Unbekannte Option „" + name + "“; --help zeigt alle Optionen."};
    if (o->Argument.empty()) {
      if (gleich != std::string::npos)
        return Fehler{name + " nimmt keinen Wert, gegeben war „" + argument.substr(gleich + 1) + "“."};
      angaben.push_back({name, ""});
    } else if (gleich != std::string::npos) {
      angaben.push_back({name, argument.substr(gleich + 1)});
    } else if (i + 1 < argumente.size()) {
      // The increment consumes the value, so the loop does not read it as an option; even --help
      // is taken as a value here.
      angaben.push_back({name, argumente[++i]});
    } else {
      return Fehler{name + " erwartet einen Wert: " + Form(*o) + "."};
    }
  }
  return angaben;
}

std::string Aufruf(const Programmtext& p) {
  const std::string anfang = "Aufruf: " + std::string(p.Programm);
  std::string text = anfang, zeile = anfang;
  for (const Option& o : p.Optionen) {
    const std::string teil = o.Pflicht ? Form(o) : "[" + Form(o) + "]";
    // After a start of 22 bytes a part of 57 still fits (22 + 1 + 57 = 80), while one of 58 wraps.
    if (zeile.size() + 1 + teil.size() > 80) {
      text += "\n" + std::string(anfang.size(), ' ');
      zeile.assign(anfang.size(), ' ');
    }
    text += " " + teil;
    zeile += " " + teil;
  }
  return text + "\n";
}

std::string Hilfetext(const Programmtext& p) {
  std::string text = Aufruf(p);
  text += "       " + std::string(p.Programm) + " --help | --version\n\n";
  text += std::string(p.Zweck) + "\n\nOptionen:\n";
  std::vector<Option> alle(p.Optionen.begin(), p.Optionen.end());
  alle.push_back(kHilfeOption);
  alle.push_back(kVersionOption);
  std::size_t breite = 0;
  for (const Option& o : alle) breite = std::max(breite, Form(o).size());
  for (const Option& o : alle) {
    const std::string form = Form(o);
    // breite is the longest form, so the unsigned difference cannot wrap: with breite 9, --help
    // gets 9 - 6 + 2 = 5 spaces.
    text += "  " + form + std::string(breite - form.size() + 2, ' ') + std::string(o.Bedeutung) + "\n";
  }
  text += "\nBeispiele:\n" + std::string(p.Beispiele);
  text += "\nExit-Status:\n" + std::string(p.Exitstatus);
  text += "\nMehr in der Handbuchseite: man " + std::string(p.Programm) + "\n";
  return text;
}

std::string Versionstext(std::string_view programm) {
  return std::string(programm) + " " + VELMORA_VERSION + "\n";
}

}  // namespace velmora
