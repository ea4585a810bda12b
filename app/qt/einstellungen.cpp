#include "app/qt/einstellungen.h"

#include <QDir>
#include <QSettings>
#include <algorithm>
#include <cmath>

#include "app/qt/jahreserzeugung.h"
#include "app/qt/ortsangaben.h"

namespace velmora {
namespace {

// An XDG base folder: the variable when it holds an absolute path, otherwise the default below
// the home folder (the XDG rule for an unset, empty or relative value).
std::filesystem::path XdgOrdner(const char* variable, const char* vorgabe) {
  const QString wert = qEnvironmentVariable(variable);
  if (!wert.isEmpty() && QDir::isAbsolutePath(wert)) return wert.toStdString();
  return (QDir::homePath() + QLatin1Char('/') + QLatin1String(vorgabe)).toStdString();
}

QString Pfadtext(const std::filesystem::path& pfad) { return QString::fromStdString(pfad.string()); }

// A number kept in the file: up to a millionth of a degree or metre, without trailing zeros.
QString Zahltext(double wert) { return QString::number(std::round(wert * 1e6) / 1e6, 'g', 12); }

// A value as written: QSettings reads a comma in an unquoted value as a list ("52,52").
QString Text(const QSettings& s, const char* key) {
  const QVariant wert = s.value(QLatin1String(key));
  return wert.typeId() == QMetaType::QStringList ? wert.toStringList().join(QLatin1Char(',')) : wert.toString();
}

std::optional<ephem::Standort> OrtLesen(const QSettings& s) {
  const auto name = OrtsnameLesen(Text(s, "Ort/Name"));
  const auto breite = BreiteLesen(Text(s, "Ort/Breite"));
  const auto laenge = LaengeLesen(Text(s, "Ort/Laenge"));
  const auto hoehe = s.contains(QStringLiteral("Ort/Hoehe")) ? HoeheLesen(Text(s, "Ort/Hoehe")) : Ergebnis<double>(0.0);
  if (!name || !breite || !laenge || !hoehe) return std::nullopt;
  return ephem::Standort{*breite, *laenge, *hoehe, *name};
}

}  // namespace

GrsAngaben GrsAngabenAus(std::string_view text) {
  const auto at = std::min(text.find('@'), text.size());
  const std::string_view rest = text.substr(std::min(at + 1, text.size()));
  std::string drift(rest.substr(std::min<std::size_t>(10, rest.size())));
  if (!drift.empty() && drift[0] == '+') drift.erase(0, 1);
  return {std::string(text.substr(0, at)), std::string(rest.substr(0, 10)), drift.empty() ? "0" : drift};
}

GrsAngaben GrsVorgabe() { return GrsAngabenAus(GrsVorgabeText()); }

std::string GrsText(const GrsAngaben& grs) {
  const bool negativ = !grs.Drift.empty() && grs.Drift[0] == '-';
  return grs.Laenge + "@" + grs.Datum + (negativ ? "" : "+") + grs.Drift;
}

std::filesystem::path Einstellungsdatei() {
  return XdgOrdner("XDG_CONFIG_HOME", ".config") / "velmora" / "velmora.conf";
}

std::filesystem::path Datenordner() { return XdgOrdner("XDG_DATA_HOME", ".local/share") / "velmora"; }

Einstellungen EinstellungenLesen(const std::filesystem::path& datei) {
  const QSettings s(Pfadtext(datei), QSettings::IniFormat);
  Einstellungen e;
  e.Ort = OrtLesen(s);
  const auto teil = [&](const char* key, auto lesen, std::string& ziel) {
    if (!s.contains(QLatin1String(key))) return;
    if (const auto wert = lesen(Text(s, key))) ziel = *wert;
  };
  teil("GRF/Laenge", GrsLaengeLesen, e.Grs.Laenge);
  teil("GRF/Datum", GrsDatumLesen, e.Grs.Datum);
  teil("GRF/Drift", GrsDriftLesen, e.Grs.Drift);
  return e;
}

Ergebnis<> EinstellungenSchreiben(const std::filesystem::path& datei, const Einstellungen& e) {
  QSettings s(Pfadtext(datei), QSettings::IniFormat);
  if (e.Ort) {
    s.setValue(QStringLiteral("Ort/Name"), QString::fromStdString(e.Ort->Name));
    s.setValue(QStringLiteral("Ort/Breite"), Zahltext(e.Ort->Breite));
    s.setValue(QStringLiteral("Ort/Laenge"), Zahltext(e.Ort->Laenge));
    s.setValue(QStringLiteral("Ort/Hoehe"), Zahltext(e.Ort->Hoehe));
  } else {
    s.remove(QStringLiteral("Ort"));
  }
  const GrsAngaben vorgabe = GrsVorgabe();
  const auto teil = [&](const char* key, const std::string& wert, const std::string& standard) {
    if (wert == standard)
      s.remove(QLatin1String(key));
    else
      s.setValue(QLatin1String(key), QString::fromStdString(wert));
  };
  teil("GRF/Laenge", e.Grs.Laenge, vorgabe.Laenge);
  teil("GRF/Datum", e.Grs.Datum, vorgabe.Datum);
  teil("GRF/Drift", e.Grs.Drift, vorgabe.Drift);
  s.sync();
  if (s.status() != QSettings::NoError)
    return Fehler{"Die Einstellungen können nicht in „" + datei.string() + "“ gespeichert werden."};
  return {};
}

}  // namespace velmora
