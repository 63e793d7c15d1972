#!/usr/bin/python3
"""Reference table of sun outages for the outage search's tests.

Made once, independently of the program: the Sun's apparent topocentric
altitude and azimuth come from PyEphem (Debian's python3-ephem, the libastro
library, no ERFA), without refraction; the satellite's direction comes from
the WGS-84 geodetic-to-Earth-centred formulas written out below. The search
is a plain scan: it steps through time no faster than the Sun can close the
gap to the outage radius (the Sun moves at most 0.26 degrees a minute
against a fixed direction), at least 5 s at a time, and bisects each
boundary to a hundredth of a second; the peak is a golden-section search
between start and end.

The table was made with:

    /usr/bin/python3 tests/data/outages_reference.py > tests/data/outages_reference.csv
"""

import datetime
import math
import sys

import ephem

# case, latitude, longitude (East), height m, satellite longitude (East),
# beamwidth degrees, first day, last day.
CASES = [
    ("kentucky-1.5", 38.0, -85.5, 0.0, -101.0, 1.5, "2027-01-01", "2027-12-31"),
    ("kentucky-0.6", 38.0, -85.5, 0.0, -101.0, 0.6, "2027-01-01", "2027-12-31"),
    ("kentucky-winter", 38.0, -85.5, 0.0, -101.0, 1.5, "2026-09-01", "2027-04-30"),
    ("sydney", -33.87, 151.21, 50.0, 156.0, 1.0, "2027-01-01", "2027-12-31"),
    ("sao-paulo", -23.55, -46.63, 760.0, -61.0, 2.0, "2027-01-01", "2027-12-31"),
    ("nairobi", -1.29, 36.82, 1795.0, 36.0, 0.8, "2027-01-01", "2027-12-31"),
    ("london", 51.5, -0.13, 30.0, 28.2, 1.5, "2027-01-01", "2027-12-31"),
    ("svalbard", 78.22, 15.65, 10.0, 10.0, 3.0, "2027-01-01", "2027-12-31"),
]

SUN_RADIUS = 0.267
GEOSTATIONARY_RADIUS = 42164170.0
WGS84_A = 6378137.0
WGS84_F = 1 / 298.257223563
MAX_RATE = 0.26 / 60  # degrees a second
MIN_STEP = 5.0
TOLERANCE = 0.01
EPHEM_UNIX_EPOCH = 25567.5  # 1970-01-01T00:00Z as an ephem date (days from 1899-12-31 12:00)


def unit_from_az_el(az, el):
    """East, north, up components of a direction given in radians."""
    return (math.sin(az) * math.cos(el), math.cos(az) * math.cos(el), math.sin(el))


def angle(a, b):
    cross = (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
    return math.atan2(math.sqrt(sum(c * c for c in cross)), sum(x * y for x, y in zip(a, b)))


def satellite_direction(lat, lon, height, sat_lon):
    """East-north-up unit vector from the site to the satellite."""
    phi, lam = math.radians(lat), math.radians(lon)
    e2 = WGS84_F * (2 - WGS84_F)
    n = WGS84_A / math.sqrt(1 - e2 * math.sin(phi) ** 2)
    site = ((n + height) * math.cos(phi) * math.cos(lam),
            (n + height) * math.cos(phi) * math.sin(lam),
            (n * (1 - e2) + height) * math.sin(phi))
    s = math.radians(sat_lon)
    sat = (GEOSTATIONARY_RADIUS * math.cos(s), GEOSTATIONARY_RADIUS * math.sin(s), 0.0)
    d = [a - b for a, b in zip(sat, site)]
    east = -math.sin(lam) * d[0] + math.cos(lam) * d[1]
    north = (-math.sin(phi) * math.cos(lam) * d[0] - math.sin(phi) * math.sin(lam) * d[1]
             + math.cos(phi) * d[2])
    up = math.cos(phi) * math.cos(lam) * d[0] + math.cos(phi) * math.sin(lam) * d[1] + math.sin(phi) * d[2]
    length = math.sqrt(east * east + north * north + up * up)
    return (east / length, north / length, up / length)


def posix(day):
    return (datetime.date.fromisoformat(day) - datetime.date(1970, 1, 1)).days * 86400.0


def iso(t):
    return datetime.datetime.fromtimestamp(round(t), datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def outages(lat, lon, height, sat_lon, beam, first, last):
    observer = ephem.Observer()
    observer.lat = math.radians(lat)
    observer.lon = math.radians(lon)
    observer.elevation = height
    observer.pressure = 0  # no refraction
    sun = ephem.Sun()
    target = satellite_direction(lat, lon, height, sat_lon)
    radius = beam / 2 + SUN_RADIUS

    def separation(t):
        observer.date = EPHEM_UNIX_EPOCH + t / 86400.0
        sun.compute(observer)
        return math.degrees(angle(unit_from_az_el(float(sun.az), float(sun.alt)), target))

    def boundary(outside, inside):
        while abs(inside - outside) > TOLERANCE:
            middle = (outside + inside) / 2
            if separation(middle) >= radius:
                outside = middle
            else:
                inside = middle
        return (outside + inside) / 2

    def nearest(low, high):
        ratio = (math.sqrt(5) - 1) / 2
        while high - low > TOLERANCE:
            left, right = high - ratio * (high - low), low + ratio * (high - low)
            if separation(left) < separation(right):
                high = right
            else:
                low = left
        return (low + high) / 2

    begin, end = posix(first), posix(last) + 86400.0
    t = begin - 86400.0
    found = []
    while t < end + 86400.0:
        gap = separation(t) - radius
        if gap >= 0:
            t += max(gap / MAX_RATE, MIN_STEP)
            continue
        start = boundary(t - MIN_STEP, t)  # the step before was outside
        t_out = t
        while separation(t_out) < radius:
            t_out += MIN_STEP
        finish = boundary(t_out, t_out - MIN_STEP)
        peak = nearest(start, finish)
        if begin <= peak < end:
            found.append((start, peak, finish, separation(peak)))
        t = t_out
    return found


def main():
    out = sys.stdout
    out.write("case,latitude,longitude,height,satellite,beamwidth,first,last,"
              "day,start,peak,end,min_separation,duration\n")
    for case, lat, lon, height, sat_lon, beam, first, last in CASES:
        for start, peak, finish, closest in outages(lat, lon, height, sat_lon, beam, first, last):
            out.write(f"{case},{lat},{lon},{height},{sat_lon},{beam},{first},{last},"
                      f"{iso(peak)[:10]},{iso(start)},{iso(peak)},{iso(finish)},"
                      f"{closest:.4f},{finish - start:.1f}\n")


if __name__ == "__main__":
    main()
