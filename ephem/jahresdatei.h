// The pieces behind JahresdateiErzeugen, open to velmora-ephem (its progress line names the
// step), the tests and the benchmark (a few days, one or two threads).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "ephem/jahr_erzeugen.h"
#include "ephem/jahresrechnung.h"

namespace velmora::ephem {

// The share done, 0..100, never less than before, and the step last begun; returning false
// cancels. Called from the thread that asked for the work only.
using Rueckmeldung = std::function<bool(std::string_view schritt, int prozent)>;

// The Auftrag checked, with the name in Windows-1252.
struct GepruefterAuftrag {
  Auftrag Angaben;
  std::string Name1252;
};
Ergebnis<GepruefterAuftrag> AuftragPruefen(const Auftrag& a);

// The data of the file for `tage`, computed by `threads` threads (1 or 2) while
// `rueckmeldung` is asked every few milliseconds.
Ergebnis<Jahresdaten> JahresdatenBerechnen(const GepruefterAuftrag& a, const Tagesfolge& tage,
                                           int threads, const Rueckmeldung& rueckmeldung = {});

// The whole file text for `tage`, computed by `threads` threads (1 or 2); the bytes do not
// depend on the number of threads.
Ergebnis<std::string> DateitextBerechnen(const GepruefterAuftrag& a, const Tagesfolge& tage,
                                         int threads, const Rueckmeldung& rueckmeldung = {});

// What a written year file holds beyond the daily rows: the Jupiter moon events listed, and
// those observable but left out because the reader holds no more.
struct Jahresumfang {
  std::size_t JMondZeilen = 0;
  std::size_t JMondeWeggelassen = 0;
};

// JahresdateiErzeugen with the step names and the thread count.
Ergebnis<Jahresumfang> JahresdateiSchreiben(const Auftrag& a, const std::filesystem::path& ziel, bool ersetzen,
                                int threads, const Rueckmeldung& rueckmeldung = {});

// Two threads where the machine has two cores, else one.
int ThreadsDerMaschine();

}  // namespace velmora::ephem
