#include "app/qt/einstellungen.h"

#include <QDir>
#include <QSettings>
#include <algorithm>
#include <cmath>

#include "ephem/ortsangaben.h"
#include "sky/winkel.h"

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

// The keys of the Red Spot's parts (a faulty one leaves its part at the default).
constexpr std::pair<GrsTeil, const char*> kGrsSchluessel[] = {
    {GrsTeil::Laenge, "GRF/Laenge"}, {GrsTeil::Datum, "GRF/Datum"}, {GrsTeil::Drift, "GRF/Drift"}};

std::optional<Standort> OrtLesen(const QSettings& s) {
  const auto name = ephem::OrtsnameLesen(Text(s, "Ort/Name").toStdString());
  const auto breite = WinkelLesen(Text(s, "Ort/Breite").toStdString(), Achse::Breite);
  const auto laenge = WinkelLesen(Text(s, "Ort/Laenge").toStdString(), Achse::Laenge);
  const auto hoehe = s.contains(QStringLiteral("Ort/Hoehe")) ? ephem::HoeheLesen(Text(s, "Ort/Hoehe").toStdString())
                                                             : Ergebnis<double>(0.0);
  if (!name || !breite || !laenge || !hoehe) return std::nullopt;
  return Standort{*breite, *laenge, *hoehe, *name};
}

}  // namespace

std::filesystem::path Einstellungsdatei() {
  return XdgOrdner("XDG_CONFIG_HOME", ".config") / "velmora" / "velmora.conf";
}

std::filesystem::path Datenordner() { return XdgOrdner("XDG_DATA_HOME", ".local/share") / "velmora"; }

Einstellungen EinstellungenLesen(const std::filesystem::path& datei) {
  const QSettings s(Pfadtext(datei), QSettings::IniFormat);
  Einstellungen e;
  e.Ort = OrtLesen(s);
  for (const auto& [teil, key] : kGrsSchluessel)
    if (s.contains(QLatin1String(key))) static_cast<void>(GrsTeilLesen(teil, Text(s, key).toStdString(), e.Grs));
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
  for (const auto& [teil, key] : kGrsSchluessel) {
    const std::string wert = GrsTeilText(teil, e.Grs);
    if (wert == GrsTeilText(teil, kGrsVorgabe))
      s.remove(QLatin1String(key));
    else
      s.setValue(QLatin1String(key), QString::fromStdString(wert));
  }
  s.sync();
  if (s.status() != QSettings::NoError)
    return Fehler{"Die Einstellungen können nicht in „" + datei.string() + "“ gespeichert werden."};
  return {};
}

Fenstergroesse FenstergroesseLesen(const std::filesystem::path& datei) {
  const QSettings s(Pfadtext(datei), QSettings::IniFormat);
  bool breiteGut = false, hoeheGut = false;
  const int breite = s.value(QStringLiteral("Fenster/Breite")).toInt(&breiteGut);
  const int hoehe = s.value(QStringLiteral("Fenster/Hoehe")).toInt(&hoeheGut);
  Fenstergroesse g;
  // A size no screen has is a hand-edited file's slip, not a size.
  if (breiteGut && hoeheGut && breite > 0 && hoehe > 0 && breite <= 20000 && hoehe <= 20000)
    g.Groesse = QSize(breite, hoehe);
  g.Maximiert = s.value(QStringLiteral("Fenster/Maximiert")).toBool();
  return g;
}

void FenstergroesseSchreiben(const std::filesystem::path& datei, const Fenstergroesse& g) {
  QSettings s(Pfadtext(datei), QSettings::IniFormat);
  if (g.Groesse) {
    s.setValue(QStringLiteral("Fenster/Breite"), g.Groesse->width());
    s.setValue(QStringLiteral("Fenster/Hoehe"), g.Groesse->height());
  }
  s.setValue(QStringLiteral("Fenster/Maximiert"), g.Maximiert);
}

std::optional<std::filesystem::path> ElementdateiLesen(const std::filesystem::path& datei) {
  const QSettings s(Pfadtext(datei), QSettings::IniFormat);
  const QString pfad = Text(s, "Bahnelemente/Datei");
  if (pfad.isEmpty()) return std::nullopt;
  return std::filesystem::path(pfad.toStdString());
}

void ElementdateiSchreiben(const std::filesystem::path& datei, const std::filesystem::path& elemente) {
  QSettings s(Pfadtext(datei), QSettings::IniFormat);
  s.setValue(QStringLiteral("Bahnelemente/Datei"), Pfadtext(elemente));
}

}  // namespace velmora
