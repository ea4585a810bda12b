// TFormPlaneten: the main window and the model's Oberflaeche. It owns the model and the dialogs,
// runs one model sequence per control event and then shows the result. Where a year comes from
// (Jahresbeschaffung), printing and saving (Fensterausgabe), its place on the screen
// (Bildschirmregel) and its controls' places (Anordnung) it leaves to others.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QPrintDialog>
#include <QPushButton>
#include <QToolBar>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/jahresbeschaffung.h"
#include "app/planetenmodell.h"
#include "app/qt/aboutbox.h"
#include "app/qt/anordnung.h"
#include "app/qt/aufabpfeile.h"
#include "app/qt/bittewartendialog.h"
#include "app/qt/diagrammbild.h"
#include "app/qt/einstellungen.h"
#include "app/qt/erzeugungsdialog.h"
#include "app/qt/fensterausgabe.h"
#include "app/qt/formanltg.h"
#include "app/qt/formbeobachtung.h"
#include "app/qt/formeigene.h"
#include "app/qt/formkleinkoerper.h"
#include "app/qt/formereignisse.h"
#include "app/qt/formhimmelsjahr.h"
#include "app/qt/formlegende.h"
#include "app/qt/formobjladen.h"
#include "app/qt/formort.h"
#include "app/qt/formspeichern.h"
#include "app/qt/jahresfeld.h"

namespace velmora {

class TFormPlaneten : public QMainWindow, public Oberflaeche {
  Q_OBJECT

 public:
  // `verzeichnis`: the working folder with the year files and OBJEKTE.TXT; `startjahr`: the
  // year shown first (today's, kept within kErstesJahr..kLetztesJahr). `schrift` must outlive the window. The
  // settings and the data folder are those of the XDG folders (einstellungen.h).
  TFormPlaneten(const Schrift& schrift, const std::filesystem::path& verzeichnis, int startjahr);

  // What the window shows, for a look from outside (the window tests).
  const Planetenmodell& Modell() const { return modell_; }

  // Oberflaeche
  void Status(std::string_view text) override;
  void Meldung(std::string_view text, bool fehlerSymbol) override;
  void JetztNeuzeichnen() override;
  void WartenAusblenden() override;

 protected:
  void showEvent(QShowEvent* event) override;
  // Cancels a year being made: the worker leaves no file, and nothing runs after it.
  void closeEvent(QCloseEvent* event) override;
  // Places the controls anew (Anordnen) when the client area changes its size.
  bool eventFilter(QObject* objekt, QEvent* event) override;
  // Shows a message box; the window tests record the message instead.
  virtual void MeldungZeigen(const QString& text, bool fehlerSymbol);
  // Asks `frage` with "Ja" and "Nein", true for "Ja"; the window tests answer it themselves.
  virtual bool Bestaetigen(const QString& frage);
  // Runs the print dialog, true for "Drucken"; the window tests answer it themselves.
  virtual bool DruckdialogAusfuehren(QPrintDialog& dialog);

 private:
  // The commands first: the tool bar and the menus show the actions made here.
  void AktionenAnlegen();
  void WerkzeugleisteAnlegen();
  void AuswahlAnlegen();
  void KartenAnlegen();
  void StatuszeileAnlegen();
  // The table of every control's place at the design size (kInnenflaeche), which Anordnen applies.
  void PlaetzeAnlegen();
  void MenueAnlegen();
  void Verbinden();

  // The slots: each runs what its control asks for.
  void Starten();
  void JahrWaehlen(int jahr);
  void ObjektWaehlen(int listenplatz);
  void MonatWaehlen(int monat);
  void ZeitskalaWeiter();
  void MonatslisteEinblenden(int karte);
  void LegendeZeigen();
  void LegendeModalZeigen();
  void EigenesObjektUebernehmen(const QString& name, const Sternort& ort);
  // "Komet / Kleinplanet" in the own-object dialog: the body chosen there is charted.
  void KleinkoerperWaehlen();
  void KleinkoerperUebernehmen(const Bahnelemente& bahn);
  // The own object's entry of the object list named `name` and selected, without a sequence.
  void EigenenEintragSetzen(const QString& name);
  // The print dialog, then the charts it asks for at scale 4 on the printer's pages.
  void Drucken();
  // The dialog "Speichern unter", then the charts it asks for as PNG pictures or a PDF document.
  void SpeichernUnter();
  // The chart of the tab shown.
  Diagramm Gezeigt() const;
  // The dialog "Beobachtungsort"; on OK the settings are kept and the year is read again.
  void OrtWaehlen();
  // Opens the dialog and keeps what the user sets (a site, or none to show the working
  // folder's files); false when cancelled.
  bool OrtErfragen();
  // The dialog "Beobachtungsbedingungen"; on OK the settings are kept and the visibility chart
  // drawn again.
  void BeobachtungWaehlen();
  // "Achsen anpassen" in the menu "Ansicht": kept in the settings, the value charts drawn again.
  void AchsenWaehlen(bool angepasst);
  // The conditions the settings hold, their profile read; a profile that cannot be read is
  // reported and left out.
  Beobachtungsbedingungen GespeicherteBedingungen();
  // Shows what a sequence has left: the location line, the time-scale caption, the charts; and
  // starts finding the year's true moments when the model has none for it yet.
  void Anzeigen();
  // The events' true moments of the year shown (app/ereignisliste.h), found in a thread of
  // their own and handed to the model, which then marks them; one year at a time, the year
  // shown by then next.
  void WahreMomenteHolen();
  // The read-out under the mouse at pixel (x, y) of a chart in the status panels; the panels'
  // texts before it are kept and given back when the mouse leaves the chart.
  void AblesungZeigen(Diagramm diagramm, int x, int y);
  void AblesungBeenden();
  // The dialog "Ereignisse JJJJ" with the selected object's events.
  void EreignisseZeigen();
  // The dialog "Himmelsjahr JJJJ – ORT", computed while the window goes on.
  void HimmelsjahrZeigen();

  std::filesystem::path einstellungsdatei_;
  // Before the year source, which reports to it as long as the source is there.
  TErzeugungsDialog erzeugungsDialog_{this};
  Jahresbeschaffung beschaffung_;  // where the years come from, and the settings they are made for
  Planetenmodell modell_;
  Fensterausgabe ausgabe_;  // printing and saving
  int startjahr_;
  bool gezeigt_ = false;

  // Controls are members, declared parents first so that each is destroyed before its parent.
  QWidget zentrale_;
  QFrame werkzeugrahmen_{&zentrale_};  // the lowered panel the tool bar lies in
  QToolBar werkzeugleiste_{&werkzeugrahmen_};
  std::array<QWidget*, 6> luecken_{};  // the tool bar's gaps before each of its buttons, its children
  std::array<QWidget*, 6> knoepfe_{};   // and its buttons
  QLabel objektBeschriftung_{&zentrale_};
  QComboBox objektListe_{&zentrale_};
  QLabel zeitBeschriftung_{&zentrale_};
  QLineEdit ganzesJahrFeld_{&zentrale_};  // made before the month list, so that it lies beneath it
  QComboBox monatListe_{&zentrale_};
  Jahresfeld jahrFeld_;
  AufAbPfeile jahrPfeile_;
  QLabel ortBeschriftung_{&zentrale_};
  QLineEdit ortFeld_{&zentrale_};
  QPushButton ortKnopf_{&zentrale_};
  QTabWidget registerKarten_{&zentrale_};
  std::array<QWidget, kAnzahlDiagramme> seiten_;
  std::array<Diagrammbild, kAnzahlDiagramme> diagrammbilder_;
  QStatusBar statusZeile_{&zentrale_};
  std::array<QLabel, 3> statusFelder_;
  std::optional<std::array<QString, 3>> statusVorAblesung_;  // while a read-out is shown
  std::vector<Platz> plaetze_;  // where the controls above stand (PlaetzeAnlegen)

  // One action per command, shown by the tool bar, the menus or both; children of the window,
  // so that they can be found by name.
  QAction ortAktion_{this};
  QAction beobachtungAktion_{this};
  QAction eigenesObjektAktion_{this};
  QAction speichernAktion_{this};
  QAction druckenAktion_{this};
  QAction zeitskalaAktion_{this};
  QAction legendeModalAktion_{this};  // the tool bar's legend, modal
  QAction beendenAktion_{this};
  QAction anleitungAktion_{this};
  QAction legendeAktion_{this};  // the menu's legend and F1, the window stays usable
  QAction infoAktion_{this};
  QAction ereignisseAktion_{this};
  QAction himmelsjahrAktion_{this};
  QAction achsenAktion_{this};  // checked: the value charts' axes fitted to the year
  QMenu dateiMenue_;
  QMenu ansichtMenue_;
  QMenu hilfeMenue_;

  // The dialogs, in the order the program makes them.
  TAboutBox infoDialog_{this};
  TFormAnltg anleitungDialog_{this};
  TFormLegende legendeDialog_{this};
  TFormEigene eigenesObjektDialog_{this};
  TFormObjLaden katalogDialog_;
  TFormKleinkoerper kleinkoerperDialog_;
  TFormOrt ortDialog_{this};
  TFormBeobachtung beobachtungDialog_{this};
  TFormSpeichern speichernDialog_{this};
  TFormEreignisse ereignisDialog_{this};
  TFormHimmelsjahr himmelsjahrDialog_{this};
  std::unique_ptr<TBitteWartenDialog> warteHinweis_;  // made when the window is first shown

  // Last, so that it is waited for before anything it hands its result to goes.
  bool wahreLaufen_ = false;
  std::jthread wahreRechnung_;
};

}  // namespace velmora
