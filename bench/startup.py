#!/usr/bin/python3
"""How long Velorim takes to show its first window, against a bare Qt window.

Starts a private Xvfb display and, for each of PAIRS pairs, starts the program and
the bare window in turn (alternating which goes first), timing each from the start
of the process to the X server's MapNotify of its first top-level window. Prints
each side's median and the median of the pair ratios; the goal is at most 1.2.

    bench/startup.py BUILD_DIR [PAIRS]

BUILD_DIR is a build configured with -DVELORIM_BENCH=ON (it holds app/velorim and
bench/velorim-bench-bare-window). Needs Xvfb and python3-xlib (Debian packages
xvfb and python3-xlib).
"""
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

try:
    from Xlib import X, display as xdisplay
except ImportError:
    sys.exit("bench/startup.py needs python3-xlib (apt-get install python3-xlib)")

GOAL = 1.2


def start_xvfb():
    for number in range(90, 120):
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            try:
                return server, f":{number}", xdisplay.Display(f":{number}")
            except Exception:
                time.sleep(0.05)
        server.kill()
    sys.exit("no Xvfb display could be started")


def drain(conn):
    while conn.pending_events():
        conn.next_event()


def time_to_first_map(conn, command, environment, timeout=30.0):
    drain(conn)
    started = time.perf_counter()
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            left = timeout - (time.perf_counter() - started)
            if left <= 0:
                raise RuntimeError(f"{command[0]} showed no window within {timeout} s")
            if not conn.pending_events():
                select.select([conn.fileno()], [], [], left)
            while conn.pending_events():
                if conn.next_event().type == X.MapNotify:
                    return time.perf_counter() - started
    finally:
        process.kill()
        process.wait()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    program = [os.path.join(build, "app", "velorim"), "--new-window"]
    bare = [os.path.join(build, "bench", "velorim-bench-bare-window")]
    for path in (program[0], bare[0]):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing: build with -DVELORIM_BENCH=ON")
    if not shutil.which("Xvfb"):
        sys.exit("bench/startup.py needs Xvfb (apt-get install xvfb)")

    server, name, conn = start_xvfb()
    home = tempfile.mkdtemp(prefix="velorim-startup-")
    try:
        conn.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        conn.sync()
        environment = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", HOME=home,
                           XDG_CONFIG_HOME=os.path.join(home, "config"),
                           VELORIM_INSTANCE=f"velorim-startup-bench-{os.getpid()}")
        # One of each first, uncounted: the disk cache and the font cache warm up.
        time_to_first_map(conn, program, environment)
        time_to_first_map(conn, bare, environment)
        program_times, bare_times, ratios = [], [], []
        for pair in range(pairs):
            if pair % 2 == 0:
                a = time_to_first_map(conn, program, environment)
                b = time_to_first_map(conn, bare, environment)
            else:
                b = time_to_first_map(conn, bare, environment)
                a = time_to_first_map(conn, program, environment)
            program_times.append(a)
            bare_times.append(b)
            ratios.append(a / b)
        ratio = statistics.median(ratios)
        print(f"first window mapped, median of {pairs} pairs:")
        print(f"  velorim     {statistics.median(program_times) * 1000:8.1f} ms "
              f"(min {min(program_times) * 1000:.1f}, max {max(program_times) * 1000:.1f})")
        print(f"  bare window {statistics.median(bare_times) * 1000:8.1f} ms "
              f"(min {min(bare_times) * 1000:.1f}, max {max(bare_times) * 1000:.1f})")
        print(f"  ratio       {ratio:8.2f}x (goal: at most {GOAL}x) {'met' if ratio <= GOAL else 'NOT met'}")
    finally:
        conn.close()
        server.kill()
        server.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
