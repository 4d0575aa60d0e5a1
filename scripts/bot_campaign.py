#!/usr/bin/env python3
"""Plays every mission with the game's test player and turns its reports into a table and a plot.

    python3 scripts/bot_campaign.py [--program PATH] [--seed N] [--jobs N] [--reports FILE] [--out DIR]

Each mission runs as `vantage --bot --mission N --seed S` with a fresh data folder, so no run sees another's
progress. With --reports the JSON lines of an earlier run are read instead of playing. Writes, in DIR
(default docs/bot): bot_reports.jsonl, bot_table.md and bot_difficulty.png (drawn by gnuplot).
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MISSIONS = 50
BLOCK = 5  # missions to a block, the last its boss
COLUMNS = (("mission", "mission"), ("won", "won"), ("outcome", "outcome"), ("seconds", "seconds"),
           ("shots", "shots"), ("hits", "hits"), ("head_shots", "head shots"), ("kills", "kills"),
           ("damage_taken", "damage"), ("cash_earned", "cash"), ("first_target_seconds", "first target (s)"),
           ("difficulty", "difficulty"))


def play(program, mission, seed):
    """One mission's report, or a report of the failure when the program printed none."""
    with tempfile.TemporaryDirectory(prefix="vantage-bot-") as data:
        done = subprocess.run([program, "--bot", "--mission", str(mission), "--seed", str(seed),
                               "--data-dir", data], capture_output=True, text=True, check=False)
    for line in done.stdout.splitlines():
        if line.startswith("{"):
            return json.loads(line)
    sys.exit(f"bot_campaign: mission {mission} printed no report (status {done.returncode}):\n{done.stderr}")


def read_reports(path):
    with open(path, encoding="utf-8") as lines:
        return [json.loads(line) for line in lines if line.strip()]


def table(reports):
    rows = ["| " + " | ".join(title for _, title in COLUMNS) + " |",
            "|" + "---|" * len(COLUMNS)]
    for report in reports:
        cells = []
        for key, _ in COLUMNS:
            value = report[key]
            cells.append("yes" if value is True else "no" if value is False else str(value))
        rows.append("| " + " | ".join(cells) + " |")
    won = sum(1 for r in reports if r["won"])
    rows.append("")
    rows.append(f"{won} of {len(reports)} missions won.")
    rows.append("")
    rows.append("| block | missions | mean difficulty | boss the hardest |")
    rows.append("|---|---|---|---|")
    for block, means in enumerate(block_means(reports)):
        missions = reports[block * BLOCK:(block + 1) * BLOCK]
        boss = missions[-1]["difficulty"] >= max(r["difficulty"] for r in missions)
        rows.append(f"| {block} | {missions[0]['mission']} to {missions[-1]['mission']} | {means:.1f} | "
                    f"{'yes' if boss else 'no'} |")
    return "\n".join(rows) + "\n"


def block_means(reports):
    """The mean difficulty of each block of five, the figure the campaign's trend is judged by."""
    return [sum(r["difficulty"] for r in reports[b:b + BLOCK]) / BLOCK for b in range(0, len(reports), BLOCK)]


def plot(reports, out):
    """Difficulty over mission number: won missions as bars, lost ones as red crosses at their figure, and each
    block's mean as a line across its five, the campaign's trend."""
    gnuplot = shutil.which("gnuplot")
    if gnuplot is None:
        sys.exit("bot_campaign: gnuplot is missing (scripts/install-deps.sh test installs gnuplot-nox)")
    with tempfile.TemporaryDirectory(prefix="vantage-plot-") as work:
        data = os.path.join(work, "difficulty.dat")
        with open(data, "w", encoding="utf-8") as lines:
            for r in reports:
                lines.write(f"{r['mission']} {r['difficulty']} {1 if r['won'] else 0}\n")
        means = os.path.join(work, "blocks.dat")
        with open(means, "w", encoding="utf-8") as lines:
            for block, mean in enumerate(block_means(reports)):
                lines.write(f"{block * BLOCK - 0.4} {mean}\n{block * BLOCK + BLOCK - 0.6} {mean}\n\n")
        script = f"""
set terminal pngcairo size 1200,500 font "DejaVu Sans,11"
set output "{os.path.join(out, 'bot_difficulty.png')}"
set title "Difficulty of each mission, as the test player found it"
set xlabel "mission (zero-based)"
set ylabel "difficulty (effort seconds)"
set xrange [-1:{MISSIONS}]
set yrange [0:*]
set xtics 5
set mxtics 5
set grid ytics
set style fill solid 0.8 noborder
set boxwidth 0.7
set key top left
plot "{data}" using 1:($3 == 1 ? $2 : 1/0) with boxes lc rgb "#3b7dd8" title "won", \\
     "{data}" using 1:($3 == 0 ? $2 : 1/0) with points pt 2 ps 2 lw 2 lc rgb "#d83b3b" title "lost", \\
     "{means}" using 1:2 with lines lw 3 lc rgb "#e0902a" title "mean of its block of five"
"""
        subprocess.run([gnuplot], input=script, text=True, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "release", "src", "vantage"))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--reports", help="read these JSON lines instead of playing")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "bot"))
    args = parser.parse_args()

    if args.reports:
        reports = read_reports(args.reports)
    else:
        if not os.access(args.program, os.X_OK):
            sys.exit(f"bot_campaign: no program at {args.program} (build it: cmake --preset release && "
                     "cmake --build --preset release)")
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            reports = list(pool.map(lambda m: play(args.program, m, args.seed), range(MISSIONS)))
    reports.sort(key=lambda r: r["mission"])
    os.makedirs(args.out, exist_ok=True)
    if not args.reports:
        with open(os.path.join(args.out, "bot_reports.jsonl"), "w", encoding="utf-8") as lines:
            lines.writelines(json.dumps(r, separators=(",", ":")) + "\n" for r in reports)
    with open(os.path.join(args.out, "bot_table.md"), "w", encoding="utf-8") as out:
        out.write(table(reports))
    plot(reports, args.out)
    print(f"bot_campaign: {sum(r['won'] for r in reports)} of {len(reports)} won; see {args.out}")


if __name__ == "__main__":
    main()
