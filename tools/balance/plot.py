#!/usr/bin/python3
"""Draws the balance plots and writes the milestone summary from the simulator's output.

    /usr/bin/python3 tools/balance/plot.py content/balance

Reads <strategy>.csv, <strategy>-events.csv and <strategy>-milestones.json for every
strategy in the folder; writes one PNG per figure (one line per strategy on the same
axes, against calendar days) and summary.md.
"""

import csv
import json
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

STRATEGIES = ["active", "idle", "ads"]
COLOURS = {"active": "tab:blue", "idle": "tab:green", "ads": "tab:orange"}

FIGURES = [
    ("money", "Money", ["money"], True),
    ("income", "Income per second (catches)", ["income_per_second"], True),
    ("multiplier", "Catch multiplier and its sources",
     ["catch_multiplier", "book_factor", "skill_factor", "wheel_multiple"], True),
    ("sea", "Sea point (now and deepest)", ["sea_point", "max_sea_point"], False),
    ("boat", "Boat level", ["boat_level"], False),
    ("crew", "Crew members and their levels", ["crew", "crew_levels"], False),
    ("returns", "Returns to the first sea and fish experience", ["returns", "fish_experience"], False),
    ("diamonds", "Diamonds", ["diamonds"], False),
    ("vip", "VIP level", ["vip_level"], False),
]
STYLES = ["-", "--", ":", "-."]


def read_rows(folder, strategy):
    path = os.path.join(folder, f"{strategy}.csv")
    if not os.path.exists(path):
        return None
    with open(path, newline="") as f:
        return [{k: (v if k == "strategy" else float(v)) for k, v in row.items()}
                for row in csv.DictReader(f)]


def plot(folder, runs):
    for name, title, columns, log in FIGURES:
        fig, ax = plt.subplots(figsize=(9, 4.5))
        for strategy, rows in runs.items():
            days = [r["days"] for r in rows]
            for style, column in zip(STYLES, columns):
                values = [r[column] for r in rows]
                if log:
                    values = [v if v > 0 else float("nan") for v in values]
                label = strategy if len(columns) == 1 else f"{strategy}: {column.replace('_', ' ')}"
                ax.plot(days, values, style, color=COLOURS.get(strategy), label=label, linewidth=1.4)
        if log:
            ax.set_yscale("log")
        ax.set_title(title)
        ax.set_xlabel("calendar days since the first opening")
        ax.grid(True, alpha=0.3)
        ax.legend(fontsize=7, ncol=2)
        fig.tight_layout()
        fig.savefig(os.path.join(folder, f"{name}.png"), dpi=90)
        plt.close(fig)


def clock(seconds):
    if seconds is None or seconds < 0:
        return "—"
    seconds = int(seconds)
    hours, rest = divmod(seconds, 3600)
    return f"{hours}:{rest // 60:02d}:{rest % 60:02d}" if hours else f"{rest // 60}:{rest % 60:02d}"


def milestone_rows(milestones):
    keys = ["first upgrade", "first crew member"] + [f"sea {p}" for p in range(2, 13)] + [
        "first return", "first VIP level", "first wheel spin", "first money box",
        "first equipment box", "first map piece"]
    return [k for k in keys if any(k in m.get("milestones", {}) for m in milestones.values())]


def summary(folder, milestones):
    lines = ["# Balance summary", "",
             "Written by `tools/balance/plot.py` from the simulator's runs (see content/README.md).",
             "Times are play time (h:mm:ss, time away not counted) and, in brackets, the calendar",
             "day it happened on (day 1 is the first).", ""]
    names = [s for s in STRATEGIES if s in milestones]
    lines.append("| milestone | " + " | ".join(names) + " |")
    lines.append("|---|" + "---|" * len(names))
    for key in milestone_rows(milestones):
        cells = []
        for s in names:
            m = milestones[s].get("milestones", {}).get(key)
            cells.append(f"{clock(m['playSeconds'])} (day {int(m['days']) + 1})" if m else "—")
        lines.append(f"| {key} | " + " | ".join(cells) + " |")
    lines.append("")
    lines.append("| run | " + " | ".join(names) + " |")
    lines.append("|---|" + "---|" * len(names))
    lines.append("| play time | " + " | ".join(clock(milestones[s]["playSeconds"]) for s in names) + " |")
    lines.append("| calendar days | " + " | ".join(f"{milestones[s]['days']:.1f}" for s in names) + " |")
    lines.append("| longest wait for something new, first hour | " + " | ".join(
        clock(milestones[s]["longestGapWithoutNewsFirstHour"]) for s in names) + " |")
    lines.append("| longest play without a purchase adding 10 % | " + " | ".join(
        clock(milestones[s]["longestGapWithoutTenPercent"]) for s in names) + " |")
    lines.append("")
    lines.append("Plots: " + ", ".join(f"[{n}]({n}.png)" for n, *_ in FIGURES) + ".")
    shots = sorted(n for n in os.listdir(folder) if n.startswith("play-") and n.endswith(".png"))
    if shots:
        lines.append("")
        lines.append("A first hour of *active* played in the window: " +
                     ", ".join(f"[{n[5:-4]}]({n})" for n in shots) + ".")
    with open(os.path.join(folder, "summary.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "content/balance"
    runs, milestones = {}, {}
    for strategy in STRATEGIES:
        rows = read_rows(folder, strategy)
        if rows:
            runs[strategy] = rows
        path = os.path.join(folder, f"{strategy}-milestones.json")
        if os.path.exists(path):
            with open(path) as f:
                milestones[strategy] = json.load(f)
    if not runs:
        sys.exit(f"plot.py: no simulator output in {folder}")
    plot(folder, runs)
    summary(folder, milestones)


if __name__ == "__main__":
    main()
