// Reference eclipses and lunar occultations for four sites and two years, computed with
// Astronomy Engine 2.1.19 (its own VSOP87 and lunar theory). Solar eclipses: its global search
// (greatest eclipse, kind) and its local circumstances (contacts, maximum, obscuration, the
// Sun's refracted altitude), which it gives only when the Sun's centre is up at the first or
// the last contact. Lunar eclipses: its search for the list, kinds and maxima; the contacts and
// magnitudes are worked out here on its positions with Danjon's shadow (the Earth's equatorial
// radius enlarged by 1/85), since its own shadow is that of a 6459 km Earth. Occultations: the
// topocentric apparent places of the Moon and of the target's centre (the stars with proper
// motion to the middle of the year), contacts where their distance equals the Moon's apparent
// radius.
//
//   cd tests/ephem/referenz_finsternisse && npm install && node finsternisse.js > ../referenz_finsternisse.h
"use strict";
const A = require("astronomy-engine");

const ORTE = [
  { name: "Berlin", breite: 52.52, laenge: 13.4, hoehe: 34 },
  { name: "Burgos", breite: 42.3439, laenge: -3.6969, hoehe: 860 },  // total 12 August 2026
  { name: "Cádiz", breite: 36.5271, laenge: -6.2886, hoehe: 10 },    // total 2 August 2027
  { name: "Accra", breite: 5.6037, laenge: -0.187, hoehe: 60 },      // annular 6 February 2027
];
const JAHRE = [2026, 2027];
const J2000 = 2451545.0;
const KM_PRO_AE = A.KM_PER_AU;
const MONDRADIUS_KM = 1737.4;
const SONNENRADIUS_KM = 695700;
const ERDE_MIT_LUFT_KM = 6378.14 * (1 + 1 / 85);
const MINUTE = 1 / 1440;
const PLANETEN = ["Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"];
const NAMEN = { Mercury: "Merkur", Venus: "Venus", Mars: "Mars", Jupiter: "Jupiter",
                Saturn: "Saturn", Uranus: "Uranus", Neptune: "Neptun" };
// Hipparcos (van Leeuwen 2007): RA and Dec J2000 in degrees, proper motion in mas a year
// (μα·cos δ, μδ).
const STERNE = [
  ["Aldebaran", 68.98016279, 16.50930235, 63.45, -188.94],
  ["Regulus", 152.09296244, 11.96720878, -248.73, 5.59],
  ["Spica", 201.29824736, -11.16131949, -42.35, -30.67],
  ["Antares", 247.35191542, -26.43200261, -12.11, -23.30],
  ["Plejaden", 56.87115240, 24.10513618, 19.34, -43.67],
];

const zeit = (jd) => A.MakeTime(jd - J2000);
const jdVon = (t) => t.ut + J2000;
const skalar = (a, b) => a.x * b.x + a.y * b.y + a.z * b.z;
const betrag = (a) => Math.sqrt(skalar(a, a));
const winkel = (a, b) => Math.atan2(betrag({ x: a.y * b.z - a.z * b.y, y: a.z * b.x - a.x * b.z,
                                             z: a.x * b.y - a.y * b.x }), skalar(a, b));
const grad = 180 / Math.PI;

// JD UT of 1 January 0:00 MEZ.
const jahresbeginn = (jahr) => Date.UTC(jahr, 0, 1) / 86400000 + 2440587.5 - 1 / 24;

function nullstelle(f, a, b) {
  let fa = f(a);
  for (let i = 0; i < 40; ++i) {
    const m = (a + b) / 2, fm = f(m);
    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else b = m;
  }
  return (a + b) / 2;
}

// Sign changes of f over [a, b] in steps of `schritt`: [{t, steigend}].
function wechsel(f, a, b, schritt) {
  const r = [];
  let t0 = a, f0 = f(a);
  while (t0 < b) {
    const t1 = Math.min(t0 + schritt, b), f1 = f(t1);
    if ((f0 < 0) !== (f1 < 0)) r.push({ t: nullstelle(f, t0, t1), steigend: f0 < 0 });
    t0 = t1; f0 = f1;
  }
  return r;
}

// Topocentric apparent place of a body as a vector in AU (true equator of date).
function topo(body, jd, beob) {
  const e = A.Equator(body, zeit(jd), beob, true, true);
  return e.vec;
}

// The refracted altitude in degrees of a topocentric equatorial place.
function hoehe(jd, beob, vec, refraktion) {
  const e = A.EquatorFromVector(vec);
  return A.Horizon(zeit(jd), beob, e.ra, e.dec, refraktion).altitude;
}

// The Moon's upper limb above the horizon (34′ of refraction), degrees.
function mondOberrand(jd, beob) {
  const m = topo(A.Body.Moon, jd, beob);
  return hoehe(jd, beob, m, null) + Math.asin(MONDRADIUS_KM / KM_PRO_AE / betrag(m)) * grad + 34 / 60;
}

// Lunar shadow geometry, km: the Moon's centre from the axis and the radii there.
function schatten(jd) {
  const t = zeit(jd);
  const s = A.GeoVector(A.Body.Sun, t, true), m = A.GeoMoon(t);
  const ds = betrag(s);
  const achse = { x: -s.x / ds, y: -s.y / ds, z: -s.z / ds };
  const weit = skalar(m, achse);
  const quer = { x: m.x - achse.x * weit, y: m.y - achse.y * weit, z: m.z - achse.z * weit };
  const r = ERDE_MIT_LUFT_KM / KM_PRO_AE, rs = SONNENRADIUS_KM / KM_PRO_AE;
  return { abstand: betrag(quer) * KM_PRO_AE, kern: (r - weit * (rs - r) / ds) * KM_PRO_AE,
           halb: (r + weit * (rs + r) / ds) * KM_PRO_AE };
}

function mondfinsternisse(von, bis) {
  const liste = [];
  for (let e = A.SearchLunarEclipse(zeit(von - 1)); jdVon(e.peak) < bis; e = A.NextLunarEclipse(e.peak)) {
    const max = jdVon(e.peak);
    if (max < von) continue;
    const kontakte = (g) => {
      const f = (t) => { const s = schatten(t); return s.abstand - g(s); };
      if (f(max) >= 0) return [0, 0];
      return [nullstelle(f, max - 0.25, max), nullstelle(f, max + 0.25, max)];
    };
    const s = schatten(max);
    liste.push({ art: ["penumbral", "partial", "total"].indexOf(e.kind), max,
                 p: kontakte((x) => x.halb + MONDRADIUS_KM), u: kontakte((x) => x.kern + MONDRADIUS_KM),
                 t: kontakte((x) => x.kern - MONDRADIUS_KM),
                 groesse: (s.kern + MONDRADIUS_KM - s.abstand) / (2 * MONDRADIUS_KM) });
  }
  return liste;
}

function sonnenfinsternisse(von, bis, beob) {
  const globale = [];
  for (let e = A.SearchGlobalSolarEclipse(zeit(von - 1)); jdVon(e.peak) < bis; e = A.NextGlobalSolarEclipse(e.peak))
    if (jdVon(e.peak) >= von) globale.push(e);
  const oertliche = [];
  for (let e = A.SearchLocalSolarEclipse(zeit(von - 1), beob); jdVon(e.peak.time) < bis + 1;
       e = A.NextLocalSolarEclipse(e.peak.time, beob))
    oertliche.push(e);
  return globale.map((g) => {
    const o = oertliche.find((x) => Math.abs(jdVon(x.peak.time) - jdVon(g.peak)) < 0.5);
    return {
      art: ["partial", "annular", "total"].indexOf(g.kind), groesste: jdVon(g.peak),
      ort: o && { art: ["partial", "annular", "total"].indexOf(o.kind), beginn: jdVon(o.partial_begin.time),
                  max: jdVon(o.peak.time), ende: jdVon(o.partial_end.time),
                  c2: o.total_begin ? jdVon(o.total_begin.time) : 0, c3: o.total_end ? jdVon(o.total_end.time) : 0,
                  bedeckung: o.obscuration, hoehe: o.peak.altitude },
    };
  });
}

function bedeckungen(von, bis, beob, jahr) {
  const mitte = (von + bis) / 2, jahreSeit2000 = (mitte - J2000) / 365.25;
  const ziele = PLANETEN.map((p) => ({ name: NAMEN[p], body: A.Body[p] }));
  STERNE.forEach(([name, ra, de, mra, mde], i) => {
    const dec = de + mde / 3.6e6 * jahreSeit2000;
    const rek = ra + mra / 3.6e6 * jahreSeit2000 / Math.cos(dec / grad);
    const body = A.Body["Star" + (i + 1)];
    A.DefineStar(body, rek / 15, dec, 1000);
    ziele.push({ name, body });
  });
  const liste = [];
  for (const z of ziele) {
    const f = (t) => {
      const m = topo(A.Body.Moon, t, beob);
      return winkel(m, topo(z.body, t, beob)) - Math.asin(MONDRADIUS_KM / KM_PRO_AE / betrag(m));
    };
    // Hourly the Moon moves 0.6° at most; near the target each minute.
    for (let t = von - 0.25; t < bis + 0.25; t += 1 / 24) {
      if (f(t) > 1.5 / grad) continue;
      const stunde = wechsel(f, t, t + 1 / 24, MINUTE);
      for (const w of stunde) {
        if (w.steigend) continue;
        const austritt = wechsel(f, w.t, w.t + 0.25, MINUTE).find((x) => x.steigend);
        if (w.t >= von && w.t < bis)
          liste.push({ name: z.name, ein: w.t, aus: austritt.t,
                       hEin: mondOberrand(w.t, beob), hAus: mondOberrand(austritt.t, beob) });
      }
    }
  }
  return liste.sort((a, b) => a.ein - b.ein);
}

function main() {
  const zeilen = [];
  const p = (s) => zeilen.push(s);
  const f6 = (x) => x.toFixed(6);
  p("// Eclipses and lunar occultations (UT Julian dates) by Astronomy Engine 2.1.19, written by");
  p("// tests/ephem/referenz_finsternisse/finsternisse.js; see there how each value is found.");
  p("#pragma once");
  p("");
  p("namespace velmora::ephem {");
  p("");
  p("struct FinsternisOrt {");
  p("  const char* Name;");
  p("  double Breite, Laenge, Hoehe;");
  p("};");
  p("");
  p("inline constexpr FinsternisOrt kFinsternisOrte[] = {");
  for (const o of ORTE) p(`    {"${o.name}", ${o.breite}, ${o.laenge}, ${o.hoehe}},`);
  p("};");
  p("");
  p("// Art: 0 partial, 1 annular, 2 total. Oertlich: Astronomy Engine gives the site's");
  p("// circumstances (the Sun's centre up at the first or the last contact); C2, C3 zero when the");
  p("// site sees no central phase. Hoehe: the Sun's refracted altitude at the maximum, degrees.");
  p("struct RefSonnenfinsternis {");
  p("  int Ort, Jahr, Art;");
  p("  double Groesste;");
  p("  bool Oertlich;");
  p("  int OrtArt;");
  p("  double Beginn, Maximum, Ende, C2, C3, Bedeckung, Hoehe;");
  p("};");
  p("");
  p("inline constexpr RefSonnenfinsternis kRefSonnenfinsternisse[] = {");
  ORTE.forEach((o, i) => {
    const beob = new A.Observer(o.breite, o.laenge, o.hoehe);
    for (const jahr of JAHRE)
      for (const s of sonnenfinsternisse(jahresbeginn(jahr), jahresbeginn(jahr + 1), beob)) {
        const l = s.ort;
        p(`    {${i}, ${jahr}, ${s.art}, ${f6(s.groesste)}, ${!!l}, ${l ? l.art : 0}, ` +
          (l ? `${f6(l.beginn)}, ${f6(l.max)}, ${f6(l.ende)}, ${f6(l.c2)}, ${f6(l.c3)}, ${l.bedeckung.toFixed(4)}, ${l.hoehe.toFixed(2)}}`
             : "0, 0, 0, 0, 0, 0, 0},"));
        if (l) zeilen[zeilen.length - 1] += ",";
      }
  });
  p("};");
  p("");
  p("// Art: 0 penumbral, 1 partial, 2 total. Contacts zero where there are none; Groesse: the");
  p("// umbral magnitude at the maximum.");
  p("struct RefMondfinsternis {");
  p("  int Jahr, Art;");
  p("  double Maximum, P1, P4, U1, U4, U2, U3, Groesse;");
  p("};");
  p("");
  p("inline constexpr RefMondfinsternis kRefMondfinsternisse[] = {");
  for (const jahr of JAHRE)
    for (const m of mondfinsternisse(jahresbeginn(jahr), jahresbeginn(jahr + 1)))
      p(`    {${jahr}, ${m.art}, ${f6(m.max)}, ${f6(m.p[0])}, ${f6(m.p[1])}, ${f6(m.u[0])}, ${f6(m.u[1])}, ` +
        `${f6(m.t[0])}, ${f6(m.t[1])}, ${m.groesse.toFixed(4)}},`);
  p("};");
  p("");
  p("// Every occultation of the year at the site, seen or not: HoeheEin and HoeheAus are the");
  p("// Moon's upper limb above the horizon (with 34′ of refraction) at the contacts, degrees.");
  p("struct RefBedeckung {");
  p("  int Ort, Jahr;");
  p("  const char* Ziel;");
  p("  double Eintritt, Austritt, HoeheEin, HoeheAus;");
  p("};");
  p("");
  p("inline constexpr RefBedeckung kRefBedeckungen[] = {");
  ORTE.forEach((o, i) => {
    const beob = new A.Observer(o.breite, o.laenge, o.hoehe);
    for (const jahr of JAHRE)
      for (const b of bedeckungen(jahresbeginn(jahr), jahresbeginn(jahr + 1), beob, jahr))
        p(`    {${i}, ${jahr}, "${b.name}", ${f6(b.ein)}, ${f6(b.aus)}, ${b.hEin.toFixed(2)}, ${b.hAus.toFixed(2)}},`);
  });
  p("};");
  p("");
  p("}  // namespace velmora::ephem");
  console.log(zeilen.join("\n"));
}

main();
