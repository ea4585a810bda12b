#!/usr/bin/python3
"""Reference values for the small bodies (comets and minor planets from orbital elements), from
Debian's python3-ephem (PyEphem) fed the elements of examples/BAHNELEMENTE.TXT.

Run once by hand with
    /usr/bin/python3 make_kleinkoerper_reference.py ../../examples/BAHNELEMENTE.TXT \
        > referenz_kleinkoerper.h
the tests only read the table it prints.

Conventions as in make_reference.py: rise and set of the centre at -0:34 without an atmosphere
model (pressure 0), topocentric; the first event of each kind on the MEZ date (UT + 1 h); the
day's values at 0:00 MEZ seen from the Earth's centre. Minor planets take PyEphem's H, G model,
comets its g, k model (m = g + 5 log delta + 2.5 k log r) with the comet format's H and G
(in XEphem's lines: the field "gH,G" of an ellipse, the fields "H,G" of a parabola or hyperbola).
"""

import math
import sys

import ephem

JD_OFFSET = 2415020.0  # ephem dates are Dublin Julian Days
BERLIN = (52.52, 13.40, 34)
# body, year, month, day: one of each orbit kind, a high-inclination comet and a day on which
# Hale-Bopp stays above Berlin's horizon (no rise, no set).
DAYS = [
    ("(1) Ceres", 2026, 1, 15), ("(1) Ceres", 2026, 10, 1),
    ("(4) Vesta", 2026, 6, 20),
    ("2P/Encke", 2027, 1, 20), ("2P/Encke", 2027, 3, 10),
    ("C/2020 H3 (Wierzchos)", 2026, 3, 1),
    ("C/2017 K2 (PANSTARRS)", 2022, 7, 14), ("C/2017 K2 (PANSTARRS)", 2022, 12, 20),
    ("C/1995 O1 (Hale-Bopp)", 1997, 4, 1), ("C/2014 UN271 (Bernardinelli-Bernstein)", 2027, 9, 5),
]


def jd(d):
    return float(d) + JD_OFFSET


def date_text(jd_tt):
    """An XEphem date m/d.dddd/y of a Julian Date (elements are taken as they stand)."""
    y, m, d = ephem.Date(jd_tt - JD_OFFSET).triple()
    return "%d/%.8f/%d" % (m, d, y)


def column(line, a, b):
    return line[a - 1:b].strip()


def read_elements(path):
    bodies = {}
    for line in open(path):
        line = line.rstrip("\n")
        if column(line, 15, 18).isdigit():  # comet
            name = column(line, 103, 158)
            y, mo, d = int(column(line, 15, 18)), int(column(line, 20, 21)), float(column(line, 23, 29))
            t = ephem.julian_date(ephem.Date((y, mo, 1))) + d - 1
            q, e = float(column(line, 31, 39)), float(column(line, 42, 49))
            w, node, inc = (float(column(line, a, a + 7)) for a in (52, 62, 72))
            h, g = float(column(line, 92, 95)), float(column(line, 97, 100))
            if e < 1:
                a = q / (1 - e)
                db = "%s,e,%r,%r,%r,%r,%r,%r,0,%s,2000,g%r,%r" % (
                    name, inc, node, w, a, 0.9856076686 / a ** 1.5, e, date_text(t), h, g)
            elif e == 1:
                db = "%s,p,%s,%r,%r,%r,%r,2000,%r,%r" % (name, date_text(t), inc, w, q, node, h, g)
            else:
                db = "%s,h,%s,%r,%r,%r,%r,%r,2000,%r,%r" % (name, date_text(t), inc, node, w, e, q, h, g)
        else:  # minor planet
            name = column(line, 167, 194)
            packed = column(line, 21, 25)
            digits = "123456789ABCDEFGHIJKLMNOPQRSTUV"
            year = {"I": 1800, "J": 1900, "K": 2000}[packed[0]] + int(packed[1:3])
            epoch = ephem.julian_date(ephem.Date((year, digits.index(packed[3]) + 1,
                                                  digits.index(packed[4]) + 1)))
            h, g = float(column(line, 9, 13)), float(column(line, 15, 19))
            m, w, node, inc = (float(column(line, a, a + 8)) for a in (27, 38, 49, 60))
            e, n, a = float(column(line, 71, 79)), float(column(line, 81, 91)), float(column(line, 93, 103))
            db = "%s,e,%r,%r,%r,%r,%r,%r,%r,%s,2000,H%r,%r" % (
                name, inc, node, w, a, n, e, m, date_text(epoch), h, g)
        bodies[name] = db
    return bodies


def first_event(obs, body, start, end, kind):
    obs.horizon = "-0:34"
    obs.date = start
    try:
        if kind == "rise":
            t = obs.next_rising(body, use_center=True)
        elif kind == "set":
            t = obs.next_setting(body, use_center=True)
        else:
            t = obs.next_transit(body)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    return jd(t) if t < end else None


def rows(bodies):
    out = []
    for name, y, m, d in DAYS:
        body = ephem.readdb(bodies[name])
        obs = ephem.Observer()
        obs.lat, obs.lon, obs.elevation, obs.pressure = str(BERLIN[0]), str(BERLIN[1]), BERLIN[2], 0
        start = ephem.Date((y, m, d)) - ephem.hour
        times = [first_event(obs, body, start, start + 1, k) for k in ("rise", "transit", "set")]
        body.compute(start)  # geocentric, apparent place of date
        out.append('  {"%s", {%d, %d, %d}, {%s}, %.8f, %.8f, %.3f, %.4f, %.8f},' % (
            name, d, m, y, ", ".join("%.6f" % t if t else "kKein" for t in times),
            math.degrees(body.ra), math.degrees(body.dec), body.mag, math.degrees(body.elong),
            body.earth_distance))
    return out


def main():
    bodies = read_elements(sys.argv[1])
    print("// Generated by make_kleinkoerper_reference.py from python3-ephem %s; do not edit."
          % ephem.__version__)
    print("// Times are JD (UT); kKein: no such event on that MEZ date. Places: apparent right")
    print("// ascension and declination of date in degrees, geocentric, at 0:00 MEZ.")
    print("#pragma once\n\n#include \"tests/ephem/referenz.h\"\n")
    print("namespace velmora::ephem::referenz {\n")
    print("inline const Kleinkoerperzeile kKleinkoerper[] = {")
    print("\n".join(rows(bodies)))
    print("};\n\n}  // namespace velmora::ephem::referenz")


# The other reference scripts import read_elements from here without making this table.
if __name__ == "__main__":
    main()
