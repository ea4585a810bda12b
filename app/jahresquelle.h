// Jahresquelle: where the model finds the year file of a year, and what it tells the user when
// that file is missing or unreadable. Ordnerquelle looks in one folder (the headless renderer,
// the model's tests); Jahresablage is the window's lookup over the working and the data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

struct Jahresquelle {
  virtual ~Jahresquelle() = default;
  // The file to read for `jahr`; it need not exist (the reader then reports it missing).
  virtual std::filesystem::path Datei(int jahr) const = 0;
  // The message for a year whose file is missing or in a wrong format.
  virtual std::string FehltText(int jahr) const = 0;
};

// The year files of one folder; a missing one is reported with the year, the folder and how to
// make the file.
class Ordnerquelle final : public Jahresquelle {
 public:
  explicit Ordnerquelle(std::filesystem::path ordner) : ordner_(std::move(ordner)) {}
  std::filesystem::path Datei(int jahr) const override;
  std::string FehltText(int jahr) const override;

 private:
  std::filesystem::path ordner_;
};

// The window's year files, in the working folder (shipped and hand-made files; never written)
// and in the data folder, where the window makes the years of the set site. Without a site the
// working folder's _JJJJ.txt comes first; with one, the working folder's file only when it was
// made for the same settings, so that every year shows the site the user chose.
class Jahresablage final : public Jahresquelle {
 public:
  // Line 2 that a year made for the settings has, by year.
  using Einstellungszeile = std::function<std::string(int jahr)>;

  Jahresablage(std::filesystem::path arbeitsordner, std::filesystem::path datenordner);

  // The settings' site, as the line 2 of its years; an empty function: no site is set.
  void OrtEinstellen(Einstellungszeile zeile) { einstellungszeile_ = std::move(zeile); }

  std::filesystem::path Datei(int jahr) const override;
  // Names the year, both folders and the two ways out.
  std::string FehltText(int jahr) const override;

  const std::filesystem::path& Datenordner() const { return datenordner_; }
  // Where the window makes the file of `jahr`.
  std::filesystem::path Datendatei(int jahr) const;
  // True when either folder holds a file for `jahr`.
  bool Vorhanden(int jahr) const;
  // True when a site is set and neither the working folder nor the data folder holds a file of
  // `jahr` made for the settings (a missing, cut-short or other settings' file).
  bool MussErzeugtWerden(int jahr) const;

 private:
  std::filesystem::path arbeitsordner_;
  std::filesystem::path datenordner_;
  Einstellungszeile einstellungszeile_;
};

}  // namespace velmora
