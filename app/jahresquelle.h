// Jahresquelle: where the model finds the year file of a year, and what it tells the user when
// that file is missing or unreadable. Ordnerquelle looks in one folder (the headless renderer,
// the model's tests); Jahresablage is the window's lookup over the working and the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct Jahresquelle {
  virtual ~Jahresquelle() = default;
  // The file to read for `jahr`; it need not exist (the reader then reports it missing).
  virtual std::filesystem::path Datei(int jahr) const = 0;
  // The message for a year whose file is missing or in a wrong format.
  virtual std::string FehltText(int jahr) const = 0;
};

// The year files of one folder; a missing one is reported in the reader's words (kDateiFehlt).
class Ordnerquelle final : public Jahresquelle {
 public:
  explicit Ordnerquelle(std::filesystem::path ordner) : ordner_(std::move(ordner)) {}
  std::filesystem::path Datei(int jahr) const override;
  std::string FehltText(int jahr) const override;

 private:
  std::filesystem::path ordner_;
};

// The window's year files: the working folder's _JJJJ.txt first (shipped and hand-made files;
// never written), then the data folder's, where the window makes the years of the set site.
class Jahresablage final : public Jahresquelle {
 public:
  Jahresablage(std::filesystem::path arbeitsordner, std::filesystem::path datenordner);

  std::filesystem::path Datei(int jahr) const override;
  // Names the year, both folders and the two ways out.
  std::string FehltText(int jahr) const override;

  const std::filesystem::path& Datenordner() const { return datenordner_; }
  // Where the window makes the file of `jahr`.
  std::filesystem::path Datendatei(int jahr) const;
  // True when either folder holds a file for `jahr`.
  bool Vorhanden(int jahr) const;
  // True when the working folder holds a file for `jahr`: it wins over any site setting.
  bool ImArbeitsordner(int jahr) const;
  // True when the year has to be made for the settings whose line 2 is `einstellungszeile`: the
  // working folder has no file, and the data folder's is missing or was made for other settings.
  bool MussErzeugtWerden(int jahr, std::string_view einstellungszeile) const;

 private:
  std::filesystem::path arbeitsordner_;
  std::filesystem::path datenordner_;
};

}  // namespace velmora
