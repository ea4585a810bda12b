#!/usr/bin/env python3
"""Writes examples/BAHNELEMENTE.TXT in the Minor Planet Center's one-line formats from the orbital
elements that Debian's kstars-data package carries (3.6.2: /usr/share/kstars/cometels.json.gz,
the MPC's comet elements of epoch 2022-08-24, and asteroids.dat, JPL's elements of the numbered
minor planets of epoch 2022-08-09). Every number is copied; only the mean daily motion of a minor
planet, which asteroids.dat leaves out, follows from its semimajor axis (Gauss' constant).

    apt-get download kstars-data && dpkg -x kstars-data_*.deb x
    python3 examples/bahnelemente.py x/usr/share/kstars > examples/BAHNELEMENTE.TXT
"""
import datetime
import gzip
import json
import sys

KOMETEN = ["2P/Encke", "12P/Pons-Brooks", "13P/Olbers", "29P/Schwassmann-Wachmann",
           "C/1995 O1 (Hale-Bopp)", "C/2017 K2 (PANSTARRS)", "C/2014 UN271 (Bernardinelli-Bernstein)",
           "C/2020 H3 (Wierzchos)"]
KLEINPLANETEN = ["Ceres", "Pallas", "Juno", "Vesta", "Hebe", "Flora"]
GAUSS_GRAD = 0.01720209895 * 180 / 3.141592653589793  # degrees per day at 1 AU


def setzen(zeile, von, text):
    """Places text at 1-based column `von`."""
    zeile[von - 1:von - 1 + len(text)] = list(text)


def komet(c):
    z = [" "] * 168
    if "Comet_num" in c:
        setzen(z, 1, "%04d" % c["Comet_num"])
    setzen(z, 5, c["Orbit_type"])
    if "Provisional_packed_desig" in c:
        setzen(z, 6, c["Provisional_packed_desig"])
    setzen(z, 15, "%04d %02d %07.4f" % (c["Year_of_perihelion"], c["Month_of_perihelion"],
                                         c["Day_of_perihelion"]))
    setzen(z, 31, "%9.6f" % c["Perihelion_dist"])
    setzen(z, 42, "%8.6f" % c["e"])
    setzen(z, 52, "%8.4f" % c["Peri"])
    setzen(z, 62, "%8.4f" % c["Node"])
    setzen(z, 72, "%8.4f" % c["i"])
    if "Epoch_year" in c:
        setzen(z, 82, "%04d%02d%02d" % (c["Epoch_year"], c["Epoch_month"], c["Epoch_day"]))
    setzen(z, 92, "%4.1f" % c["H"])
    setzen(z, 97, "%4.1f" % c["G"])
    setzen(z, 103, c["Designation_and_name"])
    setzen(z, 160, c["Ref"][:9])
    return "".join(z).rstrip()


def gepackt(datum):
    ziffern = "123456789ABCDEFGHIJKLMNOPQRSTUV"
    return ("IJK"[datum.year // 100 - 18] + "%02d" % (datum.year % 100) + ziffern[datum.month - 1] +
            ziffern[datum.day - 1])


def kleinplanet(r, felder):
    w = dict(zip(felder, r))
    nummer, name = w["full_name"].split()[:2]
    a = float(w["a"])
    epoche = datetime.date(1858, 11, 17) + datetime.timedelta(days=int(w["epoch_mjd"]))
    z = [" "] * 194
    setzen(z, 1, "%05d" % int(nummer))
    setzen(z, 9, "%5.2f" % float(w["H"]))
    setzen(z, 15, "%5.2f" % float(w["G"]))
    setzen(z, 21, gepackt(epoche))
    setzen(z, 27, "%9.5f" % float(w["ma"]))
    setzen(z, 38, "%9.5f" % float(w["w"]))
    setzen(z, 49, "%9.5f" % float(w["om"]))
    setzen(z, 60, "%9.5f" % float(w["i"]))
    setzen(z, 71, "%9.7f" % float(w["e"]))
    setzen(z, 81, "%11.8f" % (GAUSS_GRAD / a ** 1.5))
    setzen(z, 93, "%11.7f" % a)
    setzen(z, 108, w["orbit_id"][:9])
    setzen(z, 167, "(%s) %s" % (nummer, name))
    return "".join(z).rstrip()


def main(ordner):
    kometen = {c["Designation_and_name"]: c for c in json.load(gzip.open(ordner + "/cometels.json.gz"))}
    planeten = json.load(open(ordner + "/asteroids.dat"))
    nach_name = {r[0].split()[1]: r for r in planeten["data"]}
    for name in KLEINPLANETEN:
        print(kleinplanet(nach_name[name], planeten["fields"]))
    for name in KOMETEN:
        print(komet(kometen[name]))


main(sys.argv[1])
