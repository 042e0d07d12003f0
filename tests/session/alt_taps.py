#!/usr/bin/python3
"""Quick Alt taps and Alt held a moment, under Orca: which of them open a program's menu.

Run inside a desktop session (run_in_session.sh), once with this program and once with
plain_menu_window (a plain Qt program) to tell the program's part from Qt's:

    run_in_session.sh alt_taps.py PROGRAM [TAPS [HELD [DOWNS]]]
Starts Orca as screen_reader_test.py does, then the program; types TAPS quick taps (7) and HELD
presses held 0.3 s (3), each followed by Escape once the menu is open, then Down DOWNS times (0)
in the list that has the focus, as the session test types, for Orca to read each entry. A press opened the menu
when Orca says "Exit" and nothing after it that tells of the focus leaving the menu. Prints each
press, the counts, the seconds from the start to Orca's first words of the window and the lines
of Qt's "keyEventError" on the program's stderr. A measurement, not a test: it checks nothing.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from screen_reader_test import HERE, Listener


def press_alt(held):
    if held:
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "keyup", "alt"], check=True)
    else:
        subprocess.run(["xdotool", "key", "alt"], check=True)


def main():
    program = os.path.abspath(sys.argv[1])
    taps = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    held = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    downs = int(sys.argv[4]) if len(sys.argv) > 4 else 0
    work = tempfile.mkdtemp(prefix="miv-alt-")
    config = os.path.join(work, "config")
    shutil.copytree(os.path.join(HERE, "speech-to-file"), config)
    home = os.path.join(work, "home")
    os.mkdir(home)
    listener = Listener(os.path.join(work, "heard.txt"))
    environment = dict(os.environ, XDG_CONFIG_HOME=config, HEARD_FILE=listener.path, HOME=home,
                       LANG="C.UTF-8", LANGUAGE="", LC_ALL="C.UTF-8")
    orca = subprocess.Popen(["orca", "-u", os.path.join(work, "orca-prefs")], env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program_process = None
    log_path = os.path.join(work, "program.log")
    try:
        listener.wait_for(lambda heard: heard, 60, 2)
        listener.set_mark()
        started = time.monotonic()
        program_process = subprocess.Popen(
            [program], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
            stderr=open(log_path, "w"))
        window = listener.wait_for(lambda h: any("frame" in u for u in h), 60, 3)
        print("%.1f s to Orca's first words of the window: %r"
              % (time.monotonic() - started, window[:3]), flush=True)
        opened = {False: 0, True: 0}
        for is_held, count in ((False, taps), (True, held)):
            for n in range(count):
                listener.set_mark()
                press_alt(is_held)
                heard = listener.wait_for(lambda h: any("Exit" in u for u in h), 3.0, 0.8)
                at = [i for i, u in enumerate(heard) if "Exit" in u]
                stayed = bool(at) and not any(re.search(r"List with|frame", u)
                                              for u in heard[at[-1]:])
                opened[is_held] += stayed
                print("%s %d: %s %r" % ("held" if is_held else "tap", n + 1,
                                        "opened" if stayed else "not opened", heard), flush=True)
                if stayed:
                    listener.set_mark()
                    subprocess.run(["xdotool", "key", "Escape"], check=True)
                    listener.wait_for(lambda h: False, 1.5, 0.8)
                time.sleep(0.5)
        print("quick taps that opened the menu: %d of %d; held: %d of %d"
              % (opened[False], taps, opened[True], held))
        for _ in range(downs):
            subprocess.run(["xdotool", "key", "--delay", "60", "Down"], check=True)
            time.sleep(0.15)
        listener.wait_for(lambda h: False, 2, 1)
    finally:
        for process in (program_process, orca):
            if process is not None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
    with open(log_path, encoding="utf-8", errors="replace") as log:
        print("Qt's keyEventError lines:", log.read().count("keyEventError"))
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
