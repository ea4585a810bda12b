// What the own objects (the list's last entry) share: the name the user gave, the status text of
// their step, and rows computed at the year file's site rather than read, so the neighbouring
// years' files have none for them.
#pragma once

#include <string>

#include "app/objekte/objektart.h"

namespace velmora {

class Eigenes : public Objektart {
 public:
  explicit Eigenes(std::string name) : name_(std::move(name)) {}

  const Objektangabe& Angabe() const override;
  std::string Name() const override { return name_; }
  const char* Lesestatus() const override { return "Objektparameter werden berechnet."; }
  void ZeilenLesen(const Jahresgrundlage& jahr, Jahrestabellen& t, Fehlerliste& fehler) const override;
  bool MitNachbarjahren() const override { return false; }

 protected:
  // The rows of the year into `planet`, once the year file is valid.
  virtual void Berechnen(const Jahresgrundlage& jahr, PlanetTabelle& planet, Fehlerliste& fehler) const = 0;
  // The year file's site (import/kopfzeilen.h); a fault for the user when it cannot be read.
  static std::optional<velmora::Standort> OrtDerDatei(const Jahresgrundlage& jahr, Fehlerliste& fehler);
  // The days of the year.
  static int Tage(const Jahresgrundlage& jahr) {
    return static_cast<int>(jahr.Zeitraum.JahrEnde - jahr.Zeitraum.JahrAnfang) + 1;
  }

 private:
  std::string name_;
};

}  // namespace velmora
