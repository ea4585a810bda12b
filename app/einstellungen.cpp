/*
 * Builds the settings from the settings file or from a year file's head, and gives the paths where
 * settings and data live. The site is taken whole or not at all, whereas the Red Spot's parts are
 * read one by one over their defaults.
 */
#include "app/einstellungen.h"

#include "ephem/ortsangaben.h"
#include "import/ini.h"
#include "import/kopfzeilen.h"
#include "platform/benutzerordner.h"
#include "sky/winkel.h"

namespace velmora {
namespace {

std::optional<Standort> OrtLesen(const Iniwerte& werte) {
  // A missing key reads as empty text, leaving the verdict to the parser of that value.
  const auto text = [&](const char* schluessel) {
    const auto w = werte.find(schluessel);
    return w == werte.end() ? std::string() : w->second;
  };
  const auto name = ephem::OrtsnameLesen(text("Ort/Name"));
  const auto breite = WinkelLesen(text("Ort/Breite"), Achse::Breite);
  const auto laenge = WinkelLesen(text("Ort/Laenge"), Achse::Laenge);
  // Only an absent height becomes 0; one that is present but unreadable discards the whole site.
  const auto hoehe = werte.contains("Ort/Hoehe") ? ephem::HoeheLesen(text("Ort/Hoehe")) : Ergebnis<double>(0.0);
  if (!name || !breite || !laenge || !hoehe) return std::nullopt;
  return Standort{*breite, *laenge, *hoehe, *name};
}

}  // namespace

std::optional<Einstellungen> EinstellungenDerDatei(std::string_view zeile2, std::string_view ortszeile,
                                                   const GrsAngabe& grs) {
  const auto ort = OrtDerDateiLesen(zeile2, ortszeile);
  if (!ort) return std::nullopt;
  return Einstellungen{ort->Ort, ort->Grs.value_or(grs)};
}

std::filesystem::path Einstellungsdatei() { return XdgOrdner("XDG_CONFIG_HOME", ".config") / "velmora" / "velmora.conf"; }

std::filesystem::path Datenordner() { return XdgOrdner("XDG_DATA_HOME", ".local/share") / "velmora"; }

Einstellungen EinstellungenLesen(const std::filesystem::path& datei) {
  const Iniwerte werte = IniLesen(datei);
  Einstellungen e;
  e.Ort = OrtLesen(werte);
  // The result is dropped on purpose, so a faulty part does not stop the others from being read.
  for (const auto& [teil, schluessel] : kGrsSchluessel)
    if (const auto w = werte.find(schluessel); w != werte.end()) static_cast<void>(GrsTeilLesen(teil, w->second, e.Grs));
  return e;
}

}  // namespace velmora
