#include "ephem/jahr_erzeugen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "ephem/dateitext.h"
#include "ephem/jahresdatei.h"
#include "ephem/ortsangaben.h"
#include "ephem/zahltext.h"
#include "platform/sichere_datei.h"
#include "sky/text1252.h"
#include "sky/zeitraum.h"

namespace velmora::ephem {

namespace {
// How often the caller is asked whether to go on while the year is computed.
constexpr std::chrono::milliseconds kNachfrage{10};

std::string Zeile(const Auftrag& a, std::string_view name1252) {
  return "velmora-ephem --year " + std::to_string(a.Jahr) + " --lat " + Kurz(a.Ort.Breite) +
         " --lon " + Kurz(a.Ort.Laenge) + " --height " + Kurz(a.Ort.Hoehe) + " --name \"" +
         std::string(name1252) + "\" --grs " + GrsText(a.Grs);
}
}  // namespace

std::string Einstellungszeile(const Auftrag& a) {
  // A name outside Windows-1252 never reaches a file; its line only has to stay its own.
  const auto name1252 = Utf8ZuWindows1252(a.Ort.Name);
  return Zeile(a, name1252 ? *name1252 : a.Ort.Name);
}

Ergebnis<GepruefterAuftrag> AuftragPruefen(const Auftrag& a) {
  if (a.Jahr < kErstesJahr || a.Jahr > kLetztesJahr)
    return Fehler{"Das Jahr muss eine ganze Zahl von " + std::to_string(kErstesJahr) + " bis " +
                  std::to_string(kLetztesJahr) + " sein: " + std::to_string(a.Jahr)};
  if (auto ort = StandortPruefen(a.Ort); !ort) return ort.Grund();
  if (auto grs = GrsPruefen(a.Grs); !grs) return grs.Grund();
  // StandortPruefen has found every character of the name in Windows-1252.
  return GepruefterAuftrag{a, *Utf8ZuWindows1252(a.Ort.Name)};
}

Ergebnis<Jahresdaten> JahresdatenBerechnen(const GepruefterAuftrag& a, const Tagesfolge& tage,
                                           int threads, const Rueckmeldung& rueckmeldung) {
  // The year is computed in threads of its own, so that this one can ask `rueckmeldung` every
  // few milliseconds, however long a piece of the work takes.
  struct Stand {
    std::mutex Sperre;
    std::condition_variable Neu;
    std::string Schritt;
    int Prozent = 0;
    bool Fertig = false;
  } stand;
  Halt halt;
  Steuerung steuerung{threads, &halt, [&stand](std::string_view schritt, double anteil) {
                        const std::lock_guard sperre(stand.Sperre);
                        stand.Schritt = schritt;
                        stand.Prozent = std::max(stand.Prozent,
                                                 static_cast<int>(std::floor(anteil * 100)));
                        stand.Neu.notify_one();
                      }};
  std::optional<Ergebnis<Jahresdaten>> daten;
  {
    std::jthread rechner([&] {
      auto ergebnis = Berechnen(tage, a.Angaben.Ort, a.Angaben.Grs, steuerung);
      const std::lock_guard sperre(stand.Sperre);
      daten.emplace(std::move(ergebnis));
      stand.Fertig = true;
      stand.Neu.notify_one();
    });
    std::unique_lock sperre(stand.Sperre);
    for (;;) {
      stand.Neu.wait_for(sperre, kNachfrage);
      const bool fertig = stand.Fertig;
      const std::string schritt = stand.Schritt;
      const int prozent = fertig ? 100 : stand.Prozent;
      sperre.unlock();
      // Asked without the lock, so that the computation goes on meanwhile.
      if (rueckmeldung && !halt.Gesetzt() && !rueckmeldung(fertig ? "fertig" : schritt, prozent))
        halt.Setzen();
      sperre.lock();
      if (fertig) break;
    }
  }  // joins the computation
  if (halt.Gesetzt()) return Fehler::Abbruch();
  return std::move(*daten);
}

Ergebnis<std::string> DateitextBerechnen(const GepruefterAuftrag& a, const Tagesfolge& tage,
                                         int threads, const Rueckmeldung& rueckmeldung) {
  const auto daten = JahresdatenBerechnen(a, tage, threads, rueckmeldung);
  if (!daten) return daten.Grund();
  return Jahresdateitext(*daten, Zeile(a.Angaben, a.Name1252), Ortszeile(a.Angaben.Ort, a.Name1252));
}

Ergebnis<Jahresumfang> JahresdateiSchreiben(const Auftrag& a, const std::filesystem::path& ziel,
                                            bool ersetzen, int threads,
                                            const Rueckmeldung& rueckmeldung) {
  const auto geprueft = AuftragPruefen(a);
  if (!geprueft) return geprueft.Grund();
  // The temporary file is made now, so that a target that cannot be written is found before
  // the year is computed.
  auto datei = SichereDatei::Anlegen(ziel, "Die Jahresdatei", ersetzen);
  if (!datei) return datei.Grund();
  const auto daten = JahresdatenBerechnen(*geprueft, JahrAlsTagesfolge(a.Jahr), threads, rueckmeldung);
  if (!daten) return daten.Grund();
  const std::string text = Jahresdateitext(*daten, Zeile(a, geprueft->Name1252),
                                           Ortszeile(a.Ort, geprueft->Name1252));
  if (auto geschrieben = datei->Schreiben(text); !geschrieben) return geschrieben.Grund();
  if (auto fertig = datei->Abschliessen(); !fertig) return fertig.Grund();
  return Jahresumfang{daten->JMonde.size(), daten->JMondeWeggelassen};
}

int ThreadsDerMaschine() { return std::thread::hardware_concurrency() >= 2 ? 2 : 1; }

Ergebnis<> JahresdateiErzeugen(const Auftrag& a, const std::filesystem::path& ziel, bool ersetzen,
                               const Weiter& weiter) {
  Rueckmeldung rueckmeldung;
  if (weiter) rueckmeldung = [&weiter](std::string_view, int prozent) { return weiter(prozent); };
  const auto umfang = JahresdateiSchreiben(a, ziel, ersetzen, ThreadsDerMaschine(), rueckmeldung);
  if (!umfang) return umfang.Grund();
  return {};
}

}  // namespace velmora::ephem
