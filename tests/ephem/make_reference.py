#!/usr/bin/python3
"""Reference values for the velmora-ephem tests, from Debian's python3-ephem (PyEphem).

Run once by hand with `/usr/bin/python3 make_reference.py > referenzwerte.h`; the tests only read
the table it prints and never need python3-ephem.

Conventions, to match what velmora-ephem computes:
- rise and set of the Sun: centre at -0:50; of the planets: centre at -0:34; of the Moon: upper
  limb at -0:34, topocentric; twilights: centre at -6, -12, -18 degrees; no atmosphere model
  (pressure 0), the refraction being in those altitudes.
- the first event of each kind on the MEZ date (UT + 1 h), or none.
- the day's values at 0:00 MEZ, seen from the Earth's centre.
- Jupiter's satellites: PyEphem gives their positions (from the Bureau des Longitudes theory);
  the contacts are found here with Jupiter's flattened disc and, for the shadows, the cylinder
  behind Jupiter away from the Sun, both applied to those positions.
"""

import math

import ephem

SITES = [  # name, latitude, longitude, height
    ("Berlin", 52.52, 13.40, 34),
    ("Tromsoe", 69.65, 18.96, 0),
    ("Santiago", -33.45, -70.67, 520),
]
DAYS = [  # site, year, month, day; Berlin has no moonrise on 7 February 2026
    (0, 2026, 1, 15), (0, 2026, 2, 7), (0, 2026, 4, 10), (0, 2026, 7, 20), (0, 2026, 10, 25),
    (1, 2026, 6, 21), (1, 2026, 12, 21),
    (2, 2026, 3, 5), (2, 2026, 8, 30),
]
VALUE_DATES = [(2026, 1, 10), (2026, 3, 1), (2026, 5, 20), (2026, 8, 12), (2026, 11, 3),
               (2017, 6, 15)]
MOON_SPANS = [("2026/1/10", 4), ("2026/10/25", 4)]

BODIES = ["Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune",
          "Pluto"]
JD_OFFSET = 2415020.0  # ephem dates are Dublin Julian Days


def jd(d):
    return float(d) + JD_OFFSET


def first_event(obs, body, start, end, kind, horizon, use_center):
    obs.horizon = horizon
    obs.date = start
    try:
        if kind == "rise":
            t = obs.next_rising(body, use_center=use_center)
        elif kind == "set":
            t = obs.next_setting(body, use_center=use_center)
        else:
            t = obs.next_transit(body)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    return jd(t) if t < end else None


def horizon_rows():
    rows = []
    for site, y, m, d in DAYS:
        name, lat, lon, height = SITES[site]
        obs = ephem.Observer()
        obs.lat, obs.lon, obs.elevation, obs.pressure = str(lat), str(lon), height, 0
        start = ephem.Date((y, m, d)) - ephem.hour
        end = start + 1
        for i, b in enumerate(BODIES):
            body = getattr(ephem, b)()
            if b == "Sun":
                events = [first_event(obs, body, start, end, k, h, True)
                          for h in ("-0:50", "-6", "-12", "-18") for k in ("rise", "set")]
            elif b == "Moon":
                events = [first_event(obs, body, start, end, k, "-0:34", False)
                          for k in ("rise", "set")]
            else:
                events = [first_event(obs, body, start, end, "rise", "-0:34", True),
                          first_event(obs, body, start, end, "transit", "0", True),
                          first_event(obs, body, start, end, "set", "-0:34", True)]
            times = ["%.6f" % t if t else "kKein" for t in events]
            lines = [", ".join(times[j:j + 4]) for j in range(0, len(times), 4)]
            rows.append("  {%d, {%d, %d, %d}, Koerper::%s,\n   {%s}}," % (
                site, d, m, y, GERMAN[i], ",\n    ".join(lines)))
    return rows


GERMAN = ["Sonne", "Mond", "Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun",
          "Pluto"]


def value_rows():
    rows = []
    for y, m, d in VALUE_DATES:
        t = ephem.Date((y, m, d)) - ephem.hour
        for i, b in enumerate(BODIES[1:], start=1):
            body = getattr(ephem, b)()
            body.compute(t)
            distance = body.earth_distance * (ephem.meters_per_au / 1000 if b == "Moon" else 1)
            rows.append("  {{%d, %d, %d}, Koerper::%s, %.2f, %.3f, %.3f, %.4f, %.6f}," % (
                d, m, y, GERMAN[i], body.mag, body.size, math.degrees(body.elong),
                body.phase / 100, distance))
    return rows


# --- Jupiter's satellites ---------------------------------------------------------------------
POLE = (math.radians(268.05), math.radians(64.50))  # Jupiter's north pole, J2000
JUPITER_EQUATOR_KM, JUPITER_POLE_KM = 71492, 66854  # radii at 1 bar, IAU WGCCRE report 2015


def vec(ra, dec, r=1.0):
    return (r * math.cos(dec) * math.cos(ra), r * math.cos(dec) * math.sin(ra), r * math.sin(dec))


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def comb(*terms):
    return tuple(sum(s * v[i] for s, v in terms) for i in range(3))


def unit(a):
    return comb((1 / math.sqrt(dot(a, a)), a))


def on_disc(offset, sight):
    """Whether an offset from Jupiter's centre (Jupiter radii) covers the flattened disc seen
    along `sight`, and whether it lies beyond Jupiter."""
    along = dot(offset, sight)
    across = comb((1, offset), (-along, sight))
    pole = vec(*POLE)
    pole = unit(comb((1, pole), (-dot(pole, sight), sight)))
    y = dot(across, pole)
    x2 = max(dot(across, across) - y * y, 0)
    return x2 + (JUPITER_EQUATOR_KM / JUPITER_POLE_KM * y) ** 2 < 1, along > 0


def moon_state(date):
    jup, sun = ephem.Jupiter(), ephem.Sun()
    jup.compute(date)
    sun.compute(date)
    g = vec(jup.a_ra, jup.a_dec, jup.earth_distance)
    h = comb((1, g), (-1, vec(sun.a_ra, sun.a_dec, sun.earth_distance)))
    from_earth, from_sun = unit(g), unit(h)
    east = (-math.sin(jup.a_ra), math.cos(jup.a_ra), 0.0)
    north = (-math.sin(jup.a_dec) * math.cos(jup.a_ra), -math.sin(jup.a_dec) * math.sin(jup.a_ra),
             math.cos(jup.a_dec))
    state = []
    for name in ("Io", "Europa", "Ganymede", "Callisto"):
        m = getattr(ephem, name)()
        m.compute(date)  # x east, y south, z toward the Earth, in Jupiter radii
        offset = comb((m.x, east), (-m.y, north), (-m.z, from_earth))
        disc, behind = on_disc(offset, from_earth)
        shadow, beyond = on_disc(offset, from_sun)
        state.append((disc and not behind, disc and behind, shadow and not beyond,
                      shadow and beyond))
    return state


def moon_rows():
    rows = []
    step = 2 * ephem.minute
    for first, days in MOON_SPANS:
        t = ephem.Date(first)
        before, begun = moon_state(t), {}
        while t < ephem.Date(first) + days:
            now = moon_state(t + step)
            for k in range(4):
                for j, kind in enumerate("DBSV"):
                    if before[k][j] == now[k][j]:
                        continue
                    a, b = t, t + step
                    while b - a > ephem.second:
                        mid = (a + b) / 2
                        if moon_state(mid)[k][j] == before[k][j]:
                            a = mid
                        else:
                            b = mid
                    if now[k][j]:
                        begun[(k, j)] = (a + b) / 2
                    elif (k, j) in begun:
                        rows.append("  {%d, '%s', %.6f, %.6f}," % (
                            k + 1, kind, jd(begun.pop((k, j))), jd((a + b) / 2)))
            before = now
            t += step
    return rows


def main():
    print("// Generated by make_reference.py from python3-ephem %s; do not edit." % ephem.__version__)
    print("// Times are JD (UT); kKein: no such event on that MEZ date.")
    print("#pragma once\n\n#include \"tests/ephem/referenz.h\"\n")
    print("namespace velmora::ephem::referenz {\n")
    print("inline const Standort kOrte[] = {")
    for name, lat, lon, height in SITES:
        print("  {%.2f, %.2f, %d, \"%s\"}," % (lat, lon, height, name))
    print("};\n\ninline const Horizontzeile kHorizont[] = {")
    print("\n".join(horizon_rows()))
    print("};\n\ninline const Wertezeile kWerte[] = {")
    print("\n".join(value_rows()))
    print("};\n\ninline const Mondkontakt kMondkontakte[] = {")
    print("\n".join(moon_rows()))
    print("};\n\n}  // namespace velmora::ephem::referenz")


if __name__ == "__main__":
    main()
