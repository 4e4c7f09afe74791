#!/usr/bin/python3
"""Reference tables of the moon for the tests of the lunar theory.

The moon comes from PyEphem (Debian package python3-ephem: its moon is a
full lunar theory, with its own nutation and ΔT), topocentric for an observer
at the given height, without refraction (pressure 0). On top of that this
script applies the program's definitions:

- moonrise and moonset: the upper limb at -(dip + 0°34'), i.e. ephem's
  horizon = -(dip + 34'), use_center = False, the dip from the height as the
  program computes it;
- the events of a clock date are those from 00:00 to 24:00 of the zone clock
  (the first rising, setting and upper transit in it, as almanacs list them);
  rising and setting are found by root finding on ephem's altitude of the
  upper limb (ephem's own search gives up on some grazes and nearly
  circumpolar days; it is run as a cross-check);
- times on the zone clock in minutes from 00:00 of the date, cut down;
- the illuminated fraction is libastro's geocentric one (the attribute
  `phase`, in per cent: the phase angle from the geocentric elongation,
  Meeus ch. 48); PyEphem's `moon_phase` attribute is worked out another way
  and differs from it by up to 0.004 near the quarters.

Usage: /usr/bin/python3 tools/reference/make_moon_reference.py OUTDIR
Writes OUTDIR/events.csv, OUTDIR/polar_events.csv and OUTDIR/positions.csv;
the same version of ephem gives the same files byte for byte.
"""

import math
import os
import random
import sys

import ephem

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sun_reference  # noqa: E402
from make_sun_reference import degmin_to_degrees, horizon_dip, random_date, random_degmin, random_zone, root  # noqa: E402

ARCMINUTE = math.radians(1.0 / 60.0)
AU_KM = 149597870.7


class Place:
    def __init__(self, lat, lon, height_m):
        self.observer = ephem.Observer()
        self.observer.lat = math.radians(degmin_to_degrees(float(lat)))
        self.observer.lon = math.radians(degmin_to_degrees(float(lon)))
        self.observer.elevation = height_m
        self.observer.pressure = 0.0
        self.observer.horizon = -(horizon_dip(height_m * 0.001) + 34.0 * ARCMINUTE)
        self.moon = ephem.Moon()

    def at(self, t):
        self.observer.date = t
        self.moon.compute(self.observer)
        return self.moon


def first_event(search, start):
    """ephem's next event after start if it falls within the day, else None."""
    try:
        t = float(search(start))
    except ephem.CircumpolarError:
        return None
    return t if t < start + 1.0 else None


def limb_crossings(place, start):
    """The first rising and setting of the upper limb through the horizon
    within [start, start + 1), by root finding on ephem's altitude sampled
    every five minutes: ephem's own search gives up on some grazes and
    near-circumpolar days at high latitudes."""
    f = lambda t: float(place.at(t).alt) + float(place.moon.radius) - place.observer.horizon
    steps = 288
    ts = [start + i / float(steps) for i in range(steps + 1)]
    fs = [f(t) for t in ts]
    rise = sett = None
    for i in range(steps):
        a, b, fa, fb = ts[i], ts[i + 1], fs[i], fs[i + 1]
        if (fa < 0.0) == (fb < 0.0):
            continue
        t = root(f, a, b, fa, fb)
        if not start <= t < start + 1.0:
            continue
        if fa < 0.0 and rise is None:
            rise = t
        if fa >= 0.0 and sett is None:
            sett = t
    return rise, sett


worst_crosscheck = [0.0]


def crosscheck(ours, theirs):
    if ours is not None and theirs is not None:
        worst_crosscheck[0] = max(worst_crosscheck[0], abs(ours - theirs) * 86400.0)


def minute_cells(t, start):
    if t is None:
        return ["", ""]
    minutes = (t - start) * 1440.0
    whole = math.floor(minutes)
    return ["%d" % whole, "%.3f" % ((minutes - whole) * 60.0)]


def event_row(lat, lon, height_m, ymd, zone):
    place = Place(lat, lon, height_m)
    obs, moon = place.observer, place.moon
    start = float(ephem.Date(ymd)) - zone / 24.0
    rise, sett = limb_crossings(place, start)
    crosscheck(rise, first_event(lambda s: obs.next_rising(moon, start=s, use_center=False), start))
    crosscheck(sett, first_event(lambda s: obs.next_setting(moon, start=s, use_center=False), start))
    transit = first_event(lambda s: obs.next_transit(moon, start=s), start)
    transit_alt = "" if transit is None else "%.6f" % math.degrees(float(place.at(transit).alt))
    y, m, d = ymd
    return ([lat, lon, "%d" % height_m, "%d" % y, "%d" % m, "%d" % d, "%d" % zone]
            + minute_cells(rise, start) + minute_cells(sett, start) + minute_cells(transit, start) + [transit_alt])


EVENT_HEADER = ["lat", "lon", "height_m", "year", "month", "day", "zone",
                "rise_min", "rise_s", "set_min", "set_s", "transit_min", "transit_s", "transit_alt"]


def write_table(path, header, rows, comment):
    make_sun_reference.write_table(path, header, rows, comment, script="make_moon_reference.py")


def events_table(seed, count, lat_low, lat_high):
    rng = random.Random(seed)
    rows = []
    for _ in range(count):
        minutes = rng.randint(lat_low * 60, lat_high * 60)
        sign = "-" if (lat_low == 0 and rng.random() < 0.5) else ""
        lat = "%s%d.%02d" % (sign, minutes // 60, minutes % 60)
        if lat in ("-0.00",):
            lat = "0.00"
        lon = random_degmin(rng, 180)
        height_m = rng.choice([0, 0, rng.randint(0, 5000)])
        ymd = random_date(rng)
        zone = random_zone(rng, degmin_to_degrees(float(lon)))
        rows.append(event_row(lat, lon, height_m, ymd, zone))
    return rows


def positions_table(seed, count):
    rng = random.Random(seed)
    rows = []
    for _ in range(count):
        lat = random_degmin(rng, 65 if rng.random() < 0.8 else 89)
        lon = random_degmin(rng, 180)
        height_m = rng.choice([0, rng.randint(0, 5000)])
        y, m, d = random_date(rng)
        zone = random_zone(rng, degmin_to_degrees(float(lon)))
        hour, minute = rng.randint(0, 23), rng.randint(0, 59)
        place = Place(lat, lon, height_m)
        t = float(ephem.Date((y, m, d))) + (hour + minute / 60.0 - zone) / 24.0
        moon = place.at(t)
        # The distance from the Earth's centre (with an observer ephem gives
        # the observer's own distance).
        geocentric = ephem.Moon(ephem.Date(t))
        rows.append(
            [lat, lon, "%d" % height_m, "%d" % y, "%d" % m, "%d" % d, "%d" % zone, "%d.%02d" % (hour, minute),
             "%.6f" % math.degrees(float(moon.alt)), "%.6f" % math.degrees(float(moon.az)),
             "%.6f" % (moon.phase / 100.0), "%.3f" % (geocentric.earth_distance * AU_KM)]
        )
    return rows


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write_table(os.path.join(out, "events.csv"), EVENT_HEADER, events_table(11, 3000, 0, 65),
                "moon events, |latitude| <= 65, 1900-2100; minutes of the zone clock from 00:00 of the date")
    write_table(os.path.join(out, "polar_events.csv"), EVENT_HEADER, events_table(12, 600, 65, 75),
                "moon events at 65-75 N, where the moon may stay up or down all day")
    write_table(os.path.join(out, "positions.csv"),
                ["lat", "lon", "height_m", "year", "month", "day", "zone", "clock", "altitude", "azimuth",
                 "fraction", "distance_km"],
                positions_table(13, 2000),
                "moon topocentric altitude (no refraction) and azimuth in degrees, fraction illuminated, "
                "geocentric distance")
    sys.stderr.write("ephem's own rising/setting search differs by at most %.3f s where it finds the event\n"
                     % worst_crosscheck[0])


if __name__ == "__main__":
    main()
