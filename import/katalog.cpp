/*
 * Builds the list of catalogue entries by taking the file's lines three at a time.
 */
#include "import/katalog.h"

#include "import/dateiinhalt.h"
#include "import/zeilen_leser.h"
#include "sky/text1252.h"

namespace velmora {

Ergebnis<std::vector<KatalogEintrag>> LiesKatalog(const std::filesystem::path& datei) {
  const Dateiinhalt inhalt(datei);
  if (!inhalt.Offen())
    return Fehler{"Die Objektdatei " + Windows1252ZuUtf8(datei.filename().string()) +
                  " kann nicht gelesen werden."};
  ZeilenLeser leser(inhalt.Text());
  std::vector<KatalogEintrag> eintraege;
  while (!leser.Eof()) {
    KatalogEintrag e;
    // Lies hands out views into the text that was read; the conversion makes strings the entry
    // owns, so they outlive inhalt.
    e.Name = Windows1252ZuUtf8(leser.Lies());
    e.Rektaszension = Windows1252ZuUtf8(leser.Lies());
    e.Deklination = Windows1252ZuUtf8(leser.Lies());
    eintraege.push_back(std::move(e));
  }
  return eintraege;
}

}  // namespace velmora
