#!/usr/bin/env python3
"""Makes look_reference.csv: azimuth, elevation and range of geostationary
satellites from sites in all four quarters of the globe, on the equator and at
both poles, worked out independently of the program.

GeographicLib's CartConvert (Debian geographiclib-tools) turns each satellite,
given as geodetic latitude 0, its longitude and height r - a (exact on the
equator), into the site's local east-north-up coordinates; the script checks
each such vector against its own WGS-84 computation (geodetic to Earth-centred
by the closed formulas, then the east-north-up rotation) to within a
millimetre, and derives the angles from it.

Run from this folder:  python3 look_reference.py > look_reference.csv
"""
import math
import subprocess

A = 6378137.0
F = 1 / 298.257223563
E2 = F * (2 - F)
RADIUS = 42164170.0

SITES = [  # latitude, longitude, height m
    (38.0, -85.5, 200.0),      # north-west: Kentucky
    (64.1466, -21.9426, 20.0),  # north-west, far north: Reykjavik
    (48.8566, 2.3522, 35.0),    # north-east: Paris
    (35.6762, 139.6503, 40.0),  # north-east: Tokyo
    (-33.8688, 151.2093, 58.0),  # south-east: Sydney
    (-77.846, 166.676, 10.0),   # south-east, far south: McMurdo
    (-23.5505, -46.6333, 760.0),  # south-west: Sao Paulo
    (-54.8019, -68.303, 0.0),   # south-west, far south: Ushuaia
    (0.0, 0.0, 0.0),            # equator, under a satellite
    (0.0, -78.4678, 2850.0),    # equator, high: Quito
    (90.0, 0.0, 0.0),           # north pole
    (-90.0, 0.0, 0.0),          # south pole
]
SATELLITE_LONGITUDES = [-180.0, -139.0, -97.0, -75.0, -61.5, -30.0, -0.8, 0.0, 13.0, 19.2,
                        45.0, 76.5, 110.5, 150.0, 166.0, 179.9]


def ecef(lat, lon, h):
    phi, lam = math.radians(lat), math.radians(lon)
    n = A / math.sqrt(1 - E2 * math.sin(phi) ** 2)
    return ((n + h) * math.cos(phi) * math.cos(lam), (n + h) * math.cos(phi) * math.sin(lam),
            (n * (1 - E2) + h) * math.sin(phi))


def enu(site, point):
    lat, lon, h = site
    phi, lam = math.radians(lat), math.radians(lon)
    o = ecef(lat, lon, h)
    dx, dy, dz = (point[i] - o[i] for i in range(3))
    east = -math.sin(lam) * dx + math.cos(lam) * dy
    north = (-math.sin(phi) * math.cos(lam) * dx - math.sin(phi) * math.sin(lam) * dy
             + math.cos(phi) * dz)
    up = math.cos(phi) * math.cos(lam) * dx + math.cos(phi) * math.sin(lam) * dy + math.sin(phi) * dz
    return east, north, up


def cartconvert(site, longitudes):
    lines = "".join(f"0 {lon!r} {RADIUS - A!r}\n" for lon in longitudes)
    out = subprocess.run(["CartConvert", "-l", repr(site[0]), repr(site[1]), repr(site[2]),
                          "-p", "9"], input=lines, capture_output=True, text=True, check=True)
    return [tuple(float(v) for v in line.split()) for line in out.stdout.splitlines()]


def main():
    print("# made by: python3 look_reference.py > look_reference.csv")
    print("latitude,longitude,height_m,satellite_east,azimuth,elevation,range_km")
    for site in SITES:
        for lon, local in zip(SATELLITE_LONGITUDES, cartconvert(site, SATELLITE_LONGITUDES)):
            own = enu(site, (RADIUS * math.cos(math.radians(lon)),
                             RADIUS * math.sin(math.radians(lon)), 0.0))
            assert all(abs(a - b) < 1e-3 for a, b in zip(local, own)), (site, lon, local, own)
            east, north, up = local
            azimuth = math.degrees(math.atan2(east, north)) % 360.0
            elevation = math.degrees(math.atan2(up, math.hypot(east, north)))
            distance = math.sqrt(east * east + north * north + up * up) / 1000.0
            print(f"{site[0]!r},{site[1]!r},{site[2]!r},{lon!r},"
                  f"{azimuth:.6f},{elevation:.6f},{distance:.6f}")


if __name__ == "__main__":
    main()
