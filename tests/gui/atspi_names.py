#!/usr/bin/python3
"""Reads the main window's controls as a screen reader does, through the desktop's
accessibility bus, and fails on any control that takes the focus but has no name.

    atspi_names.py VELORIM_BINARY

Runs everything it needs privately: a D-Bus session (dbus-run-session), the
accessibility bus (at-spi-bus-launcher), an Xvfb display, and the program on it with
Qt's accessibility always on and a home folder of its own. Prints the names it read.
Exits 77 (skipped) when Xvfb is not installed; every other missing piece is a
failure. Needs the Debian packages xvfb, dbus-daemon, at-spi2-core, python3-pyatspi.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
INNER = "VELORIM_ATSPI_INNER"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
WHOLE_RUN_SECONDS = 150
WINDOW_SECONDS = 60


def fail(message):
    print(f"atspi_names: {message}", file=sys.stderr, flush=True)
    sys.exit(1)


def start(command, **options):
    # Each helper leads its own process group, so that it goes with all it started.
    return subprocess.Popen(command, start_new_session=True, **options)


def stop(process):
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=5)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()


def start_xvfb():
    """Xvfb on the first free display; returns the process and the display name."""
    read_end, write_end = os.pipe()
    server = start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                   pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        stop(server)
        fail("Xvfb gave no display number")
    return server, ":" + number.decode().strip()


def wait_for(what, probe, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.25)
    fail(f"no {what} within {seconds} s")


def main_window(pyatspi, pid):
    """The program's main window on the bus, once it shows its tabs."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        try:
            application = desktop.getChildAtIndex(i)
            if application is None or application.get_process_id() != pid:
                continue
            for k in range(application.childCount):
                frame = application.getChildAtIndex(k)
                if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME and find_tabs(pyatspi, frame):
                    return frame
        except Exception:  # a window coming or going while we look
            continue
    return None


def find_tabs(pyatspi, node, depth=0):
    if node is None or depth > 12:
        return False
    if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST:
        return True
    return any(find_tabs(pyatspi, node.getChildAtIndex(i), depth + 1) for i in range(node.childCount))


def read_controls(pyatspi, node, path, controls, depth=0):
    """(path, role, name, description) of every focusable node under node."""
    if node is None or depth > 40:
        return
    role = node.getRoleName()
    if node.getState().contains(pyatspi.STATE_FOCUSABLE):
        controls.append((path, role, node.name or "", node.description or ""))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        read_controls(pyatspi, child, f"{path}/{i}", controls, depth + 1)


def bus_name_owned(name):
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                          GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


def inner(binary):
    if not os.access(BUS_LAUNCHER, os.X_OK):
        fail(f"{BUS_LAUNCHER} is missing: install at-spi2-core")

    launcher = server = program = None
    home = tempfile.mkdtemp(prefix="velorim-atspi-")
    try:
        launcher = start([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
        wait_for("accessibility bus", lambda: bus_name_owned("org.a11y.Bus"), 20)
        try:
            import pyatspi  # it finds the accessibility bus as it loads
        except ImportError:
            fail("python3-pyatspi is not installed")
        server, display = start_xvfb()
        environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_DATA_HOME=os.path.join(home, ".local", "share"), LC_ALL="C.UTF-8")
        environment.pop("XDG_RUNTIME_DIR", None)
        program = start([binary, "--new-window"], env=environment, stdout=subprocess.DEVNULL,
                        stderr=subprocess.PIPE)
        def shown_window():
            if program.poll() is not None:
                fail(f"velorim ended with {program.returncode}: {program.stderr.read().decode()}")
            return main_window(pyatspi, program.pid)

        frame = wait_for("main window on the accessibility bus", shown_window, WINDOW_SECONDS)
        controls = []
        read_controls(pyatspi, frame, frame.name, controls)
        unnamed = [c for c in controls if not c[2].strip()]
        cells = [c for c in controls if c[1] == "table cell"]
        for path, role, name, description in controls:
            if role != "table cell":
                extra = f" ({description})" if description else ""
                print(f"{role}: {name or '<no name>'}{extra}")
        print(f"table cells: {len(cells)}, named: {sum(1 for c in cells if c[2].strip())}")
        if not controls:
            fail("the main window offered no focusable control")
        if unnamed:
            fail("focusable controls without a name:\n" + "\n".join(f"  {p} [{r}]" for p, r, _, _ in unnamed))
        print(f"atspi_names: all {len(controls)} focusable controls have a name")
    finally:
        stop(program)
        stop(server)
        stop(launcher)
        shutil.rmtree(home, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    binary = os.path.abspath(sys.argv[1])
    if os.environ.get(INNER):
        # A hung bus ends the run, never the test suite; the helpers go with it.
        for stopping in (signal.SIGALRM, signal.SIGTERM, signal.SIGHUP):
            signal.signal(stopping, lambda number, frame: fail(f"stopped by signal {number}"))
        signal.alarm(WHOLE_RUN_SECONDS)
        inner(binary)
        return
    if not shutil.which("Xvfb"):
        print("atspi_names: Xvfb is not installed; skipped", flush=True)
        sys.exit(SKIP)
    if not shutil.which("dbus-run-session"):
        fail("dbus-run-session is missing: install dbus-daemon")
    environment = dict(os.environ, **{INNER: "1"})
    for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"):
        environment.pop(name, None)
    session = start(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), binary],
                    env=environment)
    signal.signal(signal.SIGTERM, lambda number, frame: (stop(session), fail("stopped")))
    try:
        code = session.wait(timeout=WHOLE_RUN_SECONDS + 30)
    except subprocess.TimeoutExpired:
        stop(session)
        fail("the run did not end in time")
    sys.exit(code)


if __name__ == "__main__":
    main()
