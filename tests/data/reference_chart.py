#!/usr/bin/env python3
"""Independent reference of the printed chart, written apart from the program.

It made the golden chart files beside it. Its figures were checked against the
worked examples of the chart (154.31 and 42.70 for the first row at 38 0 0 N,
85 30 0 W; the WESTAR 5 row at 35 N 100 W; -1.63, -9.28 and the overflow form
from 134 on at 45 N 40 W; the number texts such as 30.20000076293945). Floats
are emulated by rounding each stored value through a 32-bit pack; the
arithmetic runs in double precision.

Usage: reference_chart.py NAME LAT_D,M,S LON_D,M,S > chart.prn
"""
import math
import struct
import sys
from decimal import Decimal, ROUND_HALF_EVEN, ROUND_HALF_UP


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


PI = f32(3.141592654)
K = f32(5.62168309325)
DPR = 57.29578


def radians(d, m, s):
    return f32(f32(d + (m + s / 60) / 60) / (180 / PI))


def limit_atan(num, den):
    # A zero divisor takes the limit: +-pi/2 by the numerator's sign, 0 for 0/0.
    if den == 0:
        return 0.0 if num == 0 else math.copysign(math.pi / 2, num)
    return math.atan(num / den)


def arc_cos(x):
    t = math.sqrt(-x * x + 1)
    return f32(-limit_atan(x, t) + PI / 2)


def look(pos, phi, lam):
    g = f32(pos / (180 / PI))
    c = f32(math.cos(phi) * math.cos(g - lam))
    a = f32(limit_atan(math.tan(g - lam), math.sin(phi)))
    az = f32((PI + a) * DPR)
    r = f32(math.sqrt(((K + 1) * (K + 1) + 1) - (2 * c) * (K + 1)))
    e = arc_cos(f32(((r * r + 1) - (K + 1) * (K + 1)) / (2 * r)))
    el = f32((e - PI / 2) * DPR)
    return az, el


CATALOGUE = [
    (69, "SPACENET 2", "C/Ku"), (72, "SATCOM F2R", "C"), (74, "GALAXY 2", "C"),
    (76, "COMSTAR D2/D4", "C"), (81, "RCA K2", "Ku"), (82, "SATCOM F4", "C"),
    (85, "RCA K1", "Ku"), (85, "TELSTAR 302", "C"), (87, "SPACENET 3", "C/Ku"),
    (91, "WESTAR 3", "C"), (91, "SBS 4", "Ku"), (93.5, "GALAXY 3", "C"),
    (95, "SBS 3", "Ku"), (96, "TELSTAR 301", "C"), (99, "WESTAR 4", "C"),
    (99, "SBS 1 & 2", "Ku"), (103, "GSTAR 1", "Ku"), (104.5, "ANIK D1", "C"),
    (105, "GSTAR 2", "Ku"), (110, "ANIK C2", "Ku"), (110.5, "ANIK D2", "C"),
    (113.5, "MORELOS 1", "C/Ku"), (117.5, "ANIK C3", "Ku"), (120, "SPACENET 1", "C/Ku"),
    (122.5, "WESTAR 5", "C"), (123, "SBS 5", "Ku"), (125, "TELSTAR 303", "C"),
    (128, "ASC 1", "C/Ku"), (131, "SATCOM F3R", "C"), (134, "GALAXY 1", "C"),
    (139, "SATCOM F1R", "C"), (143, "AURORA 1", "C"),
]


def number_text(v):
    if v == 0:
        return " 0 "
    sign = '-' if v < 0 else ' '
    d = Decimal(abs(v))
    if d == d.to_integral_value() and d < Decimal(10) ** 15:
        return sign + str(int(d)) + ' '
    q = d.quantize(Decimal(1).scaleb(d.adjusted() - 15), rounding=ROUND_HALF_EVEN)
    digits = ''.join(map(str, q.as_tuple().digits))
    exp10 = q.adjusted()
    if abs(v) < 0.1 or exp10 >= 16:
        m = (digits[0] + '.' + digits[1:]).rstrip('0').rstrip('.')
        return sign + m + 'E' + ('+' if exp10 >= 0 else '-') + '%03d' % abs(exp10) + ' '
    if exp10 >= 0:
        ip, fp = digits[:exp10 + 1].ljust(exp10 + 1, '0'), digits[exp10 + 1:]
    else:
        ip, fp = '', '0' * (-exp10 - 1) + digits
    fp = fp.rstrip('0')
    return sign + ip + ('.' + fp if fp else '') + ' '


def field(v, ints, decs):
    g = number_text(v)
    neg = g[0] == '-'
    body = g[1:-1]
    if 'E' in body:
        mant, ex = body.split('E')
        d = Decimal(mant).scaleb(int(ex))
    else:
        d = Decimal(body)
    ip, fp = format(d.quantize(Decimal(1).scaleb(-decs), rounding=ROUND_HALF_UP), 'f').split('.')
    out = ('-' if neg else '') + ip + '.' + fp
    if len(ip) > ints or len(out) > ints + 1 + decs:
        return '%' + (g if neg else g[1:])
    return out.rjust(ints + 1 + decs)


class Printer:
    def __init__(self):
        self.out = bytearray()
        self.col = 0

    def text(self, t):
        if self.col + len(t) > 80:
            self.end()
        for ch in t:
            self.out += ch.encode('latin-1')
            self.col += 1
            if self.col == 80:
                self.end()

    def end(self):
        self.out += b'\r\n'
        self.col = 0

    def zone(self):
        n = 14 - self.col % 14
        if self.col + n + 14 >= 80:
            self.end()
        else:
            self.text(' ' * n)


def chart(name, lat, lon):
    p = Printer()
    rule = '*' * 80
    for _ in range(3):
        p.end()
    p.text(rule); p.end(); p.end()
    p.text("                           E A R T H    S T A T I O N"); p.end(); p.end()
    p.text("                             A Z / E L    C H A R T"); p.end(); p.end()
    p.text("     TERMINAL LOCATION:  "); p.text(name); p.end(); p.end()
    for label, (d, m, s) in (("         Latitude:", lat), ("        Longitude:", lon)):
        p.text(label); p.text(number_text(d)); p.text("deg, "); p.text(number_text(m))
        p.text("min, "); p.text(number_text(s)); p.text("sec"); p.end()
    p.end(); p.text(rule); p.end(); p.end()
    for items in (["SATELLITE", "FREQUENCY", "SATELLITE", "ANTENNA", "ANTENNA"],
                  ["  NAME", " (band)", "POSITION", "AZIMUTH", "ELEVATION"],
                  ["", "", "(degrees)", "(degrees)", "(degrees)"]):
        for i, item in enumerate(items):
            if i:
                p.zone()
            if item:
                p.text(item)
        p.end()
    p.end()
    phi, lam = radians(*lat), radians(*lon)
    for pos, sat, band in CATALOGUE:
        az, el = look(pos, phi, lam)
        p.text(sat); p.zone(); p.text(band); p.zone(); p.text(number_text(pos)); p.zone()
        p.text(' ' + field(az, 3, 2) + ' ' * 9); p.text(field(el, 2, 2)); p.end()
    p.end(); p.text(rule); p.end()
    p.text("          Version 1.2  (Satellite information updated through 4/89)"); p.end()
    for _ in range(36 - len(CATALOGUE)):
        p.text('\n'); p.end()
    return bytes(p.out)


if __name__ == "__main__":
    angles = [tuple(f32(float(x)) for x in arg.split(',')) for arg in sys.argv[2:4]]
    sys.stdout.buffer.write(chart(sys.argv[1], *angles))
