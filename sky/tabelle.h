// Tabelle: a fixed-capacity table of rows indexed from 1 with a separate row count. Every index
// is checked against the capacity, and rows are only added while there is room, so no bad year
// file can make the program write or read outside a table.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace velmora {

template <class Zeile, int Kapazitaet>
class Tabelle {
 public:
  static constexpr int kKapazitaet = Kapazitaet;

  int Anzahl() const { return anzahl_; }
  bool Leer() const { return anzahl_ == 0; }
  bool Voll() const { return anzahl_ == Kapazitaet; }

  // Rows 1..Kapazitaet may be addressed (the sun table keeps a copy after its last row);
  // any other index throws std::out_of_range.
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
    if (neueAnzahl < 0 || neueAnzahl > anzahl_) throw std::out_of_range("Tabelle::Kuerzen");
    anzahl_ = neueAnzahl;
  }

 private:
  static std::size_t Index(int k) {
    if (k < 1 || k > Kapazitaet)
      throw std::out_of_range("Tabellenzeile " + std::to_string(k) + " außerhalb 1.." +
                              std::to_string(Kapazitaet));
    return static_cast<std::size_t>(k - 1);
  }

  std::array<Zeile, Kapazitaet> zeilen_{};
  int anzahl_ = 0;
};

}  // namespace velmora
