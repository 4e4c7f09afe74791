#!/usr/bin/python3
"""Reference tables of the sun for the tests of the precise mode.

The sun's topocentric place comes from PyEphem (Debian package python3-ephem,
VSOP87 with nutation and aberration, its own ΔT), without refraction
(pressure 0): the program's depressions already contain it. On top of that
this script applies the program's own definitions:

- the day of a date is the one around the sun's transit nearest local mean
  noon of the date; its morning events lie between the lower culmination
  before that transit and the transit, its evening events between the
  transit and the next lower culmination;
- sunrise and sunset: the sun's centre at -(dip + 0°51') (0.02 rad from 2 km
  on), dawn and darkness at -(6° + 8' per km), the television day at
  -(dip + D), the dip from the height as the program computes it;
- times on the zone clock, in minutes from midnight at the start of the date,
  cut down to the whole minute (also below 0 and above 24 h).

Each crossing is found by root finding on ephem's altitude inside its half of
the day, so an event exists exactly when the altitude passes the level there;
ephem's own rising and setting search (use_center, the horizon at the level)
is run as a cross-check.

Usage: /usr/bin/python3 tools/reference/make_sun_reference.py OUTDIR
(the Python that comes first on the PATH may lack the Debian module). Writes
OUTDIR/events.csv, OUTDIR/polar_events.csv and OUTDIR/positions.csv; the same
version of ephem gives the same files byte for byte.
"""

import math
import os
import random
import sys

import ephem

# The program's constants, as written in it.
EARTH_RADIUS_INVERSE = 0.000156961230576047716
DEG_TO_RAD = 0.0174532925199379104
REFRACTION = 0.014835298
REFRACTION_HIGH = 0.02
SIX_DEGREES = 0.1047197551196274624

EVENTS = ("sunrise", "sunset", "dawn", "darkness", "tv_start", "tv_end")


def degmin_to_degrees(packed):
    whole = math.trunc(packed)
    return whole + (packed - whole) * 100.0 / 60.0


def horizon_dip(h_km):
    if not h_km > 0.0:
        return 0.0
    g = h_km * EARTH_RADIUS_INVERSE + 2.0
    return math.atan(math.sqrt((h_km * g) * EARTH_RADIUS_INVERSE))


def rise_depression(h_km):
    return horizon_dip(h_km) + (REFRACTION if h_km < 2.0 else REFRACTION_HIGH)


def dark_depression(h_km):
    return (h_km * 0.13333333333333333) * DEG_TO_RAD + SIX_DEGREES


def random_degmin(rng, limit):
    """A packed angle with whole minutes, |value| <= limit degrees."""
    minutes = rng.randint(-limit * 60, limit * 60)
    sign = -1 if minutes < 0 else 1
    d, m = divmod(abs(minutes), 60)
    return "%s%d.%02d" % ("-" if sign < 0 else "", d, m)


def random_date(rng, first=1900, last=2100):
    while True:
        y = rng.randint(first, last)
        m = rng.randint(1, 12)
        d = rng.randint(1, 31)
        try:
            ephem.Date((y, m, d))
        except ValueError:
            continue
        # ephem takes 31 April as 1 May: keep only real dates.
        if ephem.Date((y, m, d)).triple()[1] == m:
            return y, m, d


def random_zone(rng, lon_deg):
    """Half near the place's own meridian, half anywhere in the list."""
    if rng.random() < 0.5:
        z = int(round(lon_deg / 15.0)) + rng.randint(0, 1)
        return max(-11, min(14, z))
    return rng.randint(-11, 14)


class Place:
    def __init__(self, lat, lon, height_m):
        self.lat, self.lon, self.height_m = lat, lon, height_m
        self.observer = ephem.Observer()
        self.observer.lat = math.radians(degmin_to_degrees(float(lat)))
        self.observer.lon = math.radians(degmin_to_degrees(float(lon)))
        self.observer.elevation = height_m
        self.observer.pressure = 0.0
        self.sun = ephem.Sun()

    def altitude(self, t):
        self.observer.date = t
        self.sun.compute(self.observer)
        return float(self.sun.alt)

    def azimuth(self, t):
        self.observer.date = t
        self.sun.compute(self.observer)
        return float(self.sun.az)


def root(f, a, b, fa, fb):
    """A zero of f between a and b (fa, fb of opposite signs): Illinois."""
    for _ in range(200):
        if b - a < 1e-10 or fa == 0.0 or fb == 0.0:
            break
        c = b - fb * (b - a) / (fb - fa)
        if not a < c < b:
            c = 0.5 * (a + b)
        fc = f(c)
        if (fc < 0.0) == (fa < 0.0):
            a, fa = c, fc
            fb *= 0.5
        else:
            b, fb = c, fc
            fa *= 0.5
    return a if abs(fa) < abs(fb) else b


class Day:
    """The sun's course at a place over the day of a date."""

    def __init__(self, place, y, m, d):
        self.place = place
        self.midnight = float(ephem.Date((y, m, d)))
        lon_hours = degmin_to_degrees(float(place.lon)) / 15.0
        noon = self.midnight + (12.0 - lon_hours) / 24.0
        obs, sun = place.observer, place.sun
        self.transit = float(obs.next_transit(sun, start=noon - 0.5))
        self.lower_before = float(obs.previous_antitransit(sun, start=self.transit))
        self.lower_after = float(obs.next_antitransit(sun, start=self.transit))
        self.alt_transit = place.altitude(self.transit)
        self.alt_lower_before = place.altitude(self.lower_before)
        self.alt_lower_after = place.altitude(self.lower_after)

    def crossing(self, level, morning):
        """UT (ephem date) at which the centre passes `level`, or None."""
        low = self.alt_lower_before if morning else self.alt_lower_after
        if not (low < level < self.alt_transit):
            return None
        f = lambda t: self.place.altitude(t) - level
        if morning:
            return root(f, self.lower_before, self.transit, low - level, self.alt_transit - level)
        return root(f, self.transit, self.lower_after, self.alt_transit - level, low - level)

    def zone_minutes(self, t, zone):
        return (t - self.midnight) * 1440.0 + zone * 60.0


worst_crosscheck = [0.0]


def crosscheck(day, level, morning, t):
    obs, sun = day.place.observer, day.place.sun
    obs.horizon = level
    try:
        if morning:
            e = obs.previous_rising(sun, start=day.transit, use_center=True)
        else:
            e = obs.next_setting(sun, start=day.transit, use_center=True)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return
    finally:
        obs.horizon = 0.0
    worst_crosscheck[0] = max(worst_crosscheck[0], abs(float(e) - t) * 86400.0)


def event_row(lat, lon, height_m, ymd, zone, tv_depression):
    place = Place(lat, lon, height_m)
    day = Day(place, *ymd)
    h_km = height_m * 0.001
    levels = (
        -rise_depression(h_km),
        -dark_depression(h_km),
        -(horizon_dip(h_km) + tv_depression * DEG_TO_RAD),
    )
    cells = []
    for level in levels:
        for morning in (True, False):
            t = day.crossing(level, morning)
            if t is None:
                cells += ["", ""]
                continue
            crosscheck(day, level, morning, t)
            minutes = day.zone_minutes(t, zone)
            whole = math.floor(minutes)
            cells += ["%d" % whole, "%.3f" % ((minutes - whole) * 60.0)]
    y, m, d = ymd
    head = [lat, lon, "%d" % height_m, "%d" % y, "%d" % m, "%d" % d, "%d" % zone, "%.2f" % tv_depression]
    tail = ["%.6f" % math.degrees(a) for a in (day.alt_lower_before, day.alt_transit, day.alt_lower_after)]
    return head + cells + tail


EVENT_HEADER = (
    ["lat", "lon", "height_m", "year", "month", "day", "zone", "tv_depression"]
    + ["%s_%s" % (e, part) for e in EVENTS for part in ("min", "s")]
    + ["alt_lower_before", "alt_transit", "alt_lower_after"]
)


def write_table(path, header, rows, comment, script="make_sun_reference.py"):
    """A reference table: the comment, the script and ephem version that made
    it, the header, then one line a row."""
    with open(path, "w", newline="\n") as out:
        out.write("# %s\n" % comment)
        out.write("# made by tools/reference/%s with ephem %s\n" % (script, ephem.__version__))
        out.write(",".join(header) + "\n")
        for row in rows:
            out.write(",".join(row) + "\n")


def events_table(seed, count):
    rng = random.Random(seed)
    fixed = [(1900, 1, 1), (1900, 2, 28), (1900, 3, 1), (2000, 2, 29), (2100, 2, 28), (2100, 3, 1), (2100, 12, 31)]
    rows = []
    for i in range(count):
        lat = random_degmin(rng, 65)
        lon = random_degmin(rng, 180)
        height_m = rng.choice([0, 0, rng.randint(0, 5000)])
        ymd = fixed[i] if i < len(fixed) else random_date(rng)
        zone = random_zone(rng, degmin_to_degrees(float(lon)))
        tv = round(rng.uniform(-5.0, 16.5), 2)
        rows.append(event_row(lat, lon, height_m, ymd, zone, tv))
    return rows


def polar_table(seed, count):
    """Latitudes 60-75° north and 60-70° south, half the dates near the
    solstices, where the kinds of day change."""
    rng = random.Random(seed)
    rows = []
    for _ in range(count):
        north = rng.random() < 0.7
        minutes = rng.randint(60 * 60, (75 if north else 70) * 60)
        lat = "%s%d.%02d" % ("" if north else "-", minutes // 60, minutes % 60)
        lon = random_degmin(rng, 180)
        height_m = rng.choice([0, 0, rng.randint(0, 5000)])
        y, m, d = random_date(rng)
        if rng.random() < 0.5:
            solstice = ephem.Date((y, rng.choice([6, 12]), 21))
            y, m, d = ephem.Date(float(solstice) + rng.randint(-60, 60)).triple()[:3]
            d = int(d)
        zone = random_zone(rng, degmin_to_degrees(float(lon)))
        tv = round(rng.uniform(-5.0, 16.5), 2)
        rows.append(event_row(lat, lon, height_m, (y, m, d), zone, tv))
    return rows


def positions_table(seed, count):
    rng = random.Random(seed)
    rows = []
    for _ in range(count):
        lat = random_degmin(rng, 65 if rng.random() < 0.8 else 89)
        lon = random_degmin(rng, 180)
        y, m, d = random_date(rng)
        zone = random_zone(rng, degmin_to_degrees(float(lon)))
        hour, minute = rng.randint(0, 23), rng.randint(0, 59)
        place = Place(lat, lon, 0)
        t = float(ephem.Date((y, m, d))) + (hour + minute / 60.0 - zone) / 24.0
        alt, az = place.altitude(t), place.azimuth(t)
        rows.append(
            [lat, lon, "%d" % y, "%d" % m, "%d" % d, "%d" % zone, "%d.%02d" % (hour, minute),
             "%.6f" % math.degrees(alt), "%.6f" % math.degrees(az)]
        )
    return rows


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write_table(os.path.join(out, "events.csv"), EVENT_HEADER, events_table(1, 4000),
                "sun events, |latitude| <= 65, 1900-2100; minutes of the zone clock from the date's midnight")
    write_table(os.path.join(out, "polar_events.csv"), EVENT_HEADER, polar_table(2, 1500),
                "sun events at 60-75 N and 60-70 S, dates near the solstices")
    write_table(os.path.join(out, "positions.csv"),
                ["lat", "lon", "year", "month", "day", "zone", "clock", "altitude", "azimuth"],
                positions_table(3, 2000), "sun altitude (topocentric, no refraction) and azimuth, degrees")
    sys.stderr.write("ephem's own rising/setting search differs by at most %.3f s\n" % worst_crosscheck[0])


if __name__ == "__main__":
    main()
