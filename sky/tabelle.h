// Tabelle: a fixed-capacity table of rows indexed from 1 with a separate row count. Rows are only
// added while there is room, so no bad year file can fill a table past its end; every index is
// still checked against the capacity, and one outside it is a fault of the program
// (platform/vertrag.h), not of a file.
#pragma once

#include <array>
#include <string>

#include "platform/vertrag.h"

namespace velmora {

template <class Zeile, int Kapazitaet>
class Tabelle {
 public:
  static constexpr int kKapazitaet = Kapazitaet;

  int Anzahl() const { return anzahl_; }
  bool Leer() const { return anzahl_ == 0; }
  bool Voll() const { return anzahl_ == Kapazitaet; }

  // Rows 1..Kapazitaet may be addressed (the sun table keeps a copy after its last row);
  // any other index is a Vertragsbruch.
  Zeile& operator[](int k) { return zeilen_[Index(k)]; }
  const Zeile& operator[](int k) const { return zeilen_[Index(k)]; }

  void Leeren() { anzahl_ = 0; }
  // Appends a row; false (and nothing written) when the table is full.
  bool Anhaengen(const Zeile& z) {
    if (Voll()) return false;
    zeilen_[anzahl_++] = z;
    return true;
  }
  // Lowers the row count (the Moon reader drops incomplete nights at the end).
  void Kuerzen(int neueAnzahl) {
    if (neueAnzahl < 0 || neueAnzahl > anzahl_) [[unlikely]]
      Vertragsbruch("Tabelle::Kuerzen auf " + std::to_string(neueAnzahl) + " von " + std::to_string(anzahl_) +
                    " Zeilen");
    anzahl_ = neueAnzahl;
  }

 private:
  static std::size_t Index(int k) {
    if (k < 1 || k > Kapazitaet) [[unlikely]]
      Vertragsbruch("Tabellenzeile " + std::to_string(k) + " außerhalb 1.." + std::to_string(Kapazitaet));
    return static_cast<std::size_t>(k - 1);
  }

  std::array<Zeile, Kapazitaet> zeilen_{};
  int anzahl_ = 0;
};

}  // namespace velmora
