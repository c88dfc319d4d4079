#!/usr/bin/env python3
"""A calculation of the planets' distances on a day, made apart from the program (JPL's approximate
Keplerian elements, Table 1, by the method JPL describes), from which the expected tables
planets_DATE.out were written. Not run by the tests; run it to write a new one:
    python3 tests/command_line/orbit_reference.py 2026-12-14 > tests/command_line/planets_2026-12-14.out
"""
import datetime
import math
import sys
T1 = {
 "Merkur": [(0.38709927, 0.00000037),(0.20563593, 0.00001906),(7.00497902, -0.00594749),(252.25032350, 149472.67411175),(77.45779628, 0.16047689),(48.33076593, -0.12534081)],
 "Venus": [(0.72333566, 0.00000390),(0.00677672, -0.00004107),(3.39467605, -0.00078890),(181.97909950, 58517.81538729),(131.60246718, 0.00268329),(76.67984255, -0.27769418)],
 "Erde": [(1.00000261, 0.00000562),(0.01671123, -0.00004392),(-0.00001531, -0.01294668),(100.46457166, 35999.37244981),(102.93768193, 0.32327364),(0.0, 0.0)],
 "Mars": [(1.52371034, 0.00001847),(0.09339410, 0.00007882),(1.84969142, -0.00813131),(-4.55343205, 19140.30268499),(-23.94362959, 0.44441088),(49.55953891, -0.29257343)],
 "Jupiter": [(5.20288700, -0.00011607),(0.04838624, -0.00013253),(1.30439695, -0.00183714),(34.39644051, 3034.74612775),(14.72847983, 0.21252668),(100.47390909, 0.20469106)],
 "Saturn": [(9.53667594, -0.00125060),(0.05386179, -0.00050991),(2.48599187, 0.00193609),(49.95424423, 1222.49362201),(92.59887831, -0.41897216),(113.66242448, -0.28867794)],
 "Uranus": [(19.18916464, -0.00196176),(0.04725744, -0.00004397),(0.77263783, -0.00242939),(313.23810451, 428.48202785),(170.95427630, 0.40805281),(74.01692503, 0.04240589)],
 "Neptun": [(30.06992276, 0.00026291),(0.00859048, 0.00005105),(1.77004347, 0.00035372),(-55.12002969, 218.45945325),(44.96476227, -0.32241464),(131.78422574, -0.00508664)],
 "Pluto": [(39.48211675, -0.00031596),(0.24882730, 0.00005170),(17.14001206, 0.00004818),(238.92903833, 145.20780515),(224.06891629, -0.04062942),(110.30393684, -0.01183482)],
}
AU = 149597870.7
def jd(y, m, d):
    return (datetime.date(y, m, d) - datetime.date(1970, 1, 1)).days + 2440587.5
def pos(name, JD):
    T = (JD - 2451545.0) / 36525
    a, e, I, L, w_, O = [x0 + r * T for x0, r in T1[name]]
    w = w_ - O
    M = math.fmod(L - w_, 360.0)
    if M > 180: M -= 360
    if M <= -180: M += 360
    Mr = math.radians(M)
    E = Mr + e * math.sin(Mr)
    for _ in range(100):
        dE = (Mr - (E - e * math.sin(E))) / (1 - e * math.cos(E))
        E += dE
        if abs(dE) <= 1e-13: break
    xp = a * (math.cos(E) - e); yp = a * math.sqrt(1 - e * e) * math.sin(E)
    w, O, I = math.radians(w), math.radians(O), math.radians(I)
    x = (math.cos(w)*math.cos(O) - math.sin(w)*math.sin(O)*math.cos(I))*xp + (-math.sin(w)*math.cos(O) - math.cos(w)*math.sin(O)*math.cos(I))*yp
    y = (math.cos(w)*math.sin(O) + math.sin(w)*math.cos(O)*math.cos(I))*xp + (-math.sin(w)*math.sin(O) + math.cos(w)*math.cos(O)*math.cos(I))*yp
    z = (math.sin(w)*math.sin(I))*xp + (math.cos(w)*math.sin(I))*yp
    return (x, y, z)
def dist(p, q):
    return math.sqrt(sum((a - b)**2 for a, b in zip(p, q))) * AU
C = 299792.46  # the program's speed of light, km/s


def light_time(km):
    """Whole hours and minutes, then seconds, as the program's light arithmetic splits them."""
    hour, minute = C * 3600, C * 60
    hours = minutes = 0
    rest = km
    if rest >= hour:
        hours = math.trunc(rest / hour)
        rest -= C * (hours * 3600)
    if rest >= minute:
        minutes = math.trunc(rest / minute)
        rest -= C * (minutes * 60)
    seconds = round(rest / C)
    if seconds == 60:
        seconds, minutes = 0, minutes + 1
    if minutes == 60:
        minutes, hours = 0, hours + 1
    return "%d:%02d:%02d" % (hours, minutes, seconds)


def table(y, m, d):
    J = jd(y, m, d)
    out = "Die Planeten am %02d.%02d.%d um 0 Uhr UTC,\n" % (d, m, y)
    out += "berechnet aus genaeherten Bahnelementen, auf etwa ein Tausendstel genau.\n\n"
    out += "%-8s%13s%13s%19s\n" % ("Planet", "Sonne (km)", "Erde (km)", "Licht von der Erde")
    out += "=" * 54 + "\n"
    earth = pos("Erde", J)
    for name in T1:
        p = pos(name, J)
        from_sun = math.sqrt(sum(c * c for c in p)) * AU
        from_earth = dist(p, earth)
        out += "%-8s%13.0f%13.0f%19s\n" % (name, from_sun, from_earth, light_time(from_earth))
    out += "=" * 54 + "\n"
    out += "Erde: der Schwerpunkt von Erde und Mond, bis zu 4900 km vom Erdmittelpunkt.\n"
    return out


if __name__ == "__main__":
    y, m, d = (int(part) for part in sys.argv[1].split("-"))
    sys.stdout.write(table(y, m, d))
