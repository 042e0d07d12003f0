#!/usr/bin/python3
"""The program as a screen reader or a switch tool meets it over AT-SPI.

Run inside a desktop session (run_in_session.sh): starts the program with Qt's accessibility
bridge on and, through pyatspi only, checks the windows' roles, the controls' names, descriptions
and actions, reads the instruction box through the Text interface, chooses entries of the word
lists as a tool does (Selection where the bridge offers it, else the list's Table interface and
an entry's Toggle action) and sees the form react: the thumbnail opens the chosen plant's picture
and "Избрах" pairs the entries the tool chose. Then the colour window's numbers are read as its
slider moves.

    accessibility_test.py PROGRAM
Exit status 0 when every check holds; each failed check is printed.
"""
import os
import subprocess
import sys
import time

import pyatspi

from checks import check, failures, verdict


def wait_for(find, what, attempts=300):
    """Polls find() until it gives something; the bridge answers asynchronously."""
    for _ in range(attempts):
        try:
            found = find()
        except Exception:  # an object going away while it is read
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise AssertionError("never came: " + what)


def children(obj):
    return [child for child in obj if child is not None]


def descendants(obj):
    for child in children(obj):
        yield child
        # The entries of a list are many and leaves: they are looked at through the list.
        if child.getRole() not in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE):
            yield from descendants(child)


def named(root, name, role=None):
    for obj in descendants(root):
        if obj.name == name and (role is None or obj.getRole() == role):
            return obj
    return None


def actions(obj):
    action = obj.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def do_action(obj, name):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise AssertionError("%r has no action %r" % (obj.name, name))


def entries(listbox):
    return [child.name for child in children(listbox)]


def choose(listbox, row, by_toggle=False):
    """Selects an entry as an assistive tool does, without the mouse or the keys."""
    if by_toggle:
        do_action(listbox.getChildAtIndex(row), "Toggle")
        return
    try:
        selection = listbox.querySelection()
    except NotImplementedError:
        selection = None
    if selection is not None:
        selection.selectChild(row)
    else:
        listbox.queryTable().addRowSelection(row)


def selected_rows(listbox):
    return [i for i, child in enumerate(children(listbox))
            if child.getState().contains(pyatspi.STATE_SELECTED)]


def frames(app):
    return [w for w in children(app) if w.getRole() == pyatspi.ROLE_FRAME]


def read_text(box):
    text = box.queryText()
    whole = text.getText(0, -1)
    check(len(whole) == text.characterCount, "the text box's count is its text's length")
    right_edge = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    right_edge = right_edge.x + right_edge.width
    lines = []
    offset = 0
    while offset < text.characterCount:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if not check(start == offset and end > start, "line at %d starts there" % offset):
            break
        lines.append(line)
        last = text.getCharacterExtents(end - 1, pyatspi.DESKTOP_COORDS)
        check(line.endswith("\n") or last[0] + last[2] <= right_edge,
              "line %r ends inside the box" % line)
        offset = end
    check("".join(lines) == whole, "the lines make the whole text")
    paragraphs = whole.count("\n") + 1
    check(len(lines) > paragraphs,
          "the lines are the box's wrapped lines: %d lines, %d paragraphs in %r"
          % (len(lines), paragraphs, whole))
    first = whole.split()[0]
    at = whole.index(first)
    word, start, end = text.getTextAtOffset(at + 1, pyatspi.TEXT_BOUNDARY_WORD_START)
    check(start == at and word.strip() == first, "first word %r: %r" % (first, word))


def main():
    program = os.path.abspath(sys.argv[1])
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=environment)
    try:
        run(process, os.path.basename(program))
    finally:
        still_running = process.poll() is None
        process.terminate()
        process.wait()
    # It ran until it was asked to end: no crash, no sanitizer's abort on the way.
    check(still_running, "the program still ran at the end (status %s)" % process.returncode)
    return verdict()


def run(process, name):
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for(lambda: next((a for a in children(desktop)
                                 if a.name == name and a.get_process_id() == process.pid
                                 and a.childCount > 0), None), "the program on the bus")

    # No window is a filler: the main window is a frame named by its title.
    main_window = wait_for(lambda: next(iter(frames(app)), None), "the main window")
    check(main_window.name.startswith("miv"), "main window named by its title: %r" % main_window.name)
    check(not [o for o in children(app) if o.getRole() == pyatspi.ROLE_FILLER],
          "no top-level filler")

    left = named(main_window, "Растения на български", pyatspi.ROLE_LIST)
    right = named(main_window, "Латински имена", pyatspi.ROLE_LIST)
    pairs = named(main_window, "Избрани двойки", pyatspi.ROLE_LIST)
    izbrah = named(main_window, "Избрах", pyatspi.ROLE_PUSH_BUTTON)
    # Named with the plant it shows: "Картина: Алое, сабур".
    thumbnail = next((o for o in descendants(main_window) if o.name.startswith("Картина: ")),
                     None)
    box = named(main_window, "Указание и обяснения")
    for obj, what in ((left, "left list"), (right, "right list"), (pairs, "pairs list"),
                      (izbrah, "Избрах"), (thumbnail, "thumbnail"), (box, "text box")):
        if not check(obj is not None, "found the " + what):
            return

    # The thumbnail: a button that says what a click does and offers it as its press.
    check(thumbnail.getRole() == pyatspi.ROLE_PUSH_BUTTON,
          "thumbnail is a push button, not %s" % thumbnail.getRoleName())
    check("отваря картината" in thumbnail.description,
          "thumbnail description tells a click opens the picture: %r" % thumbnail.description)
    check("Press" in actions(thumbnail), "thumbnail offers Press: %r" % actions(thumbnail))

    # The instruction box: a read-only, multi-line text with the instruction in it.
    check(box.getRole() == pyatspi.ROLE_TEXT, "text box role is text: %s" % box.getRoleName())
    states = box.getState()
    check(states.contains(pyatspi.STATE_MULTI_LINE), "text box is multi-line")
    check(not states.contains(pyatspi.STATE_EDITABLE), "text box is not editable")
    instruction = box.queryText().getText(0, -1)
    check(len(instruction) > 100, "text box gives the instruction: %r" % instruction[:40])

    # A tool chooses a plant: the form hears of it once, the thumbnail follows, and its press
    # opens the chosen plant's picture in a frame of its own.
    chosen_left = 3
    choose(left, chosen_left)
    wait_for(lambda: selected_rows(left) == [chosen_left], "left entry selected")
    windows_before = len(frames(app))
    do_action(thumbnail, "Press")
    picture_window = wait_for(
        lambda: len(frames(app)) > windows_before and
        next((w for w in frames(app) if "picture" in w.name), None), "the picture window")
    check(picture_window.getRole() == pyatspi.ROLE_FRAME, "picture window is a frame")

    # Choosing by the entry's own action works the same; "Избрах" pairs what the tool chose.
    chosen_right = 5
    choose(right, chosen_right, by_toggle=True)
    wait_for(lambda: selected_rows(right) == [chosen_right], "right entry selected")
    check(selected_rows(left) == [chosen_left], "left choice kept")
    left_name = entries(left)[chosen_left]
    right_name = entries(right)[chosen_right]
    do_action(izbrah, "Press")
    wait_for(lambda: pairs.childCount == 1, "a chosen pair")
    pair = pairs.getChildAtIndex(0).name
    check(left_name in pair and right_name in pair,
          "the pair %r is %r with %r" % (pair, left_name, right_name))

    # The colour window: a frame whose numbers are read as they change.
    colour_item = named(main_window, "Color", pyatspi.ROLE_MENU_ITEM)
    do_action(colour_item, "Press")
    colour = wait_for(lambda: next((w for w in frames(app) if "цвят" in w.name), None),
                      "the colour window")
    red = named(colour, "Червена съставка", pyatspi.ROLE_SLIDER)
    if not check(red is not None, "found the red slider"):
        return
    red.queryValue().currentValue = 200.0
    value_label = wait_for(
        lambda: next((o for o in descendants(colour)
                      if o.getRole() == pyatspi.ROLE_LABEL and "червения" in o.description
                      and o.name == "200"), None), "the red value read as 200")
    check(value_label is not None, "red value label named by its value")
    code = wait_for(lambda: next((o for o in descendants(colour)
                                  if o.getRole() == pyatspi.ROLE_LABEL and "/H" in o.name), None),
                    "the colour code read")
    check("C8" in code.name, "the code %r holds red 200 (C8)" % code.name)

    # The largest font size, chosen by the tool and saved: the box wraps its text in more lines,
    # which the tool reads line by line and by word.
    sizes = named(colour, "Размер на шрифта", pyatspi.ROLE_LIST)
    if not check(sizes is not None, "found the font size list"):
        return
    # The form hears of it: its sample's letters grow.
    sample = named(colour, "Образец на шрифта и цветовете").queryText()
    letter_height = sample.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)[3]
    largest = sizes.childCount - 1
    choose(sizes, largest)
    wait_for(lambda: selected_rows(sizes) == [largest], "the largest size selected")
    wait_for(lambda: sample.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)[3] > letter_height,
             "the sample in the largest size")
    do_action(named(colour, "Запис", pyatspi.ROLE_MENU_ITEM), "Press")
    wait_for(lambda: not [w for w in frames(app) if "цвят" in w.name], "the colour window closed")
    read_text(box)

    # With two more entries chosen by the tool, "Обясни" puts the explanation of that pair in the
    # box, and the tool reads the new text.
    choose(left, 0)
    choose(right, 0)
    wait_for(lambda: selected_rows(left) == [0] and selected_rows(right) == [0],
             "first entries selected")
    explained = entries(left)[0]
    do_action(named(main_window, "Обясни", pyatspi.ROLE_PUSH_BUTTON), "Press")
    explanation = wait_for(lambda: box.queryText().getText(0, -1) != instruction and
                           box.queryText().getText(0, -1), "the explanation")
    check(explained in explanation, "the explanation %r is of %r" % (explanation, explained))


if __name__ == "__main__":
    sys.exit(main())
