// Planetenmodell: the whole state of the program without a window toolkit: the selections
// (object, month range, time scale, year), the year tables, the display range, and the
// sequences that every user action runs, reporting through an Oberflaeche.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/oberflaeche.h"
#include "charts/diagramme.h"
#include "charts/lage.h"
#include "platform/fehler.h"
#include "sky/achse.h"
#include "sky/objekte.h"
#include "sky/tabellen.h"
#include "sky/zeitraum.h"

namespace velmora {

inline constexpr int kErstesJahr = 1997;
inline constexpr int kLetztesJahr = 2100;

// Caption of the time-scale button for a time scale: "MEZ/MESZ", "MEZ", "UT".
const char* ZeitskalaText(Zeitskala modus);

class Planetenmodell {
 public:
  // `verzeichnis` is where the year files are looked up; the labels are drawn in `schrift`.
  Planetenmodell(Oberflaeche& ui, const Schrift& schrift, std::filesystem::path verzeichnis);

  // Selections before the start-up sequence (the headless renderer starts with any of them).
  void ObjektVorwaehlen(int objekt, std::string eigenerName = {});
  void MonatVorwaehlen(int monat);
  void ZeitskalaVorwaehlen(Zeitskala modus);

  // The start-up sequence for `jahr` (kept within 1997..2100).
  void Starten(int jahr);
  // The user's actions. A year outside 1997..2100 or equal to the current one changes nothing.
  void JahrWaehlen(int jahr);
  void ObjektWaehlen(int objekt);
  void MonatWaehlen(int monat);
  void ZeitskalaWeiter();
  // The own-object dialog's "OK": an empty name changes nothing, otherwise the object becomes
  // entry 9 and is selected.
  void EigenesObjektUebernehmen(const std::string& name);

  int Jahr() const { return jahr_; }
  int Objekt() const { return objekt_; }
  int Monat() const { return monat_; }
  Zeitskala Modus() const { return modus_; }
  const std::string& EigenerName() const { return eigenerName_; }
  const std::string& Ort() const { return ort_; }
  const Zeitraum& Bereich() const { return bereich_; }
  const Jahrestabellen& Tabellen() const { return tabellen_; }
  std::filesystem::path Datei() const;
  const Bitmap& Bild(Diagramm c) const { return diagramme_->Bild(c); }

 private:
  void Neuberechnung(bool mitSonneUndMond);
  void Neuzeichnung();
  void Einlesen(bool mitSonneUndMond);
  void SichtbarZeichnen();
  void WerteZeichnen();
  Lage AktuelleLage() const { return {tabellen_, bereich_, modus_, objekt_, jahr_}; }
  void ZeitraumSetzen();
  void Bereit();
  // Runs one step; an unexpected failure inside it becomes a message and the sequence goes on.
  template <class F>
  void Schritt(const char* status, F schritt);
  void Melden(const Fehlerliste& fehler);

  Oberflaeche& ui_;
  std::filesystem::path verzeichnis_;
  int jahr_ = 2000;
  int objekt_ = 0;
  std::string eigenerName_;
  int monat_ = 0;
  Zeitskala modus_ = Zeitskala::MezMesz;
  Zeitraum bereich_;
  std::string ort_;
  Jahrestabellen tabellen_;
  std::unique_ptr<Diagramme> diagramme_;
};

}  // namespace velmora
