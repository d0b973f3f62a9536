#!/usr/bin/python3
"""How long velorim-cli takes to show a sheet, against a bare QtCore program that
reads the same file, and what many sheets in one run save.

    bench/cli_startup.py BUILD_DIR [PAIRS] [SHEETS]

One sheet: PAIRS pairs (default 30) of `velorim-cli show SHEET` and the bare reader
(bench/velorim-bench-bare-reader), alternating which goes first, each timed from
the start of its process to its exit. Prints each side's median and the median of
the pair ratios; the goal is at most 1.2.

Many sheets: SHEETS copies (default 1000) of the sheet, shown by one run of
`velorim-cli show FILE...` and by one run per file. Prints both times.

BUILD_DIR is a build configured with -DVELORIM_BENCH=ON. The sheet is
tests/data/worked_example.cm1.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

GOAL = 1.2
SHEET = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "worked_example.cm1")


def timed(command):
    started = time.perf_counter()
    finished = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - started
    if finished.returncode != 0:
        sys.exit(f"{' '.join(command[:3])} ... failed ({finished.returncode}): {finished.stderr.decode()}")
    return elapsed


def milliseconds(times):
    return (f"{statistics.median(times) * 1000:8.1f} ms "
            f"(min {min(times) * 1000:.1f}, max {max(times) * 1000:.1f})")


def one_sheet(cli, bare, pairs):
    show = [cli, "show", SHEET]
    read = [bare, SHEET]
    # One of each first, uncounted: the disk cache warms up.
    timed(show)
    timed(read)
    cli_times, bare_times, ratios = [], [], []
    for pair in range(pairs):
        if pair % 2 == 0:
            a = timed(show)
            b = timed(read)
        else:
            b = timed(read)
            a = timed(show)
        cli_times.append(a)
        bare_times.append(b)
        ratios.append(a / b)
    ratio = statistics.median(ratios)
    print(f"one sheet shown, median of {pairs} pairs:")
    print(f"  velorim-cli show {milliseconds(cli_times)}")
    print(f"  bare QtCore      {milliseconds(bare_times)}")
    print(f"  ratio            {ratio:8.2f}x (goal: at most {GOAL}x) {'met' if ratio <= GOAL else 'NOT met'}")
    return ratio <= GOAL


def many_sheets(cli, count):
    folder = tempfile.mkdtemp(prefix="velorim-cli-bench-")
    try:
        files = []
        for k in range(count):
            files.append(os.path.join(folder, f"sheet{k:05d}.cm1"))
            shutil.copyfile(SHEET, files[-1])
        one_run = timed([cli, "show", *files])
        started = time.perf_counter()
        for path in files:
            timed([cli, "show", path])
        runs = time.perf_counter() - started
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print(f"{count} sheets shown:")
    print(f"  in one run       {one_run * 1000:8.1f} ms ({one_run / count * 1000:.2f} ms a sheet)")
    print(f"  one run a sheet  {runs * 1000:8.1f} ms ({runs / count * 1000:.2f} ms a sheet)")
    print(f"  one run is {runs / one_run:.1f}x faster")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    cli = os.path.join(build, "cli", "velorim-cli")
    bare = os.path.join(build, "bench", "velorim-bench-bare-reader")
    for path in (cli, bare):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing: build with -DVELORIM_BENCH=ON")
    met = one_sheet(cli, bare, pairs)
    many_sheets(cli, count)
    sys.exit(0 if met else 1)


if __name__ == "__main__":
    main()
