// Reference moments of the sky's events of 2026 and 2027 (UT Julian dates), computed with
// Astronomy Engine: the seasons and the Earth's perihelion and aphelion, the Moon's phases,
// perigees and apogees, the planets' conjunctions with the Sun and oppositions, the greatest
// elongations, Venus' greatest brilliancy, the conjunctions of the Moon with the planets and the
// bright stars and of two planets less than 5° apart (with their separations), and the meteor
// maxima. Conjunctions of every kind, oppositions and the phases are the moments at which the
// geocentric apparent ecliptic longitudes of date meet (or stand 90°, 180° apart), found here
// by one search of their own; Astronomy Engine's SearchRelativeLongitude compares heliocentric
// longitudes, which is not the almanac's definition.
//
//   cd tests/ephem/referenz_himmel && npm install && node himmel.js > ../referenz_himmel.h
"use strict";
const A = require("astronomy-engine");

const J2000 = 2451545.0;
const JAHRE = [2026, 2027];
const RAND = 2;  // days around the year that the table covers as well
const PLANETEN = ["Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto"];
const KOERPER = {
  Sonne: A.Body.Sun, Mond: A.Body.Moon, Merkur: A.Body.Mercury, Venus: A.Body.Venus,
  Mars: A.Body.Mars, Jupiter: A.Body.Jupiter, Saturn: A.Body.Saturn, Uranus: A.Body.Uranus,
  Neptun: A.Body.Neptune, Pluto: A.Body.Pluto,
};
// Hipparcos places (J2000, degrees) with proper motion (mas a year); distance in light years.
const STERNE = [
  ["Aldebaran", 68.98016279, 16.50930235, 63.45, -188.94, 65],
  ["Regulus", 152.09296244, 11.96720878, -248.73, 5.59, 79],
  ["Spica", 201.29824736, -11.16131949, -42.35, -30.67, 250],
  ["Antares", 247.35191542, -26.43200261, -12.11, -23.3, 550],
  ["Plejaden", 56.8711524, 24.10513618, 19.34, -43.67, 440],
];
const STERN_KOERPER = [A.Body.Star1, A.Body.Star2, A.Body.Star3, A.Body.Star4, A.Body.Star5];
const STROEME = [
  ["Quadrantiden", 283.15], ["Lyriden", 32.32], ["Eta-Aquariiden", 45.5],
  ["Südliche Delta-Aquariiden", 127.0], ["Perseiden", 140.0], ["Orioniden", 208.0],
  ["Leoniden", 235.27], ["Geminiden", 262.2], ["Ursiden", 270.7],
];

const zeit = (jd) => A.MakeTime(jd - J2000);
const jd = (t) => t.ut + J2000;
const wickeln = (w) => ((((w + 180) % 360) + 360) % 360) - 180;

function geo(name, t) {
  if (name === "Mond") return A.GeoMoon(t);
  const b = KOERPER[name] ?? STERN_KOERPER[STERNE.findIndex((s) => s[0] === name)];
  return A.GeoVector(b, t, true);
}
const laenge = (name, t) => A.SphereFromVector(A.RotateVector(A.Rotation_EQJ_ECT(t), geo(name, t))).lon;

// Every moment in [von, bis] at which f (degrees, wrapped) passes zero, scanning in steps.
function durchgaenge(f, von, bis, schritt) {
  const aus = [];
  let a = von, fa = wickeln(f(zeit(a)));
  for (let b = von + schritt; a < bis; b += schritt) {
    const fb = wickeln(f(zeit(b)));
    if ((fa < 0) !== (fb < 0) && Math.abs(fa - fb) < 180) {
      const v = fa < 0 ? 1 : -1;  // the search wants an ascending crossing
      const t = A.Search((x) => v * wickeln(f(x)), zeit(a), zeit(b), { dt_tolerance_seconds: 0.1 });
      aus.push({ t: jd(t), steigend: fa < 0 });
    }
    a = b; fa = fb;
  }
  return aus;
}

// Minima of g in [von, bis]: the changes of sign of its slope, scanning in steps.
function minima(g, von, bis, schritt) {
  const h = 1e-3;
  const s = (x) => g(x.AddDays(h)) - g(x.AddDays(-h));
  const aus = [];
  let a = von, sa = s(zeit(a));
  for (let b = von + schritt; a < bis; b += schritt) {
    const sb = s(zeit(b));
    if (sa < 0 && sb >= 0) aus.push(jd(A.Search(s, zeit(a), zeit(b), { dt_tolerance_seconds: 1 })));
    a = b; sa = sb;
  }
  return aus;
}

const zeilen = [];
const neu = (jahr, ereignis, t, abstand = -1) => zeilen.push({ jahr, ereignis, t, abstand });

for (const jahr of JAHRE) {
  const von = jd(A.MakeTime(new Date(Date.UTC(jahr, 0, 1)))) - 1 / 24 - RAND;
  const bis = jd(A.MakeTime(new Date(Date.UTC(jahr + 1, 0, 1)))) - 1 / 24 + RAND;
  const drin = (t) => t >= von && t < bis;

  for (const j of [jahr - 1, jahr, jahr + 1]) {
    const s = A.Seasons(j);
    [["Frühlingsanfang", s.mar_equinox], ["Sommeranfang", s.jun_solstice],
     ["Herbstanfang", s.sep_equinox], ["Winteranfang", s.dec_solstice]].forEach(([n, t]) => {
      if (drin(jd(t))) neu(jahr, n, jd(t));
    });
  }
  for (let a = A.SearchPlanetApsis(A.Body.Earth, zeit(von - 200)); jd(a.time) < bis;
       a = A.NextPlanetApsis(A.Body.Earth, a))
    if (drin(jd(a.time))) neu(jahr, a.kind === 0 ? "Erde im Perihel" : "Erde im Aphel", jd(a.time));

  ["Neumond", "Erstes Viertel", "Vollmond", "Letztes Viertel"].forEach((n, i) => {
    for (let t = A.SearchMoonPhase(90 * i, zeit(von), 40); t && jd(t) < bis;
         t = A.SearchMoonPhase(90 * i, t.AddDays(1), 40))
      neu(jahr, "Erdmond: " + n, jd(t));
  });
  for (let a = A.SearchLunarApsis(zeit(von)); jd(a.time) < bis; a = A.NextLunarApsis(a))
    neu(jahr, a.kind === 0 ? "Erdmond: Erdnähe" : "Erdmond: Erdferne", jd(a.time));

  for (const p of PLANETEN) {
    const innen = p === "Merkur" || p === "Venus";
    const elong = (t) => laenge(p, t) - laenge("Sonne", t);
    for (const d of durchgaenge(elong, von, bis, 1))
      neu(jahr, p + ": " + (!innen ? "Konjunktion" : d.steigend ? "Obere Konjunktion" : "Untere Konjunktion"), d.t);
    if (!innen)
      for (const d of durchgaenge((t) => elong(t) - 180, von, bis, 1)) neu(jahr, p + ": Opposition", d.t);
    if (innen)
      for (let e = A.SearchMaxElongation(KOERPER[p], zeit(von - 60)); jd(e.time) < bis;
           e = A.SearchMaxElongation(KOERPER[p], e.time.AddDays(1)))
        if (drin(jd(e.time)))
          neu(jahr, p + (e.visibility === "evening" ? ": Größte östliche Elongation" : ": Größte westliche Elongation"),
              jd(e.time));
    for (const t of minima((x) => A.Vector.prototype.Length.call(geo(p, x)), von, bis, 2))
      neu(jahr, p + ": Erdnähe", t);
  }
  for (let i = A.SearchPeakMagnitude(A.Body.Venus, zeit(von - 200)); jd(i.time) < bis;
       i = A.SearchPeakMagnitude(A.Body.Venus, i.time.AddDays(10)))
    if (drin(jd(i.time))) neu(jahr, "Venus: Größte Helligkeit", jd(i.time));

  // The stars at the year's middle: their proper motion moves them by well under 1″ a year.
  const jahre = (von + 183 - J2000) / 365.25;
  STERNE.forEach(([, ra, de, pmra, pmde, ly], i) => {
    const d = de + (pmde / 3.6e6) * jahre;
    const r = ra + (pmra / 3.6e6) * jahre / Math.cos((d * Math.PI) / 180);
    A.DefineStar(STERN_KOERPER[i], r / 15, d, ly);
  });
  const paar = (a, b, nurNahe) => {
    for (const d of durchgaenge((t) => laenge(a, t) - laenge(b, t), von, bis, a === "Mond" ? 0.25 : 1)) {
      const t = zeit(d.t);
      const abstand = A.AngleBetween(geo(a, t), geo(b, t));
      if (!nurNahe || abstand < 5) neu(jahr, `Konjunktion ${a} – ${b}`, d.t, abstand);
    }
  };
  const sieben = PLANETEN.slice(0, 7);
  for (const p of sieben) paar("Mond", p, false);
  for (const [s] of STERNE) paar("Mond", s, false);
  for (let i = 0; i < 7; ++i) for (let j = i + 1; j < 7; ++j) paar(sieben[i], sieben[j], true);

  const sonneJ2000 = (t) => A.SphereFromVector(A.RotateVector(A.Rotation_EQJ_ECL(), geo("Sonne", t))).lon;
  for (const [n, l] of STROEME)
    for (const d of durchgaenge((t) => sonneJ2000(t) - l, von, bis, 5)) neu(jahr, "Meteorstrom " + n, d.t);
}

zeilen.sort((a, b) => a.jahr - b.jahr || a.t - b.t);
const aus = [
  "// The sky's events of 2026 and 2027 (UT Julian dates) by Astronomy Engine 2.1.19, written by",
  "// tests/ephem/referenz_himmel/himmel.js: every event of the MEZ year and of two days on either",
  "// side; Abstand is a conjunction's separation in degrees (else −1).",
  "#pragma once",
  "",
  "namespace velmora::ephem {",
  "",
  "struct HimmelsReferenz {",
  "  int Jahr;",
  "  const char* Ereignis;",
  "  double Ut;",
  "  double Abstand;",
  "};",
  "",
  "inline constexpr HimmelsReferenz kHimmelsReferenz[] = {",
  ...zeilen.map((z) => `    {${z.jahr}, "${z.ereignis}", ${z.t.toFixed(6)}, ${z.abstand.toFixed(3)}},`),
  "};",
  "",
  "}  // namespace velmora::ephem",
];
console.log(aus.join("\n"));
