/*
 * Keeps several independent groups of settings in one INI file. Each function opens its own
 * QSettings on the path it is given, touches only its own keys and lets the destructor write what
 * is pending, so the groups can be saved in any order without disturbing each other. Only the
 * writer of site and Red Spot syncs itself and reports failure; the others drop the status. The
 * readers turn missing or unusable values into defaults or an empty optional, so callers need no
 * check of their own.
 */
#include "app/qt/einstellungen.h"

#include <QSettings>
#include <algorithm>
#include <cmath>


namespace velmora {
namespace {

QString Pfadtext(const std::filesystem::path& pfad) { return QString::fromStdString(pfad.string()); }

// A number kept in the file: up to a millionth of a degree or metre, without trailing zeros.
QString Zahltext(double wert) { return QString::number(std::round(wert * 1e6) / 1e6, 'g', 12); }

// A value as written: QSettings reads a comma in an unquoted value as a list ("52,52").
QString Text(const QSettings& s, const char* key) {
  // A missing key gives an invalid QVariant and so an empty string, which the readers take as "not
  // set".
  const QVariant wert = s.value(QLatin1String(key));
  return wert.typeId() == QMetaType::QStringList ? wert.toStringList().join(QLatin1Char(',')) : wert.toString();
}

}  // namespace

Ergebnis<> EinstellungenSchreiben(const std::filesystem::path& datei, const Einstellungen& e) {
  QSettings s(Pfadtext(datei), QSettings::IniFormat);
  if (e.Ort) {
    s.setValue(QStringLiteral("Ort/Name"), QString::fromStdString(e.Ort->Name));
    s.setValue(QStringLiteral("Ort/Breite"), Zahltext(e.Ort->Breite));
    s.setValue(QStringLiteral("Ort/Laenge"), Zahltext(e.Ort->Laenge));
    s.setValue(QStringLiteral("Ort/Hoehe"), Zahltext(e.Ort->Hoehe));
  } else {
    // Removing the group deletes all its keys; otherwise the former site would come back at the
    // next reading.
    s.remove(QStringLiteral("Ort"));
  }
  for (const auto& [teil, key] : kGrsSchluessel) {
    // The comparison is between the texts as they would be written, so a value that differs from
    // the default only beyond the written digits counts as the default and its key is removed.
    const std::string wert = GrsTeilText(teil, e.Grs);
    if (wert == GrsTeilText(teil, kGrsVorgabe))
      s.remove(QLatin1String(key));
    else
      s.setValue(QLatin1String(key), QString::fromStdString(wert));
  }
  // Writes now instead of in the destructor, because status() can report a failed write only after
  // the attempt.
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
  // Width and height count only together: 800 without a valid height leaves Groesse empty, and
  // GroesseEinrichten then takes the design size. Maximiert is read regardless.
  Fenstergroesse g;
  // A size no screen has is a hand-edited file's slip, not a size.
  if (breiteGut && hoeheGut && breite > 0 && hoehe > 0 && breite <= 20000 && hoehe <= 20000)
    g.Groesse = QSize(breite, hoehe);
  g.Maximiert = s.value(QStringLiteral("Fenster/Maximiert")).toBool();
  return g;
}

void FenstergroesseSchreiben(const std::filesystem::path& datei, const Fenstergroesse& g) {
  QSettings s(Pfadtext(datei), QSettings::IniFormat);
  // Without a size the keys already in the file stay as they are.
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

Beobachtungseinstellung BeobachtungLesen(const std::filesystem::path& datei) {
  const QSettings s(Pfadtext(datei), QSettings::IniFormat);
  Beobachtungseinstellung b;
  bool zahl = false;
  const int grad = Text(s, "Beobachtung/Mindesthoehe").toInt(&zahl);
  // A number out of range is pulled to the nearer end, 95 to 80 and -5 to 0; text that is no whole
  // number leaves the default 0.
  if (zahl) b.Mindesthoehe = std::clamp(grad, 0, 80);
  b.Horizontprofil = Text(s, "Beobachtung/Horizontprofil").toStdString();
  // Only the exact text "true" counts, which is how QSettings writes a bool to an INI file; "1" or
  // "True" reads as false.
  b.Mondfrei = Text(s, "Beobachtung/Mondfrei") == QStringLiteral("true");
  return b;
}

void BeobachtungSchreiben(const std::filesystem::path& datei, const Beobachtungseinstellung& b) {
  QSettings s(Pfadtext(datei), QSettings::IniFormat);
  s.setValue(QStringLiteral("Beobachtung/Mindesthoehe"), b.Mindesthoehe);
  s.setValue(QStringLiteral("Beobachtung/Horizontprofil"), Pfadtext(b.Horizontprofil));
  s.setValue(QStringLiteral("Beobachtung/Mondfrei"), b.Mondfrei);
}

bool AchsenLesen(const std::filesystem::path& datei) {
  const QSettings s(Pfadtext(datei), QSettings::IniFormat);
  return Text(s, "Ansicht/AchsenAnpassen") == QStringLiteral("true");
}

void AchsenSchreiben(const std::filesystem::path& datei, bool angepasst) {
  QSettings s(Pfadtext(datei), QSettings::IniFormat);
  s.setValue(QStringLiteral("Ansicht/AchsenAnpassen"), angepasst);
}

}  // namespace velmora
