#include "app/planetenmodell.h"

#include "app/ereignisliste.h"

#include <algorithm>

#include "app/ereignisliste.h"
#include "app/mondnaechte.h"
#include "app/objekte/auswahl.h"
#include "app/zeichenschritte.h"
#include "charts/werte/achsenanpassung.h"
#include "import/kopfzeilen.h"
#include "import/leser.h"

namespace velmora {

const char* ZeitskalaText(Zeitskala zeitskala) {
  switch (zeitskala) {
    case Zeitskala::Mez: return "MEZ";
    case Zeitskala::Ut: return "UT";
    case Zeitskala::MezMesz: break;
  }
  return "MEZ/MESZ";
}

Planetenmodell::Planetenmodell(Oberflaeche& ui, const Schrift& schrift,
                               std::shared_ptr<const Jahresquelle> quelle)
    : ui_(ui), schrift_(schrift), quelle_(std::move(quelle)),
      auswahl_(AuswahlVonNummer(kErsteNummer)), diagramme_(std::make_unique<Diagramme>(schrift)) {
  ZeitraumSetzen();
}

Planetenmodell::Planetenmodell(Oberflaeche& ui, const Schrift& schrift,
                               std::filesystem::path verzeichnis)
    : Planetenmodell(ui, schrift, std::make_shared<Ordnerquelle>(std::move(verzeichnis))) {}

std::filesystem::path Planetenmodell::Datei() const { return quelle_->Datei(jahr_); }

void Planetenmodell::ObjektSetzen(velmora::Objekt objekt) {
  if (Auswahl a = AuswahlVon(objekt)) auswahl_ = std::move(a);
  else if (eigenes_) auswahl_ = eigenes_;
}

void Planetenmodell::EigenesSetzen(Auswahl eigenes) { auswahl_ = eigenes_ = std::move(eigenes); }

void Planetenmodell::MonatSetzen(int monat) { monat_ = std::clamp(monat, 0, 12); }

void Planetenmodell::ZeitskalaSetzen(velmora::Zeitskala zeitskala) { zeitskala_ = zeitskala; }

void Planetenmodell::BedingungenSetzen(Beobachtungsbedingungen bedingungen) {
  bedingungen_ = std::move(bedingungen);
}

void Planetenmodell::Starten(int jahr, std::optional<Fehler> nichtErzeugt) {
  ui_.Status("Programm wird initialisiert.");
  jahr_ = std::clamp(jahr, kErstesJahr, kLetztesJahr);
  ZeitraumSetzen();
  Einlesen(true, nichtErzeugt);
  SichtbarZeichnen();
  WerteZeichnen();
  gestartet_ = true;
  ui_.WartenAusblenden();
  Bereit();
}

void Planetenmodell::JahrWaehlen(int jahr, std::optional<Fehler> nichtErzeugt) {
  if (jahr == jahr_ || jahr < kErstesJahr || jahr > kLetztesJahr) return;
  ui_.Status("Anderes Jahr wurde ausgewählt.");
  jahr_ = jahr;
  Neuberechnung(true, nichtErzeugt);
}

// The year is unchanged, but its file may now be another one, so twilight and Moon are read again
// as well.
void Planetenmodell::OrtGewechselt(std::optional<Fehler> nichtErzeugt) {
  ui_.Status("Anderer Beobachtungsort wurde ausgewählt.");
  Neuberechnung(true, nichtErzeugt);
}

void Planetenmodell::ObjektWaehlen(velmora::Objekt objekt) {
  Auswahl a = AuswahlVon(objekt);
  Waehlen(a ? std::move(a) : eigenes_);  // the own object's entry
}

void Planetenmodell::Waehlen(Auswahl auswahl) {
  if (!auswahl) return;
  auswahl_ = std::move(auswahl);
  ui_.Status("Neues Objekt wurde ausgewählt.");
  Neuberechnung(false);
}

void Planetenmodell::EigenesObjektUebernehmen(const std::string& name, std::optional<Sternort> ort) {
  if (name.empty()) return;
  eigenes_ = EigenesObjekt(name, ort);
  Waehlen(eigenes_);
}

void Planetenmodell::KleinkoerperUebernehmen(Bahnelemente bahn) {
  eigenes_ = KleinkoerperObjekt(std::move(bahn));
  Waehlen(eigenes_);
}

void Planetenmodell::MonatWaehlen(int monat) {
  if (monat < 0 || monat > 12) return;
  monat_ = monat;
  ui_.Status("Anderer Monatsbereich wurde ausgewählt.");
  Neuzeichnung();
}

void Planetenmodell::ZeitskalaWeiter() {
  // Steps through the values 0, 1 and 2; from 2, (2 + 1) % 3 leads back to 0.
  zeitskala_ = static_cast<velmora::Zeitskala>((static_cast<int>(zeitskala_) + 1) % 3);
  ui_.Status("Andere Zeitskala wurde ausgewählt.");
  Neuzeichnung();
}

void Planetenmodell::BedingungenWaehlen(Beobachtungsbedingungen bedingungen) {
  bedingungen_ = std::move(bedingungen);
  ui_.Status("Andere Beobachtungsbedingungen wurden gewählt.");
  BeobachtungRechnen();
  Neuzeichnung();
}

void Planetenmodell::AchsenWaehlen(bool angepasst) {
  achsenAngepasst_ = angepasst;
  ui_.Status("Andere Achsen wurden gewählt.");
  AchsenRechnen();
  Neuzeichnung(true);
}

void Planetenmodell::AchsenRechnen() {
  achsen_.reset();
  if (achsenAngepasst_) achsen_ = werte::AchsenAnpassen(AktuelleLage());
}

void Planetenmodell::BeobachtungRechnen() {
  beobachtung_.reset();
  if (bedingungen_.Vorgabe()) return;
  if (!beobachtungsjahr_) {
    // A year file without a site: its chart stays as it was, as for a file without sun rows.
    if (!standort_) return;
    beobachtungsjahr_ = std::make_unique<Beobachtungsjahr>(*auswahl_, *standort_, tabellen_.Sonne, zeitraum_);
  }
  beobachtung_.emplace();
  beobachtung_->ErsteNacht = zeitraum_.JahrAnfang;
  for (std::size_t k = 0; k < beobachtungsjahr_->Kurven(); ++k)
    beobachtung_->Kurven.push_back(Nachtzeitenliste(beobachtungsjahr_->Naechte(k, bedingungen_)));
}

void Planetenmodell::Neuberechnung(bool mitSonneUndMond, const std::optional<Fehler>& nichtErzeugt) {
  ZeitraumSetzen();
  ui_.Status(kStatusLoeschen);
  DiagrammeLoeschen([](Diagramm) { return true; });
  ui_.JetztNeuzeichnen();
  Einlesen(mitSonneUndMond, nichtErzeugt);
  SichtbarZeichnen();
  WerteZeichnen();
  Bereit();
}

void Planetenmodell::Neuzeichnung(bool werte) {
  ZeitraumSetzen();
  ui_.Status(kStatusLoeschen);
  DiagrammeLoeschen(werte ? JahresDiagramm : NachtDiagramm);
  ui_.JetztNeuzeichnen();
  if (werte) WerteZeichnen();
  else SichtbarZeichnen();
  Bereit();
}

void Planetenmodell::SichtbarZeichnen() {
  SchritteZeichnen(auswahl_->SichtbarSchritte(AktuelleLage()), *diagramme_, true);
}

void Planetenmodell::WerteZeichnen(bool status) {
  SchritteZeichnen(auswahl_->WertSchritte(MarkenVon(*auswahl_, Jahresereignisse())), *diagramme_, status);
}

void Planetenmodell::JahresereignisseSetzen(std::shared_ptr<const velmora::Jahresereignisse> ereignisse) {
  // Enough for going back and forth between neighbouring years; a year is some 30 kB.
  constexpr std::size_t kJahreImVorrat = 4;
  if (!ereignisse) return;
  std::erase_if(wahre_, [&](const auto& w) { return w->JahrAnfang == ereignisse->JahrAnfang; });
  wahre_.push_back(ereignisse);
  if (wahre_.size() > kJahreImVorrat) wahre_.erase(wahre_.begin());
  if (!gestartet_ || ereignisse->JahrAnfang != zeitraum_.JahrAnfang ||
      auswahl_->Ephemeridenkoerper().empty())
    return;
  // Silently: it comes between the user's sequences, whose status it leaves as it is.
  DiagrammeLoeschen(JahresDiagramm);
  WerteZeichnen(false);
}

std::shared_ptr<const velmora::Jahresereignisse> Planetenmodell::Jahresereignisse() const {
  for (const auto& w : wahre_)
    if (w->JahrAnfang == zeitraum_.JahrAnfang) return w;
  return nullptr;
}

std::optional<Ablesung> Planetenmodell::Ablesen(Diagramm diagramm, int x, int y) const {
  const Lage lage = AktuelleLage();
  auto a = velmora::Ablesen(diagramm, x, y, lage, grs_);
  // On the visibility chart also where the object stands at the pointer's moment (not beside
  // a mark of Jupiter's, which names its own moment).
  if (a && !a->Marke && diagramm == Diagramm::Sichtbarkeit && standort_)
    if (const auto t = AugenblickAm(x, y, lage))
      if (const auto ort = auswahl_->OrtAm(*t, *standort_)) a->Werte += "  " + HoeheUndAzimut(*ort, *t, *standort_);
  return a;
}

Lage Planetenmodell::AktuelleLage() const {
  Lage lage = LageVon(*auswahl_, tabellen_, zeitraum_, zeitskala_, jahr_);
  lage.Beobachtung = beobachtung_ ? &*beobachtung_ : nullptr;
  lage.Achsen = achsen_ ? &*achsen_ : nullptr;
  return lage;
}

void Planetenmodell::DiagrammeLoeschen(bool (*welche)(Diagramm)) {
  // One drawn once it is looked at is cleared then.
  for (const Diagramm d : kAlleDiagramme)
    if (welche(d) && !ErstBeimAnsehen(d)) diagramme_->Loeschen(d);
}

const velmora::Bitmap& Planetenmodell::Bitmap(Diagramm diagramm) const {
  // Drawing a chart that waited is no change of the model's state: the picture follows from it.
  bool& offen = offen_[static_cast<std::size_t>(diagramm)];
  if (offen) {
    offen = false;
    diagramme_->Loeschen(diagramm);
    DiagrammZeichnen(diagramm, diagramme_->LeinwandVon(diagramm));
  }
  return diagramme_->Bild(diagramm);
}

void Planetenmodell::SchritteZeichnen(const std::vector<Zeichenschritt>& schritte, Diagramme& ziel,
                                      bool status) {
  const Lage lage = AktuelleLage();
  for (const Zeichenschritt& s : schritte) {
    if (ErstBeimAnsehen(s.Ziel)) offen_[static_cast<std::size_t>(s.Ziel)] = true;
    else Schritt(s.Status, [&] { s.Zeichne(ziel.LeinwandVon(s.Ziel), lage); }, status && !s.Still);
  }
}

void Planetenmodell::DiagrammZeichnen(Diagramm diagramm, Zeichenflaeche& flaeche) const {
  const Lage lage = AktuelleLage();
  const auto laufen = [&](const std::vector<Zeichenschritt>& schritte) {
    for (const Zeichenschritt& s : schritte)
      if (s.Ziel == diagramm) Schritt(s.Status, [&] { s.Zeichne(flaeche, lage); }, false);
  };
  if (NachtDiagramm(diagramm)) laufen(auswahl_->SichtbarSchritte(lage));
  else laufen(auswahl_->WertSchritte(MarkenVon(*auswahl_, Jahresereignisse())));
}

std::unique_ptr<Diagramme> Planetenmodell::Gezeichnet(const Schrift& glyphen, int massstab) {
  auto diagramme = std::make_unique<Diagramme>(schrift_, glyphen, massstab);
  for (int c = 0; c < kAnzahlDiagramme; ++c) {
    const auto d = static_cast<Diagramm>(c);
    DiagrammZeichnen(d, diagramme->LeinwandVon(d));
  }
  return diagramme;
}

void Planetenmodell::Einlesen(bool mitSonneUndMond, const std::optional<Fehler>& nichtErzeugt) {
  // The year file's text is given back before a neighbour's is read into the same memory.
  const bool gueltig = JahresdateiLesen(mitSonneUndMond, nichtErzeugt);
  // The neighbouring years' edge rows for the events at the turn of the year: silently, as
  // their files are not the year's, and without them nothing is missing but those events.
  Schritt(
      "Nachbarjahre werden gelesen.",
      [&] {
        if (gueltig) randjahre_.Fuellen(*quelle_, jahr_, *auswahl_, ort_, tabellen_);
        else tabellen_.Vorjahr = tabellen_.Folgejahr = {};
      },
      false);
  // A new year, object or site: its nights are sampled anew once they are asked for.
  beobachtungsjahr_.reset();
  BeobachtungRechnen();
  AchsenRechnen();
}

bool Planetenmodell::JahresdateiLesen(bool mitSonneUndMond, const std::optional<Fehler>& nichtErzeugt) {
  const Jahresdatei datei(Datei());  // read once for every reader of this step
  // A fault of the whole file, such as rows of another year, reaches every reader in the same
  // words: the user is told once per reading.
  std::vector<std::string> gemeldet;
  if (mitSonneUndMond) {
    Schritt("Dämmerung wird aus Datenfile gelesen.", [&] {
      Fehlerliste m;
      LiesDaemmerung(datei, tabellen_.Sonne, ort_, m);
      grs_ = GrsDerDatei(datei);
      if (auto standort = StandortDerDatei(datei)) standort_ = std::move(*standort);
      else standort_.reset();
      // The reader knows one file; the lookup knows where it looked and what the user can do,
      // and a failed attempt to make the file knows why it is missing.
      if (!datei.Gueltig()) m = {nichtErzeugt ? *nichtErzeugt : Fehler{quelle_->FehltText(jahr_)}};
      Melden(m, gemeldet);
    });
    Schritt("Mondparameter werden aus Datenfile gelesen.", [&] {
      Fehlerliste m;
      LiesMond(datei, tabellen_.Mond, m);
      if (const auto ort = StandortDerDatei(datei)) ImmerObenErgaenzen(tabellen_.Mond, *ort);
      Melden(m, gemeldet);
    });
  }
  Schritt(auswahl_->Lesestatus(), [&] {
    Fehlerliste m;
    auswahl_->ZeilenLesen({datei, zeitraum_}, tabellen_, m);
    Melden(m, gemeldet);
  });
  return datei.Gueltig();
}

void Planetenmodell::ZeitraumSetzen() { zeitraum_ = velmora::ZeitraumSetzen(monat_, jahr_); }

void Planetenmodell::Bereit() { ui_.Status("Bereit."); }

template <class F>
void Planetenmodell::Schritt(const char* status, F schritt, bool zeigen) const {
  if (zeigen) ui_.Status(status);
  schritt();
}

// Messages are compared by their text. `gemeldet` lives for one reading, so the same fault is
// shown again at the next.
void Planetenmodell::Melden(const Fehlerliste& fehler, std::vector<std::string>& gemeldet) {
  for (const Fehler& f : fehler) {
    if (std::find(gemeldet.begin(), gemeldet.end(), f.Meldung) != gemeldet.end()) continue;
    gemeldet.push_back(f.Meldung);
    ui_.Meldung(f.Meldung, false);
  }
}

}  // namespace velmora
