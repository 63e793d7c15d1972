#!/usr/bin/python3
"""The reference table of sub-satellite longitudes for the catalogue tests.

Propagates every element set of geo_elements.3le with full SGP4 (the sgp4
package, WGS-72 constants as the elements are fitted with) to its epoch and
to 1 ... 7 days after it, turns the TEME position into the sub-satellite
longitude with the IAU 1982 GMST (sgp4's gstime, UT1 = UTC: the model that
defines TEME, and the one the library takes from ERFA, eraGmst82), and
writes one line per object and day.

Made with (Debian's python3-sgp4 2.15):
    /usr/bin/python3 tests/data/sgp4_longitudes.py > tests/data/sgp4_longitudes.csv

Checked against an independent propagator and sidereal time, python3-ephem's
sub-satellite longitude (it does not read Alpha-5 numbers, so that object is
left out of the check); the worst difference was 0.0007 degrees:
    /usr/bin/python3 tests/data/sgp4_longitudes.py --check-with-ephem
"""
import math
import os
import sys

from sgp4.api import Satrec, WGS72
from sgp4.propagation import gstime

HERE = os.path.dirname(os.path.abspath(__file__))


def element_sets(path):
    lines = [line.rstrip("\r\n") for line in open(path) if line.strip()]
    for i in range(0, len(lines), 3):
        yield lines[i].strip(), lines[i + 1], lines[i + 2]


def main():
    out = sys.stdout
    out.write("# made by tests/data/sgp4_longitudes.py from geo_elements.3le\n")
    out.write("name,days_after_epoch,utc_posix_seconds,longitude_east\n")
    for name, line1, line2 in element_sets(os.path.join(HERE, "geo_elements.3le")):
        satellite = Satrec.twoline2rv(line1, line2, WGS72)
        for days in range(0, 8):
            jd, fraction = satellite.jdsatepoch, satellite.jdsatepochF + days
            error, position, _ = satellite.sgp4(jd, fraction)
            if error != 0:
                raise SystemExit("%s: SGP4 error %d" % (name, error))
            gmst = gstime(jd + fraction)
            longitude = math.degrees(math.atan2(position[1], position[0]) - gmst)
            longitude = (longitude + 180.0) % 360.0 - 180.0
            posix = ((jd - 2440587.5) + fraction) * 86400.0
            out.write("%s,%d,%.3f,%.5f\n" % (name, days, posix, longitude))


def check_with_ephem():
    import csv
    import ephem

    satellites = {}
    for name, line1, line2 in element_sets(os.path.join(HERE, "geo_elements.3le")):
        if line1[2].isdigit():
            satellites[name] = ephem.readtle(name, line1, line2)
    table = open(os.path.join(HERE, "sgp4_longitudes.csv"))
    worst = 0.0
    for row in csv.DictReader(line for line in table if not line.startswith("#")):
        satellite = satellites.get(row["name"])
        if satellite is None:
            continue
        satellite.compute(ephem.Date("1970/1/1") + float(row["utc_posix_seconds"]) / 86400.0)
        difference = math.degrees(satellite.sublong) - float(row["longitude_east"])
        worst = max(worst, abs((difference + 180.0) % 360.0 - 180.0))
    print("worst difference from ephem: %.4f degrees" % worst)


if __name__ == "__main__":
    if sys.argv[1:] == ["--check-with-ephem"]:
        check_with_ephem()
    else:
        main()
