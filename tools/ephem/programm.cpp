/*
 * Runs one call from the arguments to the written file: parse, answer help or version, look for an
 * existing target, warn about an old spot position, compute and write, report. Each step that
 * fails ends the run with its exit status, so the costly JahresdateiSchreiben comes last. Help and
 * version text go to `ausgabe`, all other output to `meldungen`.
 */
#include "tools/ephem/programm.h"

#include <filesystem>

#include "ephem/dateitext.h"
#include "ephem/grs_laenge.h"
#include "ephem/jahresdatei.h"
#include "tools/ephem/optionen.h"

namespace velmora::ephem {

namespace {

// The site as the file's location line shows it, in UTF-8: "Berlin (52°31' N, 13°24' O, 34 m)".
std::string OrtText(const Standort& ort) {
  std::string koordinaten = Ortszeile(ort, "");
  // Windows-1252's degree sign becomes UTF-8's, whose second byte is the same: search past it.
  const std::string grad = "°";
  // Resuming at i + 1 would find the second byte just inserted and never end. With the sign at
  // index 2, the new bytes lie at 2 and 3 and the search goes on at 4.
  for (std::size_t i = koordinaten.find('\xB0'); i != std::string::npos;
       i = koordinaten.find('\xB0', i + grad.size()))
    koordinaten.replace(i, 1, grad);
  return ort.Name.empty() ? koordinaten : ort.Name + " " + koordinaten;
}

// The spot drifts by tens of degrees a year; an old position puts its transits hours off.
void GrsAlterPruefen(const Auftrag& a, std::ostream& meldungen) {
  constexpr double kJahrTage = 365.25;
  // Both terms are day counts, so the difference is the position's age on the year's first day. An
  // age of 400 days warns, 365 does not, and a position dated after that day gives a negative age
  // and stays silent.
  if (JahrAlsTagesfolge(a.Jahr).ErsterJdn - GrsEpocheUt(a.Grs) <= kJahrTage) return;
  meldungen << "velmora-ephem: Warnung: Die Position des Großen Roten Flecks (--grs " << GrsText(a.Grs)
            << ") liegt mehr als ein Jahr vor " << a.Jahr
            << "; seine Durchgänge können weit daneben liegen. Eine aktuelle Position gibt --grs an.\n";
}

std::string Erfolgszeile(const EphemOptionen& o, const Jahresumfang& umfang) {
  std::string zeile = "velmora-ephem: " + o.Ausgabe.string() + " geschrieben: " +
                      OrtText(o.Angaben.Ort) + ", Jahr " + std::to_string(o.Angaben.Jahr) + ", " +
                      std::to_string(umfang.JMondZeilen) + " Ereignisse der Jupitermonde";
  if (umfang.JMondeWeggelassen > 0)
    zeile += ", " + std::to_string(umfang.JMondeWeggelassen) +
             " weitere weggelassen (die Datei fasst höchstens " +
             std::to_string(kHoechstensJMondZeilen) +
             "; fort fallen die mit Jupiter am tiefsten am Himmel)";
  return zeile + ".\n";
}

}  // namespace

int EphemAusfuehren(const std::vector<std::string>& argumente, std::ostream& ausgabe,
                    std::ostream& meldungen, bool fortschritt) {
  const auto o = OptionenLesen(argumente);
  if (!o) {
    meldungen << "velmora-ephem: " << o.Meldung() << '\n' << Aufruf(EphemProgramm());
    return 2;
  }
  // Stands before the file check, so an existing target cannot get in the way; with both options
  // set, the help wins.
  if (o->Hilfe || o->Version) {
    ausgabe << (o->Hilfe ? Hilfetext(EphemProgramm()) : Versionstext("velmora-ephem"));
    return 0;
  }
  // Checked before a second of work; the writing itself never replaces a file either.
  std::error_code e;
  // symlink_status does not follow links, so a symbolic link is not a regular file here and is
  // left to the writing step. The overload with `e` reports errors without throwing.
  if (!o->Ueberschreiben &&
      std::filesystem::symlink_status(o->Ausgabe, e).type() == std::filesystem::file_type::regular) {
    meldungen << "velmora-ephem: " << o->Ausgabe.string()
              << " gibt es schon; --force überschreibt die Datei.\n";
    return 1;
  }
  GrsAlterPruefen(o->Angaben, meldungen);
  Rueckmeldung anzeige;
  std::string gezeigt;
  if (fortschritt)
    anzeige = [&meldungen, &gezeigt](std::string_view schritt, int prozent) {
      std::string zeile = std::to_string(prozent) + " % " + std::string(schritt);
      // Redraws only when the text has changed. The carriage return goes back to the start of the
      // line, and the escape sequence erases what a longer earlier text left behind.
      if (zeile != gezeigt)
        meldungen << "\rvelmora-ephem: " << zeile << "\x1b[K" << std::flush;
      gezeigt = std::move(zeile);
      return true;
    };
  const auto umfang =
      JahresdateiSchreiben(o->Angaben, o->Ausgabe, o->Ueberschreiben, ThreadsDerMaschine(), anzeige);
  // Ends the progress line on success and failure alike, so that the next message starts on its
  // own line.
  if (fortschritt) meldungen << '\n';
  if (!umfang) {
    meldungen << "velmora-ephem: " << umfang.Meldung() << '\n';
    return 1;
  }
  meldungen << Erfolgszeile(*o, *umfang);
  return 0;
}

}  // namespace velmora::ephem
