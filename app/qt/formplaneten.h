// TFormPlaneten: the main window. It owns the model and shows it: tool bar, selectors, the six
// chart tabs and the status line. Every control event runs one model sequence to its end inside
// the event and then shows the result (location, time-scale caption, charts). The window also
// owns the dialogs, made in the order of the program start, and is the model's Oberflaeche.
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
#include <QToolButton>
#include <array>
#include <filesystem>
#include <memory>

#include "app/planetenmodell.h"
#include "app/qt/aboutbox.h"
#include "app/qt/aufabpfeile.h"
#include "app/qt/bittewarten.h"
#include "app/qt/diagrammbild.h"
#include "app/qt/formanltg.h"
#include "app/qt/formeigene.h"
#include "app/qt/formlegende.h"
#include "app/qt/formobjladen.h"

namespace velmora {

class TFormPlaneten : public QMainWindow, public Oberflaeche {
  Q_OBJECT

 public:
  // `verzeichnis`: the working folder with the year files and OBJEKTE.TXT; `startjahr`: the
  // year shown first (today's, kept within 1997..2100). `schrift` must outlive the window.
  TFormPlaneten(const Schrift& schrift, const std::filesystem::path& verzeichnis, int startjahr);

  // Oberflaeche
  void Status(std::string_view text) override;
  void Meldung(std::string_view text, bool fehlerSymbol) override;
  void JetztNeuzeichnen() override;
  void WartenAusblenden() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void WerkzeugleisteAnlegen();
  void AuswahlAnlegen();
  void KartenAnlegen();
  void StatuszeileAnlegen();
  void MenueAnlegen();
  void Verbinden();

  void FormShow();
  void JahrWaehlen();
  void ObjektWaehlen(int index);
  void MonatWaehlen(int index);
  void ZeitskalaWeiter();
  void RegisterKartenChange(int tab);
  void Legende1Click();
  void ButtonLegendeClick();
  void EigenesObjektUebernehmen(const QString& name);
  // Shows what a sequence has left: the location line, the time-scale caption, the charts.
  void Anzeigen();

  Planetenmodell modell_;
  int startjahr_;
  bool gezeigt_ = false;

  // Controls are members, declared parents first so that each is destroyed before its parent.
  QWidget zentrale_;
  QFrame werkzeugleiste_{&zentrale_};
  QToolButton buttonEigene_{&werkzeugleiste_};
  QToolButton buttonDrucken_{&werkzeugleiste_};
  QToolButton buttonMESZ_{&werkzeugleiste_};
  QToolButton buttonLegende_{&werkzeugleiste_};
  QToolButton buttonEnde_{&werkzeugleiste_};
  QLabel objektLabel_{&zentrale_};
  QComboBox listePlaneten_{&zentrale_};
  QLabel zeitLabel_{&zentrale_};
  QLineEdit edit1_{&zentrale_};  // made before MonatBox, so that it lies beneath it
  QComboBox monatBox_{&zentrale_};
  QLineEdit jahr_{&zentrale_};
  AufAbPfeile jahrUpDown_;
  QLabel ortLabel_{&zentrale_};
  QLineEdit location_{&zentrale_};
  QLabel ortHinweis_{&zentrale_};
  QTabWidget registerKarten_{&zentrale_};
  std::array<QWidget, kAnzahlDiagramme> seiten_;
  std::array<Diagrammbild, kAnzahlDiagramme> charts_;
  QStatusBar statusZeile_{&zentrale_};
  std::array<QLabel, 3> statusPanels_;

  QMenu dateiMenue_;
  QMenu hilfeMenue_;
  QAction eigenesObjekt1_;
  QAction drucken1_;
  QAction beenden1_;
  QAction anleitung1_;
  QAction legende1_;
  QAction info1_;

  // The dialogs, in the order the program makes them.
  TAboutBox aboutBox_{this};
  TFormAnltg formAnltg_{this};
  TFormLegende formLegende_{this};
  TFormEigene formEigene_{this};
  TFormObjLaden formObjLaden_;
  std::unique_ptr<TBitteWartenDialog> bitteWartenDialog_;  // made when the window is first shown
};

}  // namespace velmora
