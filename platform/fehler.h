// Fehler: what went wrong, as the German text the user reads. It is the one error type of the
// program: an operation that can fail returns an Ergebnis (its value, or the Fehler), and a
// reader that reports a fault and goes on appends it to a Fehlerliste. Exceptions are caught
// where a library throws them and become a Fehler there.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

// What a caller must tell apart from other faults: a cancel is the user's own choice, reported
// with no error and nothing left behind. Every other fault is only shown.
enum class Fehlerart { Allgemein, Abgebrochen };

struct Fehler {
  std::string Meldung;  // German, complete: names the file or option and what is wrong
  Fehlerart Art = Fehlerart::Allgemein;

  // The work was cancelled at the user's request.
  static Fehler Abbruch() { return {"Abgebrochen.", Fehlerart::Abgebrochen}; }
};

using Fehlerliste = std::vector<Fehler>;

// The value of an operation that succeeded, or its Fehler.
template <class T = void>
class [[nodiscard]] Ergebnis {
 public:
  Ergebnis(T wert) : inhalt_(std::in_place_index<0>, std::move(wert)) {}
  Ergebnis(Fehler fehler) : inhalt_(std::in_place_index<1>, std::move(fehler)) {}

  bool Ok() const { return inhalt_.index() == 0; }
  explicit operator bool() const { return Ok(); }
  // The value; only when Ok().
  T& operator*() { return std::get<0>(inhalt_); }
  const T& operator*() const { return std::get<0>(inhalt_); }
  T* operator->() { return &std::get<0>(inhalt_); }
  const T* operator->() const { return &std::get<0>(inhalt_); }
  // The Fehler; only when !Ok().
  const Fehler& Grund() const { return std::get<1>(inhalt_); }
  const std::string& Meldung() const { return Grund().Meldung; }
  bool Abgebrochen() const { return !Ok() && Grund().Art == Fehlerart::Abgebrochen; }

 private:
  std::variant<T, Fehler> inhalt_;
};

// Success without a value (the default), or the Fehler.
template <>
class [[nodiscard]] Ergebnis<void> {
 public:
  Ergebnis() = default;
  Ergebnis(Fehler fehler) : fehler_(std::move(fehler)) {}

  bool Ok() const { return !fehler_; }
  explicit operator bool() const { return Ok(); }
  const Fehler& Grund() const { return *fehler_; }
  const std::string& Meldung() const { return fehler_->Meldung; }
  bool Abgebrochen() const { return !Ok() && fehler_->Art == Fehlerart::Abgebrochen; }

 private:
  std::optional<Fehler> fehler_;
};

}  // namespace velmora
