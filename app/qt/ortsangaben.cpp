/*
 * Turns typed text into a checked value or a Fehler that says in German what is wrong. Numbers are
 * checked through Zahl; height then returns the double, while the GRS fields return the user's own
 * digits through ZahlText. Angles are left to WinkelLesen.
 */
#include "app/qt/ortsangaben.h"

#include <QDate>
#include <cmath>

#include "sky/text1252.h"
#include "sky/winkel.h"

namespace velmora {
namespace {

// A decimal number with point or comma and an optional sign, and nothing else.
std::optional<double> Zahl(QString text) {
  text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
  if (text.startsWith(QLatin1Char('+'))) text.remove(0, 1);
  bool ok = false;
  const double wert = text.toDouble(&ok);
  if (!ok || !std::isfinite(wert) || text.contains(QLatin1Char('e'), Qt::CaseInsensitive)) return std::nullopt;
  return wert;
}

// The number as the user wrote it, with a point: what the settings file and --grs keep.
std::string ZahlText(const QString& text) {
  // The same edits as in Zahl, which must have accepted the text before: " +2,0 " gives "2.0",
  // with the zero that a double would lose.
  QString t = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
  if (t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
  return t.toStdString();
}

}  // namespace

Ergebnis<std::string> OrtsnameLesen(const QString& text) {
  const QString name = text.trimmed();
  if (name.isEmpty()) return Fehler{"Bitte einen Namen für den Ort angeben."};
  for (const QChar zeichen : name)
    if (!InWindows1252(zeichen.unicode()))
      return Fehler{"Der Name enthält das Zeichen „" + QString(zeichen).toStdString() +
                    "“, das die Jahresdatei nicht speichern kann."};
  return name.toStdString();
}

Ergebnis<double> BreiteLesen(const QString& text) { return WinkelLesen(text.trimmed().toStdString(), Achse::Breite); }

Ergebnis<double> LaengeLesen(const QString& text) { return WinkelLesen(text.trimmed().toStdString(), Achse::Laenge); }

Ergebnis<double> HoeheLesen(const QString& text) {
  const auto hoehe = Zahl(text);
  if (!hoehe || *hoehe < -500 || *hoehe > 9000)
    return Fehler{"Die Höhe muss eine Zahl zwischen -500 und 9000 Metern sein: " + text.toStdString()};
  return *hoehe;
}

Ergebnis<std::string> GrsLaengeLesen(const QString& text) {
  const auto laenge = Zahl(text);
  // Both ends are allowed, and 360 is kept as written, not turned into 0.
  if (!laenge || *laenge < 0 || *laenge > 360)
    return Fehler{"Die Länge des GRF muss zwischen 0 und 360 Grad (System II) liegen: " + text.toStdString()};
  return ZahlText(text);
}

Ergebnis<std::string> GrsDatumLesen(const QString& text) {
  const QString datum = text.trimmed();
  // The day must exist in the calendar: 2022-02-30 has the right form but is refused.
  if (datum.size() != 10 || !QDate::fromString(datum, QStringLiteral("yyyy-MM-dd")).isValid())
    return Fehler{"Das Datum des GRF muss ein Tag in der Form JJJJ-MM-TT sein: " + text.toStdString()};
  return datum.toStdString();
}

Ergebnis<std::string> GrsDriftLesen(const QString& text) {
  const auto drift = Zahl(text);
  if (!drift || std::fabs(*drift) > 10)
    return Fehler{"Die Drift des GRF muss zwischen -10 und 10 Grad je Monat liegen: " + text.toStdString()};
  return ZahlText(text);
}

}  // namespace velmora
