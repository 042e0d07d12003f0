#!/usr/bin/python3
"""The editor's messages as a blind teacher hears them, with the Orca screen reader.

Run inside a desktop session (run_in_session.sh): starts Orca, unchanged, its speech written to a
file (speech-to-file/), as screen_reader_test.py does. First a plain Qt form (PLAIN): its second
field, which has an accessible description, is left by Shift+Tab and come back to by Tab, and
what Orca says is noted.
Then `PROGRAM --edit`, a new test in a Bulgarian locale, whose empty title has a message: the
focus leaves the title and comes back by the keys, and Orca must say the message, read from the
field's description over AT-SPI. Should Orca say no description of the plain form's field either,
the miss is not the editor's: it is printed, not failed.

    editor_screen_reader_test.py PROGRAM PLAIN
Exit status 0 when every check holds.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from accessibility_test import children, descendants, wait_for
from checks import check, failures, verdict
from screen_reader_test import Listener, keys

HERE = os.path.dirname(os.path.abspath(__file__))


def spoken(heard, text):
    """TEXT among the utterances: Orca may split a long one or join it with the next."""
    flat = " ".join(heard)
    return text in flat


def start(command, environment, log):
    return subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                            stderr=open(log, "w"))


def stop(process):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def focus_back(listener, away, back, wanted):
    """The focus moved away by one key and back by another; what Orca says on coming back."""
    keys(away)
    time.sleep(1.0)
    listener.set_mark()
    keys(back)
    return listener.wait_for(lambda heard: spoken(heard, wanted), 10.0, 1.0)


def activate(process, title):
    """The window manager gives the window the keyboard, as a click on it would."""
    wait_for(lambda: subprocess.run(["xdotool", "search", "--pid", str(process.pid), "--name",
                                     title, "windowactivate", "--sync"],
                                    capture_output=True, timeout=10).returncode == 0,
             "the window %r active" % title)


def plain_form(listener, plain, environment, work):
    process = start([plain], environment, os.path.join(work, "plain.log"))
    try:
        activate(process, "Plain Qt form")
        heard = listener.wait_for(lambda heard: spoken(heard, "Plain name"), 30.0, 1.0)
        print("plain form on start:", heard)
        # The first Tab after the window came up moves the focus without a word from Orca: the
        # described field is left and come back to, as the editor's title is.
        keys("Tab")
        time.sleep(1.0)
        heard = focus_back(listener, "shift+Tab", "Tab", "The plain address is missing")
        print("plain form, back to the described field:", heard)
        return spoken(heard, "The plain address is missing")
    finally:
        stop(process)


def editor(listener, program, environment, work, plain_heard):
    process = start([program, "--edit"], dict(environment, LANG="bg_BG.UTF-8",
                                               LC_ALL="bg_BG.UTF-8", LANGUAGE="bg"),
                    os.path.join(work, "editor.log"))
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        name = os.path.basename(program)
        app = wait_for(lambda: next((a for a in children(desktop)
                                     if a.name == name and a.get_process_id() == process.pid
                                     and a.childCount > 0), None), "the editor on the bus")
        title = wait_for(lambda: next((o for o in descendants(app) if o.name == "Заглавие" and
                                       o.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)),
                                      None), "the title field")
        message = wait_for(lambda: title.description, "the empty title's message")
        activate(process, "Редактор")
        listener.wait_for(lambda heard: spoken(heard, "Заглавие"), 30.0, 1.0)
        title.queryComponent().grabFocus()
        wait_for(lambda: title.getState().contains(pyatspi.STATE_FOCUSED), "the title focused")
        heard = focus_back(listener, "Tab", "shift+Tab", message)
        print("editor, Shift+Tab back to the title:", heard)
        if spoken(heard, message) or plain_heard:
            check(spoken(heard, "Заглавие"), "the title named on focus: %r" % heard)
            check(spoken(heard, message), "the title's message %r spoken on focus: %r"
                  % (message, heard))
        else:
            print("Orca said no description of the plain form's field either: not the editor's")
        check(process.poll() is None, "the editor still ran (status %s)" % process.returncode)
    finally:
        stop(process)


def main():
    if shutil.which("orca") is None or shutil.which("speech-dispatcher") is None:
        print("orca or speech-dispatcher is not installed; skipped", file=sys.stderr)
        return 77
    program = os.path.abspath(sys.argv[1])
    plain = os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix="miv-editor-orca-")
    orca = None
    try:
        config = os.path.join(work, "config")
        shutil.copytree(os.path.join(HERE, "speech-to-file"), config)
        home = os.path.join(work, "home")
        os.mkdir(home)
        heard_file = os.path.join(work, "heard.txt")
        orca_environment = dict(os.environ, XDG_CONFIG_HOME=config, HEARD_FILE=heard_file,
                                HOME=home, LANG="C.UTF-8", LANGUAGE="", LC_ALL="C.UTF-8")
        orca = start(["orca", "-u", os.path.join(work, "orca-prefs")], orca_environment,
                     os.path.join(work, "orca.log"))
        listener = Listener(heard_file)
        if not check(listener.wait_for(lambda heard: heard, seconds=60, quiet=2),
                     "Orca spoke at its start"):
            return 1
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home)
        listener.set_mark()
        plain_heard = plain_form(listener, plain, environment, work)
        listener.set_mark()
        editor(listener, program, environment, work, plain_heard)
    finally:
        stop(orca)
        if failures:
            for name in ("orca.log", "editor.log", "heard.txt"):
                path = os.path.join(work, name)
                if os.path.exists(path):
                    print("--- %s (last lines)" % name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        print("".join(f.readlines()[-40:]))
        shutil.rmtree(work, ignore_errors=True)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
