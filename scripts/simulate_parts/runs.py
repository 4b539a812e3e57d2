"""Runs of the fair autopilot: the stores they start from, one run, one career."""
import json
import os
import shutil
import subprocess
import threading
import time

from . import rows

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
SEED_STORE = os.path.join(REPO, "scripts", "seed-store")
DEFAULT_ZOMBIERUN = os.path.join(REPO, "build", "release", "app", "zombierun")

# The main menu's time to shop before a career's run, on top of the run's own limit.
MENU_SECONDS = 300
# Juice enough to buy every upgrade, for the fully upgraded store.
ALL_THE_JUICE = 10_000_000


# The wall time of every game process run so far, for the simulation's speed figures.
wall_seconds = []
_lock = threading.Lock()


class RunError(Exception):
    pass


def tuning_args(tuning):
    return ["--tuning", tuning] if tuning else []


def run_game(zombierun, args, live=None):
    """Runs zombierun with `args`; returns its exit code and stderr. `live`, a set, holds the
    process while it runs, so an interruption can stop it."""
    started = time.monotonic()
    p = subprocess.Popen([zombierun] + args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                         text=True)
    if live is not None:
        live.add(p)
    try:
        _, err = p.communicate()
    finally:
        if live is not None:
            live.discard(p)
    with _lock:
        wall_seconds.append(time.monotonic() - started)
    return p.returncode, err.strip()


def copy_store(template, data_dir):
    """A fresh data folder holding a copy of the store in `template` (a folder)."""
    if os.path.exists(data_dir):
        shutil.rmtree(data_dir)
    os.makedirs(data_dir)
    for name in ("progress.db", "progress.db-wal"):
        src = os.path.join(template, name)
        if os.path.exists(src):
            shutil.copy2(src, os.path.join(data_dir, name))


def seed_store(folder, juice=None):
    args = [SEED_STORE, folder] + ([str(juice)] if juice is not None else [])
    r = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if r.returncode != 0:
        raise RunError("seed-store failed: " + r.stderr.strip())


def prepare_store(upgrades, tuning, folder, zombierun):
    """The store a run of upgrade state `upgrades` starts from, made in `folder`: "base" (the
    shop's base values), "full" (the fair autopilot has bought everything in the shop), or the
    path of a progress.db (or of the folder that holds one)."""
    if os.path.exists(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    if upgrades == "base":
        seed_store(folder)
    elif upgrades == "full":
        seed_store(folder, ALL_THE_JUICE)
        dump = os.path.join(folder, "shopping.json")
        code, err = run_game(zombierun, [
            "--headless", "--scene", "1", "--autopilot=fair", "--autopilot-runs", "0",
            "--data-dir", folder, "--dump", dump, "--seconds", "900"] + tuning_args(tuning))
        if code != 0:
            raise RunError("buying every upgrade failed: " + err)
        os.remove(dump)
        # What is left over would show as every run's juice.
        r = subprocess.run(["sqlite3", os.path.join(folder, "progress.db"),
                            "UPDATE settings SET value = 0 WHERE key = 'totalbeyinSivisi'"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if r.returncode != 0:
            raise RunError("cannot empty the wallet of the full store: " + r.stderr.strip())
    else:
        src = upgrades
        if os.path.isdir(src):
            src = os.path.join(src, "progress.db")
        if not os.path.isfile(src):
            raise RunError("no store at " + upgrades + " (give base, full, or a progress.db)")
        shutil.copy2(src, os.path.join(folder, "progress.db"))
    for stale in ("progress.db.lock", "progress.db-shm"):
        path = os.path.join(folder, stale)
        if os.path.exists(path):
            os.remove(path)


def upgrades_label(upgrades):
    return upgrades if upgrades in ("base", "full") else os.path.basename(upgrades.rstrip("/"))


def tuning_label(tuning):
    return os.path.basename(tuning) if tuning else ""


def read_dump(path):
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        raise RunError("no dump: %s" % e)


def one_run(job, live=None):
    """Plays job's single run from its store; returns its row."""
    data = job["data_dir"]
    copy_store(job["store"], data)
    dump = os.path.join(data, "dump.json")
    code, err = run_game(job["zombierun"], [
        "--headless", "--scene", "2", "--autopilot=fair", "--seed", str(job["seed"]),
        "--data-dir", data, "--dump", dump, "--seconds", str(job["limit"])]
        + tuning_args(job["tuning"]), live)
    if code != 0:
        raise RunError("seed %d: zombierun exit %d: %s" % (job["seed"], code, err))
    row = rows.row_from_dump(read_dump(dump), job["seed"], upgrades_label(job["upgrades"]),
                             tuning_label(job["tuning"]))
    shutil.rmtree(data)
    return row


def career(job, on_row, live=None, stop=None):
    """Plays job's career: its runs in a row on one store, each from the main menu, where the
    autopilot first spends its juice; `on_row` gets each run's row as that run ends."""
    data = job["data_dir"]
    copy_store(job["store"], data)
    for k in range(job["career_runs"]):
        if stop is not None and stop.is_set():
            return
        seed = job["seed"] + k
        dump = os.path.join(data, "dump.json")
        code, err = run_game(job["zombierun"], [
            "--headless", "--scene", "1", "--autopilot=fair", "--seed", str(seed),
            "--data-dir", data, "--dump", dump,
            "--autopilot-run-seconds", str(job["limit"]),
            "--seconds", str(job["limit"] + MENU_SECONDS)] + tuning_args(job["tuning"]), live)
        if code != 0:
            raise RunError("career %d run %d: zombierun exit %d: %s"
                           % (job["career"], k + 1, code, err))
        on_row(rows.row_from_dump(read_dump(dump), seed, upgrades_label(job["upgrades"]),
                                  tuning_label(job["tuning"]), job["career"], k + 1))
        os.remove(dump)
    shutil.rmtree(data)


def prices(zombierun, store, tuning, folder):
    """The shop's price of every upgrade level, by level button name, as the main menu shows
    them."""
    copy_store(store, folder)
    dump = os.path.join(folder, "menu.json")
    code, err = run_game(zombierun, ["--headless", "--scene", "1", "--seconds", "0.5",
                                     "--data-dir", folder, "--dump", dump] + tuning_args(tuning))
    if code != 0:
        raise RunError("reading the shop's prices failed: " + err)
    labels = read_dump(dump)["labels"]
    shutil.rmtree(folder)
    out = {}
    for key, text in labels.items():
        parts = key.split("/")
        if len(parts) >= 2 and parts[-1] == "fiyat" and text.strip().isdigit():
            out[parts[-2]] = int(text)
        if parts[-1] == "unluckuzibutton":
            digits = "".join(c for c in text if c.isdigit())
            if digits:
                out["unluckuzibutton"] = int(digits)
    return out
