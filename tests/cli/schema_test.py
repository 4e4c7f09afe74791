#!/usr/bin/python3
"""natlight-cli's JSON against the published schemas (schema/*.schema.json):
every command's answer, typed and as the windows' texts, for a set of
requests chosen to reach every kind of day, verdict and route row, and the
batch's request and answer lines.

usage: schema_test.py NATLIGHT_CLI SCHEMA_DIR ROUTE_DATA_DIR
"""

import json
import pathlib
import random
import subprocess
import sys
import tempfile
import warnings

import jsonschema

warnings.filterwarnings("ignore", category=DeprecationWarning)

cli, schema_dir, route_data = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what, file=sys.stderr)


# Every schema under its file's URI, so that "common.schema.json#/$defs/clock"
# resolves from any of them without the network.
schemas = {}
for path in sorted(schema_dir.glob("*.schema.json")):
    schema = json.loads(path.read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    schemas[path.name] = schema
store = {(schema_dir.resolve() / name).as_uri(): s for name, s in schemas.items()}


def validator(name):
    uri = (schema_dir.resolve() / name).as_uri()
    resolver = jsonschema.RefResolver(base_uri=uri, referrer=schemas[name], store=store)
    return jsonschema.Draft202012Validator(schemas[name], resolver=resolver)


validators = {name: validator(name) for name in schemas}


def check(schema, instance, what):
    errors = sorted(validators[schema].iter_errors(instance), key=lambda e: list(e.absolute_path))
    for e in errors[:3]:
        fail(f"{what}: {schema}: {'/'.join(map(str, e.absolute_path))}: {e.message}")
    return not errors


def run(args, stdin=None):
    r = subprocess.run([cli] + args, input=stdin, capture_output=True, text=True)
    if r.returncode != 0:
        fail(f"{' '.join(args)}: status {r.returncode}: {r.stderr.strip()}")
        return None
    return r.stdout


def answer(args):
    out = run(args)
    return json.loads(out) if out is not None else None


def place(lat, lon, zone="3"):
    return ["--zone", zone, "--lat", lat, "--lon", lon]


# Places and dates that give every kind of day and every television verdict:
# Moscow in autumn, 70° N at both solstices (polar day and night), 64° N at
# midsummer (white night), 69° S at the solstices, Greenwich with the summer
# box, the far west, and the year with sunsets at midnight.
points = [
    ("1997-09-24", "56.00", "37.37", "3", []),
    ("1997-06-21", "70.00", "37.37", "3", []),
    ("1997-12-21", "70.00", "37.37", "3", []),
    ("1997-06-21", "64.36", "40.43", "3", ["--summer"]),
    ("2025-01-15", "-69.00", "0", "0", ["--summer"]),
    ("2025-06-21", "-69.00", "-120.30", "19", []),
    ("1900-02-29", "0", "179.59", "12", []),
    ("2100-12-31", "-45.30", "-60", "21", []),
]
day_extras = [[], ["--lux", "2000", "--snow", "--cloud", "6"], ["--lux", "0.0005"], ["--lux", "50", "--cloud", "3"]]
answers = {"position": [], "day": [], "month": [], "year": [], "route": [], "moon": [], "light": [],
           "route-scan": []}
for date, lat, lon, zone, summer in points:
    for precise in ([], ["--precise"]):
        if precise and date.endswith("02-29"):
            continue
        answers["position"].append(
            answer(["position", "--date", date, "--time", "07:05", *place(lat, lon, zone), *summer, "--course", "300",
                    "--json", *precise]))
        for extra in day_extras:
            answers["day"].append(
                answer(["day", "--date", date, *place(lat, lon, zone), *summer, "--height", "1500", *extra, "--json",
                        *precise]))
        answers["month"].append(
            answer(["month", "--month", date[:7], *place(lat, lon, zone), *summer, "--height", "0", "--place", "Пункт",
                    "--json", *precise]))
# The moon's answers: Moscow, 70° N in the polar night and the polar day,
# 69° S, and dates without a moonrise or a moonset (3 and 17 January 2024 at
# Moscow); light of one moment and lists across midnight.
moon_points = points + [("2024-01-03", "56.00", "37.37", "3", []), ("2024-01-17", "56.00", "37.37", "3", [])]
for date, lat, lon, zone, summer in moon_points:
    if date.endswith("02-29"):
        continue
    answers["moon"].append(answer(["moon", "--date", date, *place(lat, lon, zone), *summer, "--height", "150",
                                   "--json"]))
    answers["month"].append(answer(["month", "--month", date[:7], *place(lat, lon, zone), *summer, "--height", "0",
                                    "--moon", "--json"]))
    for sky in ("1", "10"):
        answers["light"].append(answer(["light", "--date", date, "--time", "23:30", *place(lat, lon, zone), *summer,
                                        "--height", "0", "--sky", sky, "--json"]))
    answers["light"].append(answer(["light", "--date", date, "--time", "12:00", *place(lat, lon, zone), *summer,
                                    "--height", "0", "--precise", "--until", "11:00", "--step", "30", "--json"]))
answers["light"].append(answer(["light", "--date", "2024-01-25", "--time", "00:00", *place("56.00", "37.37"),
                                "--height", "0", "--until", "23:59", "--json"]))
answers["year"].append(answer(["year", "--year", "1984", *place("66.33", "37.37"), "--height", "0", "--precise",
                               "--json"]))
answers["year"].append(answer(["year", "--year", "1900", *place("-69.59", "-179.59", "24"), "--height", "30000",
                               "--json"]))
routes = sorted(p for p in route_data.iterdir() if (p / "astr1.dat").exists())
with tempfile.TemporaryDirectory() as tmp:
    run(["route", "--example", tmp])
    for folder in routes + [pathlib.Path(tmp)]:
        for precise in ([], ["--precise"]):
            answers["route"].append(answer(["route", "--dir", str(folder), "--json", *precise]))
            # The take-off windows over the year's end, every kind of requirement.
            answers["route-scan"].append(answer(
                ["route", "--dir", str(folder), "--scan", "2024-12-30..2025-01-01", "--step", "97", "--json",
                 "--need", "day; night@2-3; land-before sunset 15; land-before darkness; lux>=0.0022@2-3; "
                 "lux<=1000; sun>=-10; moon>=0", *precise]))

    for command, found in answers.items():
        for i, a in enumerate(found):
            if a is not None:
                check(f"{command}.schema.json", a, f"{command} answer {i}")
                check("batch-answer.schema.json", a, f"{command} answer {i} as a batch answer")

    # The same requests in a batch, typed and as the windows' texts, with
    # refused lines among them; random day and position requests besides.
    rng = random.Random(18)
    requests = []
    for date, lat, lon, zone, summer in points:
        common = {"zone": int(zone), "lat": lat, "lon": lon, "summer": bool(summer)}
        requests.append({"command": "day", "date": date, "height": 0, **common})
        requests.append({"command": "day", "date": date, "height": "0", "window-texts": True, **common})
        requests.append({"command": "position", "date": date, "time": "12:00", "course": 90, **common})
        requests.append({"command": "position", "date": date, "time": "12:00", "course": 90, "window-texts": True,
                         **common})
        requests.append({"command": "month", "month": date[:7], "height": 0, "precise": True, **common})
        requests.append({"command": "month", "month": date[:7], "height": 0, "window-texts": True, **common})
        if date.endswith("02-29"):
            continue  # the moon is always computed in the real calendar
        requests.append({"command": "moon", "date": date, "height": 0, **common})
        requests.append({"command": "light", "date": date, "time": "22:15", "height": 100, "sky": 2, **common})
        requests.append({"command": "light", "date": date, "time": "22:15", "height": "0", "until": "02:15",
                         "step": 20, "precise": True, **common})
        requests.append({"command": "month", "month": date[:7], "height": 0, "moon": True, **common})
    requests.append({"command": "year", "year": "1997", "zone": 3, "lat": 56, "lon": 37.37, "height": 0,
                     "window-texts": True})
    for folder in routes:
        requests.append({"command": "route", "dir": str(folder)})
        requests.append({"command": "route", "dir": str(folder), "window-texts": True, "precise": True})
        requests.append({"command": "route", "dir": str(folder), "scan": "2024-06-20..2024-06-21", "step": 120,
                         "sky": 3, "need": "night; land-before darkness 10"})
    for _ in range(300):
        date = f"{rng.randint(1900, 2100)}-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}"
        common = {"zone": rng.randint(0, 24), "lat": f"{rng.randint(-69, 89)}.{rng.randint(0, 59):02d}",
                  "lon": f"{rng.randint(-179, 179)}.{rng.randint(0, 59):02d}", "precise": rng.random() < 0.5}
        if rng.random() < 0.5:
            requests.append({"command": "day", "date": date, "height": rng.randint(-500, 30000),
                             "lux": rng.choice(["0.2", "5", "400", "3000"]), "cloud": rng.randint(0, 6), **common})
        else:
            requests.append({"command": "position", "date": date, "time": f"{rng.randint(0, 23):02d}:{rng.randint(0, 59):02d}",
                             "course": rng.randint(-360, 360), **common})
    for r in requests:
        check("batch-request.schema.json", r, f"request {json.dumps(r, ensure_ascii=False)}")
    refused = ['{"command":"day"}', "not json", '{"command":"day","date":"1997-09-24","what":1}', ""]
    lines = [json.dumps(r, ensure_ascii=False) for r in requests] + refused
    out = run(["batch"], stdin="\n".join(lines) + "\n")
    got = out.splitlines() if out is not None else []
    if len(got) != len(lines):
        fail(f"batch: {len(got)} answers to {len(lines)} lines")
    for i, (line, a) in enumerate(zip(lines, got)):
        parsed = json.loads(a)
        check("batch-answer.schema.json", parsed, f"batch line {i + 1}: {line}")
        if i < len(requests):
            r = requests[i]
            if "error" in parsed:
                # A random request may be refused (29 February of the precise mode).
                if not r.get("precise"):
                    fail(f"batch line {i + 1} refused: {parsed['error']}: {line}")
                continue
            schema = ("window-texts.schema.json" if r.get("window-texts") else
                      "route-scan.schema.json" if r.get("scan") else f"{r['command']}.schema.json")
            check(schema, parsed, f"batch line {i + 1}: {line}")
        elif "error" not in parsed:
            fail(f"batch line {i + 1} not refused: {line}")

# The request schema refuses what the batch refuses.
for bad in [{"command": "day", "date": "1997-09-24", "zone": 3, "lat": "56", "lon": "37", "height": 0, "what": 1},
            {"command": "day", "date": "1997-09-24", "zone": 3, "lat": "56", "lon": "37"},
            {"command": "month", "month": "1997-09", "zone": 3, "lat": "56", "lon": "37", "height": 0, "csv": True},
            {"command": "route", "example": "x"},
            {"command": "day", "date": "1997-09-24", "zone": 3, "lat": "56", "lon": "37", "height": 0, "snow": 1},
            {"command": "batch"},
            {"command": "moon", "date": "2024-01-25", "zone": 3, "lat": "56", "lon": "37", "height": 0,
             "window-texts": True},
            {"command": "light", "date": "2024-01-25", "zone": 3, "lat": "56", "lon": "37", "height": 0},
            {"command": "light", "date": "2024-01-25", "time": "23:00", "zone": 3, "lat": "56", "lon": "37",
             "height": 0, "csv": True}]:
    if validators["batch-request.schema.json"].is_valid(bad):
        fail(f"request schema takes {json.dumps(bad)}")

if failures:
    print(f"{len(failures)} failures", file=sys.stderr)
    sys.exit(1)
print(f"{sum(len(a) for a in answers.values())} answers and {len(requests)} batch lines valid")
