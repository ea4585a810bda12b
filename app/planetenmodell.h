// Planetenmodell: the whole state of the program without a window toolkit: the selections
// (object, month range, time scale, year), the year tables, the display range, and the
// sequences that every user action runs, reporting through an Oberflaeche.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ablesung.h"
#include "app/beobachtung.h"
#include "app/jahresquelle.h"
#include "app/oberflaeche.h"
#include "app/objekte/objektart.h"
#include "app/randjahre.h"
#include "charts/diagramme.h"
#include "charts/lage.h"
#include "charts/werte/wertdiagramm.h"
#include "platform/fehler.h"
#include "sky/bahnelemente.h"
#include "sky/fixstern.h"
#include "sky/objekte.h"
#include "sky/tabellen.h"
#include "sky/zeitraum.h"
#include "sky/zeitskala.h"

namespace velmora {

struct Zeichenschritt;
struct Jahresereignisse;

// Caption of the time-scale button for a time scale: "MEZ/MESZ", "MEZ", "UT".
const char* ZeitskalaText(Zeitskala zeitskala);

class Planetenmodell {
 public:
  // The year files are looked up in `quelle`, or in the one folder `verzeichnis`; the labels are
  // drawn in `schrift`.
  Planetenmodell(Oberflaeche& ui, const Schrift& schrift, std::shared_ptr<const Jahresquelle> quelle);
  Planetenmodell(Oberflaeche& ui, const Schrift& schrift, std::filesystem::path verzeichnis);

  // Set a selection without running a sequence: before the start-up (the headless renderer
  // starts with any of them), or for the next sequence. A month out of range is clamped. An
  // entry of the list by its object (the own one only once it has been given), or an own object
  // (app/objekte/auswahl.h), which becomes the list's last entry.
  void ObjektSetzen(velmora::Objekt objekt);
  void EigenesSetzen(velmora::Auswahl eigenes);
  void MonatSetzen(int monat);
  void ZeitskalaSetzen(velmora::Zeitskala zeitskala);
  // What "observable" means on the visibility chart (minimum altitude, horizon profile,
  // moon-free); at the defaults the chart is the one it always was.
  void BedingungenSetzen(Beobachtungsbedingungen bedingungen);
  // Whether the value charts' axes are fitted to the year's values of the object shown
  // (charts/werte/achsenanpassung.h) instead of their fixed ranges, the default.
  void AchsenSetzen(bool angepasst) { achsenAngepasst_ = angepasst; }

  // The start-up sequence for `jahr` (kept within kErstesJahr..kLetztesJahr). `nichtErzeugt`,
  // given by whoever tried to make the year's file and failed, is the message for a file that is
  // then missing, in place of the source's FehltText; the same for JahrWaehlen and OrtGewechselt.
  void Starten(int jahr, std::optional<Fehler> nichtErzeugt = std::nullopt);
  // The user's actions. A year outside kErstesJahr..kLetztesJahr or equal to the current one changes nothing.
  void JahrWaehlen(int jahr, std::optional<Fehler> nichtErzeugt = std::nullopt);
  void ObjektWaehlen(velmora::Objekt objekt);
  void MonatWaehlen(int monat);
  void ZeitskalaWeiter();
  // New conditions: the visibility chart drawn again, the year's samples kept.
  void BedingungenWaehlen(Beobachtungsbedingungen bedingungen);
  // Fitted or fixed axes: the value charts drawn again.
  void AchsenWaehlen(bool angepasst);
  // The own-object dialog's "OK": an empty name changes nothing, otherwise the object becomes
  // the list's last entry and is selected.
  void EigenesObjektUebernehmen(const std::string& name,
                                std::optional<Sternort> ort = std::nullopt);
  // A comet or minor planet chosen in the window: it becomes the own object, named as its
  // elements name it, and is selected.
  void KleinkoerperUebernehmen(Bahnelemente bahn);
  // The observing site was set anew: the current year is read again (its file may be another).
  void OrtGewechselt(std::optional<Fehler> nichtErzeugt = std::nullopt);
  // The Moon's and the planets' events of a year at their true moments (app/ereignisliste.h),
  // found elsewhere because they take far longer than a year change: from now on that year's
  // value charts mark them in place of the rows' moments, and when it is the year shown (after
  // the start-up) its value charts are drawn again at once, without a status text. The last
  // few years are kept.
  void JahresereignisseSetzen(std::shared_ptr<const velmora::Jahresereignisse> ereignisse);

  // The selections, the location line of the year file, what has been read and drawn. Each is
  // named after what it returns.
  int Jahr() const { return jahr_; }
  velmora::Objekt Objekt() const { return auswahl_->Angabe().Objekt; }
  // The selected kind with its data, and the own object of the list's last entry (nullptr
  // until one has been given).
  const Objektart& Art() const { return *auswahl_; }
  const velmora::Auswahl& Eigenes() const { return eigenes_; }
  int Monat() const { return monat_; }
  velmora::Zeitskala Zeitskala() const { return zeitskala_; }
  const Beobachtungsbedingungen& Bedingungen() const { return bedingungen_; }
  bool AchsenAngepasst() const { return achsenAngepasst_; }
  const std::string& Ort() const { return ort_; }
  const velmora::Zeitraum& Zeitraum() const { return zeitraum_; }
  const Jahrestabellen& Tabellen() const { return tabellen_; }
  // The true events of the year shown, when they have been set; else nullptr.
  std::shared_ptr<const velmora::Jahresereignisse> Jahresereignisse() const;
  // The year file of the selected year (import/jahresdatei.h: JahresdateiIn).
  std::filesystem::path Datei() const;
  // A chart as drawn for the current selections; one drawn only once it is looked at
  // (ErstBeimAnsehen) is drawn now when a change has left it waiting.
  const velmora::Bitmap& Bitmap(Diagramm diagramm) const;
  // The Red Spot setting the year file was made with, when its line 2 names one.
  const std::optional<GrsAngabe>& Grs() const { return grs_; }

  // The read-out under the mouse at pixel (x, y) of a chart as it is shown now (app/ablesung.h),
  // on the visibility chart with the object's altitude and azimuth at that moment.
  std::optional<velmora::Ablesung> Ablesen(Diagramm diagramm, int x, int y) const;

  // The seven charts of the current selections drawn anew by the raster back end at scale
  // `massstab` (1 to 4), the labels in `glyphen` (the font at 11 · massstab pixels). Shows no
  // status; a step that fails is reported as in the sequences.
  std::unique_ptr<Diagramme> Gezeichnet(const Schrift& glyphen, int massstab);
  // One of them onto any surface, such as the vector back end's, in chart units; the surface
  // carries white paper already.
  void Zeichnen(Diagramm diagramm, Zeichenflaeche& flaeche) { DiagrammZeichnen(diagramm, flaeche); }
  // The 11-pixel font that places the labels on every surface.
  const Schrift& Beschriftung() const { return schrift_; }

 private:
  // The sequence of a new selection; nullptr changes nothing.
  void Waehlen(velmora::Auswahl auswahl);
  void Neuberechnung(bool mitSonneUndMond, const std::optional<Fehler>& nichtErzeugt = std::nullopt);
  // The charts of the night drawn again (a new month, time scale or conditions), or with
  // `werte` the year's value charts (fitted or fixed axes).
  void Neuzeichnung(bool werte = false);
  void Einlesen(bool mitSonneUndMond, const std::optional<Fehler>& nichtErzeugt);
  // The steps of Einlesen that read the year's own file; whether it is a valid year file.
  bool JahresdateiLesen(bool mitSonneUndMond, const std::optional<Fehler>& nichtErzeugt);
  void SichtbarZeichnen();
  void WerteZeichnen(bool status = true);
  // Fills the charts for which `welche` holds white.
  void DiagrammeLoeschen(bool (*welche)(Diagramm));
  // Runs the drawing steps onto `ziel`, each announced in the status line when `status` is
  // true; those of a chart drawn once it is looked at leave it waiting instead.
  void SchritteZeichnen(const std::vector<Zeichenschritt>& schritte, Diagramme& ziel, bool status);
  // The steps of chart `diagramm` alone onto `leinwand`, silently.
  void DiagrammZeichnen(Diagramm diagramm, Zeichenflaeche& flaeche) const;
  Lage AktuelleLage() const;
  // The observing times under the conditions, the year sampled first where it is not yet;
  // none at the defaults.
  void BeobachtungRechnen();
  // The fitted axes of the year and object read, when they are asked for; none otherwise.
  void AchsenRechnen();
  void ZeitraumSetzen();
  void Bereit();
  // Shows `status` and runs one reading or drawing step. The steps report faults of the year
  // file as values.
  template <class F>
  void Schritt(const char* status, F schritt, bool zeigen = true) const;
  // Shows each message of `fehler` not yet in `gemeldet` and adds it there.
  void Melden(const Fehlerliste& fehler, std::vector<std::string>& gemeldet);

  Oberflaeche& ui_;
  const Schrift& schrift_;
  std::shared_ptr<const Jahresquelle> quelle_;
  int jahr_ = 2000;
  velmora::Auswahl auswahl_;
  velmora::Auswahl eigenes_;
  int monat_ = 0;
  velmora::Zeitskala zeitskala_ = velmora::Zeitskala::MezMesz;
  velmora::Zeitraum zeitraum_;
  std::string ort_;
  std::optional<GrsAngabe> grs_;
  std::optional<Standort> standort_;  // the year file's site, where its head names one
  Jahrestabellen tabellen_;
  Beobachtungsbedingungen bedingungen_;
  std::unique_ptr<Beobachtungsjahr> beobachtungsjahr_;  // of the year and object read; nullptr: not yet
  std::optional<Beobachtungszeiten> beobachtung_;       // what the chart draws; none at the defaults
  bool achsenAngepasst_ = false;
  std::optional<werte::AngepassteSkalen> achsen_;  // none with the fixed axes
  Randjahre randjahre_;
  std::unique_ptr<Diagramme> diagramme_;
  mutable std::array<bool, kAnzahlDiagramme> offen_{};  // waiting to be drawn when looked at
  std::vector<std::shared_ptr<const velmora::Jahresereignisse>> wahre_;  // oldest first
  bool gestartet_ = false;
};

}  // namespace velmora
