"""One CSV row per run, made from the run's --dump, written whole."""
import csv
import io
import os

COLUMNS = [
    "seed", "upgrades", "tuning", "career", "career_run",
    "seconds", "score", "cause", "revives",
    "kills_handgun", "kills_shotgun", "kills_uzi", "kills_axe",
    "head_shots", "critical_hits", "brain_juice",
    "pickups_armorpack", "pickups_handgunammopack", "pickups_shotgunammopack",
    "pickups_shotgun", "pickups_uzi",
    "doors", "juice_after", "bought",
]

PICKUPS = ["armorpack", "handgunammopack", "shotgunammopack", "shotgun", "uzi"]


class DumpError(Exception):
    """A run that left no usable dump: it did not finish."""


def row_from_dump(dump, seed, upgrades, tuning, career=0, career_run=0):
    """The run's figures from its dump (a parsed --dump of an --autopilot=fair run)."""
    run = dump.get("game", {}).get("run")
    if run is None:
        raise DumpError("the dump has no run (the game never reached the run)")
    store = dump.get("store", {})
    juice = store.get("totalbeyinSivisi", {}).get("value", 0)
    bought = [b["button"].rsplit("/", 1)[-1] for b in dump.get("autopilot", {}).get("bought", [])]
    kills = run["kills"]
    row = {
        "seed": seed, "upgrades": upgrades, "tuning": tuning,
        "career": career, "career_run": career_run,
        "seconds": "%.2f" % run["seconds_alive"], "score": run["score"],
        "cause": run["cause"], "revives": run["revives"],
        "kills_handgun": kills["handgun"], "kills_shotgun": kills["shotgun"],
        "kills_uzi": kills["uzi"], "kills_axe": kills["axe"],
        "head_shots": run["head_shots"], "critical_hits": run["critical_hits"],
        "brain_juice": run["brain_juice"],
        "doors": run["doors"], "juice_after": juice, "bought": ";".join(bought),
    }
    for p in PICKUPS:
        row["pickups_" + p] = run["pickups"][p]
    return row


def format_rows(rows, header=False):
    out = io.StringIO()
    w = csv.DictWriter(out, fieldnames=COLUMNS, lineterminator="\n")
    if header:
        w.writeheader()
    for r in rows:
        w.writerow(r)
    return out.getvalue()


def sort_key(row):
    return (str(row["tuning"]), str(row["upgrades"]), int(row["career"]), int(row["seed"]),
            int(row["career_run"]))


class CsvAppender:
    """The CSV file of a simulation: a header, then rows appended whole, each with one write
    of the whole line and a flush, so an interruption leaves only finished rows."""

    def __init__(self, path):
        self.path = path
        self.fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        os.write(self.fd, format_rows([], header=True).encode())
        self.count = 0

    def append(self, row):
        os.write(self.fd, format_rows([row]).encode())
        self.count += 1

    def close(self):
        os.close(self.fd)


def read_csv(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


def write_sorted(path, rows):
    """The whole CSV, rows in order of tuning, upgrades, career and seed, put in place at once."""
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write(format_rows(sorted(rows, key=sort_key), header=True))
    os.replace(tmp, path)
