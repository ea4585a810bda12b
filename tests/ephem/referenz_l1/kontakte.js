// Reference contact times of Jupiter's four great satellites, computed with Astronomy Engine
// (its JupiterMoons: the L1.2 theory of Lainey, Duriez and Vienne; planets by VSOP87), for two
// sites and two years. The contact geometry is written here on its own: the satellite's centre
// meets the limb of Jupiter's flattened disc as seen from the Earth (transit D, occultation B)
// or from the Sun (shadow transit S, eclipse V); an occultation and an eclipse of one satellite
// that overlap are one event, BV or VB by the kind of its begin and of its end.
//
//   cd tests/ephem/referenz_l1 && npm install && node kontakte.js > ../referenz_l1.h
"use strict";
const A = require("astronomy-engine");

const ORTE = [
  { name: "Berlin", breite: 52.52, laenge: 13.4, hoehe: 34, jahr: 2027 },
  { name: "Zürich", breite: 47.3769, laenge: 8.5417, hoehe: 408, jahr: 2028 },
];
const MONDE = ["io", "europa", "ganymede", "callisto"];
const LICHTZEIT = 1 / A.C_AUDAY;  // days per AU
const KM_PRO_AE = A.KM_PER_AU;
const RADIUS_AE = A.JUPITER_EQUATORIAL_RADIUS_KM / KM_PRO_AE;
// The disc's width over its height: Astronomy Engine's radii are the IAU 2015 ones (71 492 and
// 66 854 km), as in the program.
const ABPLATTUNG = A.JUPITER_EQUATORIAL_RADIUS_KM / A.JUPITER_POLAR_RADIUS_KM;
const SCHRITT = 2 / 1440;  // days; shorter than any event
const J2000 = 2451545.0;

const skalar = (a, b) => a.x * b.x + a.y * b.y + a.z * b.z;
const mal = (a, s) => ({ x: a.x * s, y: a.y * s, z: a.z * s });
const minus = (a, b) => ({ x: a.x - b.x, y: a.y - b.y, z: a.z - b.z });
const kreuz = (a, b) => ({ x: a.y * b.z - a.z * b.y, y: a.z * b.x - a.x * b.z, z: a.x * b.y - a.y * b.x });
const betrag = (a) => Math.sqrt(skalar(a, a));

// The satellite's centre seen against Jupiter's disc in the direction `sicht` (observer to
// Jupiter, AU): distance from the disc's centre in units of its limb, and whether it is nearer.
function aufDerScheibe(sat, sicht, pol) {
  const d = betrag(sicht);
  const z = mal(sicht, 1 / d);
  const nord = minus(pol, mal(z, skalar(pol, z)));
  const y = mal(nord, 1 / betrag(nord));
  const x = kreuz(z, y);
  const tiefe = skalar(sat, z);
  const w = d / (d + tiefe) / RADIUS_AE;  // angles in units of Jupiter's equatorial radius
  const sx = skalar(sat, x) * w, sy = skalar(sat, y) * w * ABPLATTUNG;
  return { abstand: Math.sqrt(sx * sx + sy * sy) - 1, davor: tiefe < 0 };
}

// Both views of moon m at UT jd: the satellite where it was when the light that reaches the
// Earth at jd left it; Jupiter from the Sun at the moment the light left Jupiter.
function ansichten(jd, m) {
  const t = A.MakeTime(jd - J2000);
  const geo = A.GeoVector(A.Body.Jupiter, t, false);
  const tau = betrag(geo) * LICHTZEIT;
  const pol = A.RotationAxis(A.Body.Jupiter, t.AddDays(-tau)).north;
  let sat = A.JupiterMoons(t.AddDays(-tau))[MONDE[m]];
  const z = mal(geo, 1 / betrag(geo));
  sat = A.JupiterMoons(t.AddDays(-tau - skalar(sat, z) * LICHTZEIT))[MONDE[m]];
  const helio = A.HelioVector(A.Body.Jupiter, t.AddDays(-tau));
  return [aufDerScheibe(sat, geo, pol), aufDerScheibe(sat, helio, pol)];
}

function nullstelle(f, a, b) {
  let fa = f(a);
  for (let i = 0; i < 40 && b - a > 0.01 / 86400; ++i) {
    const c = (a + b) / 2, fc = f(c);
    if (Math.sign(fc) === Math.sign(fa)) { a = c; fa = fc; } else b = c;
  }
  return (a + b) / 2;
}

// Every event of moon m in view v (0 Earth, 1 Sun) that begins in [von, bis).
function ereignisse(m, v, von, bis) {
  const f = (jd) => ansichten(jd, m)[v].abstand;
  const liste = [];
  let beginn = null;
  let t0 = von - 0.5, f0 = f(t0);
  for (let t1 = t0 + SCHRITT; t1 < bis + 0.5; t1 += SCHRITT) {
    const f1 = f(t1);
    if (f0 >= 0 && f1 < 0) beginn = nullstelle(f, t0, t1);
    if (f0 < 0 && f1 >= 0 && beginn !== null) {
      const ende = nullstelle(f, t0, t1);
      if (beginn >= von && beginn < bis) {
        const davor = ansichten((beginn + ende) / 2, m)[v].davor;
        liste.push({ mond: m + 1, art: v === 0 ? (davor ? "D" : "B") : (davor ? "S" : "V"), beginn, ende });
      }
      beginn = null;
    }
    t0 = t1; f0 = f1;
  }
  return liste;
}

function verbinden(liste) {
  liste.sort((a, b) => a.beginn - b.beginn);
  const ergebnis = [];
  const offen = {};  // the latest hidden event of each moon
  for (const e of liste) {
    const verborgen = e.art === "B" || e.art === "V";
    const p = offen[e.mond];
    if (verborgen && p && e.beginn <= p.ende) {
      const letzte = e.ende > p.ende ? e.art : p.art[p.art.length - 1];
      p.art = p.art[0] === letzte ? p.art[0] : p.art[0] + letzte;
      p.ende = Math.max(p.ende, e.ende);
      continue;
    }
    ergebnis.push(e);
    if (verborgen) offen[e.mond] = e;
  }
  return ergebnis;
}

function hoehe(body, jd, beobachter) {
  const t = A.MakeTime(jd - J2000);
  const aeq = A.Equator(body, t, beobachter, true, true);
  return A.Horizon(t, beobachter, aeq.ra, aeq.dec, null).altitude;
}

// Jupiter above the horizon in a sky darker than civil twilight at one contact: "sicher" with
// a margin of half a degree on both, "knapp" within it.
function sichtbarkeit(e, beobachter) {
  let stufe = 0;
  for (const t of [e.beginn, e.ende]) {
    const sonne = hoehe(A.Body.Sun, t, beobachter), jupiter = hoehe(A.Body.Jupiter, t, beobachter);
    if (sonne < -6.5 && jupiter > -34 / 60 + 0.5) return 2;
    if (sonne < -5.5 && jupiter > -34 / 60 - 0.5) stufe = 1;
  }
  return stufe;
}

const jdVonMez = (jahr) => {
  const t = A.MakeTime(new Date(Date.UTC(jahr, 0, 1, 0, 0, 0) - 3600 * 1000));
  return t.ut + J2000;
};

const zeilen = [];
ORTE.forEach((ort, o) => {
  const von = jdVonMez(ort.jahr), bis = jdVonMez(ort.jahr + 1);
  const beobachter = new A.Observer(ort.breite, ort.laenge, ort.hoehe);
  let alle = [];
  for (let m = 0; m < 4; ++m) for (let v = 0; v < 2; ++v) alle = alle.concat(ereignisse(m, v, von, bis));
  for (const e of verbinden(alle)) {
    const stufe = sichtbarkeit(e, beobachter);
    if (stufe > 0) zeilen.push(`    {${o}, ${e.mond}, "${e.art}", ${e.beginn.toFixed(6)}, ${e.ende.toFixed(6)}, ${stufe === 2}},`);
  }
});

process.stdout.write(`// Contacts of Jupiter's moons (UT Julian dates) by Astronomy Engine 2.1.19,
// written by tests/ephem/referenz_l1/kontakte.js: every event that begins in the year of its
// site (MEZ dates) with Jupiter up in a dark sky at one contact; Sicher when that holds with half
// a degree to spare, so that the program must list it too.
#pragma once

namespace velmora::ephem {

struct L1Ort {
  const char* Name;
  double Breite, Laenge, Hoehe;
  int Jahr;
};

inline constexpr L1Ort kL1Orte[] = {
${ORTE.map((o) => `    {"${o.name}", ${o.breite}, ${o.laenge}, ${o.hoehe}, ${o.jahr}},`).join("\n")}
};

struct L1Kontakt {
  int Ort;  // index into kL1Orte
  int Mond;
  const char* Art;
  double Beginn, Ende;
  bool Sicher;
};

inline constexpr L1Kontakt kL1Kontakte[] = {
${zeilen.join("\n")}
};

}  // namespace velmora::ephem
`);
