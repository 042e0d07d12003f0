#!/usr/bin/python3
"""The test editor as a teacher meets it, over AT-SPI, with the keys typed as a teacher types them.

Run inside a desktop session (run_in_session.sh), in a Bulgarian locale: starts `PROGRAM --edit`
(a new test) with the accessibility bridge on; checks that every control of the window has a name;
finds the fields by their names and roles and types the guide's first example into them (the
items added with Ctrl+Insert); sees the message of the empty title beside the field (its
description) and in the messages list, and both go once the title is typed; takes back the last
typing step with Ctrl+Z and brings it again with Ctrl+Shift+Z; saves a test file through the
"Запис като файл с тест" dialog (Qt's own file dialog: the path typed into its name field, which
has the focus); checks the file with `PROGRAM --check`, opens it again with `PROGRAM --edit FILE`
and reads the texts back.

    editor_test.py PROGRAM [SCREENSHOT.png]
SCREENSHOT, when given, receives the editor window with the example typed in (by screen_grab,
found beside PROGRAM's build tree or on PATH). Exit status 0 when every check holds.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from accessibility_test import children, descendants, named, wait_for
from checks import check, failures, verdict

TITLE = "MIV по Биология - иглолистни дървета"
SITE = "miv-uchebni.example"
INSTRUCTION = ["Това е релационен тест.", "Подберете към всяко българско име латинското му име."]
PAIRS = [("Бяла мура", "Pinus peuce"), ("Бяла ела", "Abies alba"),
         ("Обикновен смърч", "Picea abies")]
UNPAIRED = "Pinus sylvestris"

# The roles a teacher works with, each of which must say what it is.
CONTROLS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
            pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
            pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM,
            pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SLIDER, pyatspi.ROLE_RADIO_BUTTON,
            pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_SCROLL_BAR}
TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=True)
        time.sleep(0.1)


def type_text(text):
    # Slowly: xdotool maps each Cyrillic letter to a spare key code of its own before it types it,
    # and at a quicker pace a letter now and then is lost on the way.
    subprocess.run(["xdotool", "type", "--delay", "100", text], check=True)
    time.sleep(0.1)


def text_of(obj):
    return obj.queryText().getText(0, -1)


def wait_text(obj, wanted, what):
    """Waits until OBJ's text is WANTED; a check that names what it holds otherwise."""
    try:
        wait_for(lambda: text_of(obj) == wanted, what, attempts=100)
    except AssertionError:
        check(False, "%s: %r, wanted %r" % (what, text_of(obj), wanted))


def field(window, name):
    """A text field by its name; its role is a text or an entry, whichever Qt's bridge gives."""
    found = wait_for(lambda: next((o for o in descendants(window) if o.name == name
                                   and o.getRole() in TEXT_ROLES), None), "the field " + name)
    return found


def focus(obj):
    obj.queryComponent().grabFocus()
    wait_for(lambda: obj.getState().contains(pyatspi.STATE_FOCUSED), "the focus in " + obj.name)


def cells(table):
    grid = table.queryTable()
    return [tuple(grid.getAccessibleAt(row, column).name for column in range(2))
            for row in range(grid.nRows)]


def messages(listbox):
    return [child.name for child in children(listbox)]


def frames(app):
    return [w for w in children(app) if w.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG,
                                                        pyatspi.ROLE_FILE_CHOOSER)]


def editor_on_bus(process, name):
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for(lambda: next((a for a in children(desktop)
                                 if a.name == name and a.get_process_id() == process.pid
                                 and a.childCount > 0), None), "the program on the bus")
    window = wait_for(lambda: next((w for w in frames(app) if "Редактор" in w.name), None),
                      "the editor window")
    # The window manager gives it the keyboard, as a click on it would.
    wait_for(lambda: subprocess.run(["xdotool", "search", "--pid", str(process.pid),
                                     "--name", "Редактор", "windowactivate", "--sync"],
                                    capture_output=True, timeout=10).returncode == 0,
             "the editor window active")
    return app, window


def nameless_controls(window):
    """Every control without a name, by its role and the names of the objects around it."""
    missing = []

    def walk(obj, path):
        for child in children(obj):
            role = child.getRole()
            here = path + [child.getRoleName() + (" %r" % child.name if child.name else "")]
            # What the window does not show (a field's idle scroll bar, a closed popup) is not
            # met; menu items are, through their menu.
            showing = child.getState().contains(pyatspi.STATE_SHOWING) or \
                role in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM)
            if role in CONTROLS and showing and not child.name.strip():
                missing.append(" > ".join(here))
            if role not in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE):
                walk(child, here)
    walk(window, [])
    return missing


def screen_grab(program):
    for candidate in (os.path.join(os.path.dirname(program), "..", "tests", "session",
                                   "screen_grab"),
                      os.path.join(os.path.dirname(program), "tests", "session", "screen_grab")):
        if os.access(candidate, os.X_OK):
            return candidate
    return shutil.which("screen_grab")


def grab(program, title, target):
    tool = screen_grab(program)
    found = subprocess.run(["xdotool", "search", "--name", title], capture_output=True,
                           text=True)
    windows = found.stdout.split()
    if tool is None or not windows:
        print("no screenshot: screen_grab %s, window %s" % (tool, windows))
        return
    subprocess.run([tool, windows[-1], target], check=False)
    print("screenshot:", target)


def main():
    program = os.path.abspath(sys.argv[1])
    screenshot = sys.argv[2] if len(sys.argv) > 2 else None
    work = tempfile.mkdtemp(prefix="miv-editor-")
    home = os.path.join(work, "home")
    os.mkdir(home)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home,
                       LANG="bg_BG.UTF-8", LC_ALL="bg_BG.UTF-8", LANGUAGE="bg")
    # Qt's own file dialog, whose fields are on the bus, rather than a desktop's portal.
    for variable in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME"):
        environment.pop(variable, None)
    saved = os.path.join(work, "iglolistni.miv")
    try:
        if edit_new(program, environment, saved, screenshot):
            check_saved(program, environment, saved)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return verdict()


def run_editor(program, environment, arguments, steps):
    """Runs the editor with ARGUMENTS, steps(process) while it runs; checks it did not end."""
    process = subprocess.Popen([program, "--edit"] + arguments, env=environment)
    try:
        result = steps(process)
    finally:
        still_running = process.poll() is None
        process.terminate()
        process.wait()
    check(still_running, "the editor still ran at the end (status %s)" % process.returncode)
    return result


def edit_new(program, environment, saved, screenshot):
    def steps(process):
        app, window = editor_on_bus(process, os.path.basename(program))
        check("Нов тест" in window.name, "a new test's window says so: %r" % window.name)
        missing = nameless_controls(window)
        check(not missing, "every control has a name; without: %s" % missing)
        fill_in(window)
        if screenshot:
            grab(program, "Редактор на тестове", screenshot)
        return save_as_test_file(app, window, saved)
    return run_editor(program, environment, [], steps)


def fill_in(window):
    title = field(window, "Заглавие")
    site = field(window, "Адрес на сайта")
    instruction = field(window, "Указание (по ред)")
    unpaired = field(window, "Текстове без двойка (по ред)")
    table = named(window, "Двойки (левият и десният текст на всяка)", pyatspi.ROLE_TABLE)
    listbox = named(window, "Съобщения", pyatspi.ROLE_LIST)
    if not check(table is not None and listbox is not None, "found the items and the messages"):
        return

    # The empty title has its message beside it, read as the field's description, and in the
    # list of messages, named by the field.
    wait_for(lambda: title.description, "the empty title's message")
    check(any(m.startswith("Заглавие: ") for m in messages(listbox)),
          "the messages list names the title: %r" % messages(listbox))
    focus(title)
    type_text(TITLE)
    wait_text(title, TITLE, "the title typed")
    wait_for(lambda: not title.description, "the title's message gone")
    wait_for(lambda: not any(m.startswith("Заглавие: ") for m in messages(listbox)),
             "the title's message gone from the list")

    focus(site)
    type_text(SITE)
    focus(instruction)
    for number, line in enumerate(INSTRUCTION):
        if number:
            keys("Return")
        type_text(line)
    wait_text(instruction, "\n".join(INSTRUCTION), "the instruction typed")

    # The new test's one empty item first; each further one added with Ctrl+Insert, which opens
    # its left cell for typing.
    # The table by its label's mnemonic, Alt+Й: Qt's table offers no focus action over AT-SPI.
    keys("alt+Cyrillic_shorti")
    wait_for(lambda: table.getState().contains(pyatspi.STATE_FOCUSED), "the focus in the items")
    for row, (left, right) in enumerate(PAIRS):
        if row == 0:
            keys("Home", "F2")
        else:
            keys("ctrl+Insert")
        type_text(left)
        keys("Return", "Right", "F2")
        type_text(right)
        keys("Return", "Left")
    try:
        wait_for(lambda: cells(table) == PAIRS, "the pairs typed", attempts=100)
    except AssertionError:
        check(False, "the pairs typed: %r" % (cells(table),))

    # The last typing step taken back and brought again; what came before it stays.
    focus(unpaired)
    type_text(UNPAIRED)
    wait_text(unpaired, UNPAIRED, "the unpaired text typed")
    keys("ctrl+z")
    wait_text(unpaired, "", "the unpaired text taken back")
    check(cells(table) == PAIRS and text_of(title) == TITLE, "Ctrl+Z took back one step only")
    keys("ctrl+shift+z")
    wait_text(unpaired, UNPAIRED, "the unpaired text brought again")

    # A sound test: no error left in the list (a warning may stay).
    wait_for(lambda: not [m for m in messages(listbox) if "предупреждение" not in m],
             "no error left: %r" % messages(listbox))


def save_as_test_file(app, window, saved):
    """The File menu by its mnemonic, "Запис като файл с тест", the path typed into the dialog's
    name field; true when the file is written."""
    item = named(window, "Запис като файл с тест (.miv)…", pyatspi.ROLE_MENU_ITEM)
    if not check(item is not None, "found the menu item to save a test file"):
        return False
    wait_for(lambda: item.getState().contains(pyatspi.STATE_ENABLED), "saving allowed")
    keys("alt+Cyrillic_ef")
    wait_for(lambda: item.getState().contains(pyatspi.STATE_SHOWING), "the File menu open")
    keys("Cyrillic_ef")
    dialog = wait_for(lambda: next((w for w in frames(app) if "файл с тест" in w.name), None),
                      "the save dialog")
    name_field = wait_for(lambda: next((o for o in descendants(dialog)
                                        if o.getRole() in TEXT_ROLES and
                                        o.getState().contains(pyatspi.STATE_FOCUSED)), None),
                          "the dialog's focused name field")
    check(name_field.name, "the dialog's name field has a name")
    type_text(saved)
    keys("Return")
    wait_for(lambda: os.path.exists(saved), "the test file written")
    wait_for(lambda: "iglolistni.miv" in window.name, "the window named by its file")
    return True


def check_saved(program, environment, saved):
    checked = subprocess.run([program, "--check", saved], capture_output=True, text=True,
                             env=dict(environment, LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE=""))
    check(checked.returncode == 0 and "the test is sound (pairs: 3, pictures: 0)" in
          checked.stdout, "the saved test is sound: %s %r %r"
          % (checked.returncode, checked.stdout, checked.stderr))

    def steps(process):
        _, window = editor_on_bus(process, os.path.basename(program))
        title = field(window, "Заглавие")
        check(text_of(title) == TITLE, "the title read back: %r" % text_of(title))
        instruction = field(window, "Указание (по ред)")
        check(text_of(instruction) == "\n".join(INSTRUCTION),
              "the instruction read back: %r" % text_of(instruction))
        table = named(window, "Двойки (левият и десният текст на всяка)", pyatspi.ROLE_TABLE)
        check(cells(table) == PAIRS, "the pairs read back: %r" % (cells(table),))
        check(text_of(field(window, "Текстове без двойка (по ред)")) == UNPAIRED,
              "the unpaired text read back")
    run_editor(program, environment, [saved], steps)


if __name__ == "__main__":
    sys.exit(main())
