"""The simulator's plots, drawn from the CSV rows with matplotlib into small PNG files."""
import math
import os
import re
import statistics

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

SIZE = (6.4, 3.6)
DPI = 80
CAUSES = ["wall", "zombie bites", "none"]


def group_of(row):
    label = row["upgrades"]
    if int(row["career"]):
        label = "career " + label
    if row["tuning"]:
        label += " / " + row["tuning"]
    return label


def grouped(rows):
    groups = {}
    for r in rows:
        groups.setdefault(group_of(r), []).append(r)
    return groups


def save(fig, out_dir, name):
    path = os.path.join(out_dir, name)
    fig.tight_layout()
    fig.savefig(path, dpi=DPI)
    plt.close(fig)
    return path


def scores(groups, out_dir):
    fig, ax = plt.subplots(figsize=SIZE)
    top = max(int(r["score"]) for rs in groups.values() for r in rs)
    bins = [top * i / 24 for i in range(25)] if top > 0 else 10
    for name, rs in groups.items():
        ax.hist([int(r["score"]) for r in rs], bins=bins, alpha=0.55, label=name)
    ax.set_xlabel("score")
    ax.set_ylabel("runs")
    ax.set_title("Scores")
    ax.legend(fontsize=8)
    return save(fig, out_dir, "scores.png")


def alive(groups, out_dir, limit):
    fig, ax = plt.subplots(figsize=SIZE)
    steps = [limit * i / 200 for i in range(201)]
    for name, rs in groups.items():
        ends = [float(r["seconds"]) if r["cause"] != "none" else math.inf for r in rs]
        ax.plot(steps, [sum(e > t for e in ends) / len(ends) for t in steps], label=name)
    ax.set_xlabel("seconds of the run")
    ax.set_ylabel("share of runs alive")
    ax.set_ylim(0, 1.05)
    ax.set_title("Runs still alive")
    ax.legend(fontsize=8)
    return save(fig, out_dir, "alive.png")


def juice(groups, out_dir, prices):
    fig, ax = plt.subplots(figsize=SIZE)
    names = list(groups)
    careers = [n for n in names if n.startswith("career")]
    if careers:
        # A career: the juice earned so far after each run of the row, averaged over the
        # careers, against what the dearest thing in the shop costs.
        for name in careers:
            totals = {}
            for r in groups[name]:
                totals.setdefault(int(r["career"]), []).append(
                    (int(r["career_run"]), int(r["brain_juice"])))
            by_run = {}
            for runs in totals.values():
                total = 0
                for k, j in sorted(runs):
                    total += j
                    by_run.setdefault(k, []).append(total)
            xs = sorted(by_run)
            ax.plot(xs, [statistics.mean(by_run[x]) for x in xs], marker=".", label=name)
        if "unluckuzibutton" in prices:
            ax.axhline(prices["unluckuzibutton"], linestyle="--", color="grey",
                       label="the uzi's unlock")
        ax.set_xlabel("run of the career")
        ax.set_ylabel("brain juice earned so far (mean)")
        ax.set_ylim(bottom=0)
        ax.legend(fontsize=8)
        ax.set_title("Brain juice over a career")
    else:
        ax.boxplot([[int(r["brain_juice"]) for r in groups[n]] for n in names], labels=names)
        ax.set_ylabel("brain juice earned")
        ax.set_title("Brain juice per run")
    return save(fig, out_dir, "juice.png")


def causes(groups, out_dir):
    fig, ax = plt.subplots(figsize=SIZE)
    names = list(groups)
    width = 0.8 / max(1, len(names))
    for i, name in enumerate(names):
        rs = groups[name]
        shares = [sum(r["cause"] == c for r in rs) / len(rs) for c in CAUSES]
        ax.bar([j + i * width for j in range(len(CAUSES))], shares, width, label=name)
    ax.set_xticks([j + width * (len(names) - 1) / 2 for j in range(len(CAUSES))])
    ax.set_xticklabels(["wall", "zombie bites", "none within the limit"])
    ax.set_ylabel("share of runs")
    ax.set_title("How runs end")
    ax.legend(fontsize=8)
    return save(fig, out_dir, "causes.png")


def level_order(name):
    m = re.match(r"(.*?)(\d+)$", name)
    return (m.group(1), int(m.group(2))) if m else (name, 0)


def runs_to_afford(groups, prices):
    """For each group, each upgrade level: the runs a player needs to afford it. A career
    gives the run in which its autopilot bought the level (the median over its careers; None
    if none bought it); other groups divide the level's price, with every lower level of its
    line, by the mean brain juice of a run."""
    out = {}
    levels = sorted(prices, key=level_order)
    for name, rs in groups.items():
        needed = {}
        if name.startswith("career"):
            careers = sorted({int(r["career"]) for r in rs})
            for lvl in levels:
                when = []
                for c in careers:
                    runs = sorted((r for r in rs if int(r["career"]) == c),
                                  key=lambda r: int(r["career_run"]))
                    for r in runs:
                        if lvl in r["bought"].split(";"):
                            when.append(int(r["career_run"]))
                            break
                needed[lvl] = statistics.median(when) if len(when) * 2 > len(careers) else None
        else:
            mean = statistics.mean(int(r["brain_juice"]) for r in rs)
            for lvl in levels:
                base, n = level_order(lvl)
                total = sum(p for other, p in prices.items()
                            if level_order(other)[0] == base and level_order(other)[1] <= n)
                needed[lvl] = total / mean if mean > 0 else None
        out[name] = needed
    return out


def afford(groups, prices, out_dir):
    table = runs_to_afford(groups, prices)
    levels = sorted(prices, key=level_order)
    fig, ax = plt.subplots(figsize=(SIZE[0], max(SIZE[1], 0.16 * len(levels) + 1)))
    names = list(table)
    height = 0.8 / max(1, len(names))
    top = max([v for t in table.values() for v in t.values() if v is not None] or [1])
    for i, name in enumerate(names):
        ys = [j + i * height for j in range(len(levels))]
        vals = [table[name][lvl] for lvl in levels]
        ax.barh(ys, [v if v is not None else 0 for v in vals], height, label=name)
        for y, v in zip(ys, vals):
            if v is None:
                ax.text(top * 0.01, y, "never", va="center", fontsize=5)
    ax.set_yticks([j + height * (len(names) - 1) / 2 for j in range(len(levels))])
    ax.set_yticklabels(levels, fontsize=5)
    ax.invert_yaxis()
    ax.set_xlabel("runs needed")
    ax.set_title("Runs needed to afford each upgrade")
    ax.legend(fontsize=7)
    return save(fig, out_dir, "afford.png"), table


def draw_all(rows, prices, out_dir, limit):
    groups = grouped(rows)
    if not groups:
        return []
    paths = [scores(groups, out_dir), alive(groups, out_dir, limit), juice(groups, out_dir, prices),
             causes(groups, out_dir)]
    if prices:
        path, _ = afford(groups, prices, out_dir)
        paths.append(path)
    return paths
