// TFormHimmelsjahr: the dialog "Himmelsjahr JJJJ – ORT" of the menu "Hilfe": every sky event of
// the year at the year file's site in a table (Datum, Zeit, Ereignis, Angaben) in the window's
// time scale, filtered by kind; "Kopieren" takes the rows shown, "Drucken" prints them on A4
// pages, "Als Kalender speichern…" writes them as an iCalendar file. The year is computed in a
// thread of its own, so that the window goes on meanwhile.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "app/himmelsjahr.h"

namespace velmora {

class TFormHimmelsjahr : public QDialog {
  Q_OBJECT

 public:
  explicit TFormHimmelsjahr(QWidget* parent = nullptr);
  ~TFormHimmelsjahr() override;

  // Starts computing the year `jahr` at the site of its year file in `ordner` and shows the
  // dialog at once; the table fills when the computation ends. Times in `skala`.
  void Zeigen(const std::filesystem::path& ordner, int jahr, Zeitskala skala);
  // The window's time scale changed: the year shown is computed again with the clock times of
  // `skala`, the details' too, without raising the dialog; nothing while it is closed.
  void ZeitskalaSetzen(Zeitskala skala);
  // "Drucken" runs its print dialog through `ausfuehren` (true: print), as the window does.
  void DruckdialogSetzen(std::function<bool(QPrintDialog&)> ausfuehren) { druckdialog_ = std::move(ausfuehren); }

  // The rows shown, one a line as velmora-render --himmel prints them.
  QString Zeilen() const;

 private:
  // Starts the computation; the table shows the year once it has ended.
  void Rechnen(const std::filesystem::path& ordner, int jahr, Zeitskala skala);
  void Fertig(HimmelsjahrDerDatei ergebnis);
  void Fuellen();
  ephem::Himmelsjahr Gezeigte() const;  // the year with the events the filters let through
  void Kopieren();
  void Drucken();
  void KalenderSpeichern();

  std::optional<HimmelsjahrDerDatei> jahr_;
  Zeitskala skala_ = Zeitskala::MezMesz;
  std::filesystem::path ordner_;  // where the year shown comes from
  int gezeigtesJahr_ = 0;
  std::function<bool(QPrintDialog&)> druckdialog_ = [](QPrintDialog& d) { return d.exec() == QDialog::Accepted; };
  int auftrag_ = 0;  // the computation the table waits for; an older one's result is dropped

  // The layouts first: each widget below is destroyed before them and leaves its layout itself.
  QVBoxLayout spalte_{this};
  QHBoxLayout filterZeile_;
  QHBoxLayout knoepfe_;
  QLabel hinweis_;
  std::array<QCheckBox, 7> filter_;  // by ephem::Rubrik
  QTableWidget tabelle_;
  QPushButton kopierenKnopf_;
  QPushButton druckenKnopf_;
  QPushButton kalenderKnopf_;
  QPushButton schliessenKnopf_;
  // Last, so that it is waited for before anything else of the dialog goes.
  std::jthread rechnung_;
};

}  // namespace velmora
