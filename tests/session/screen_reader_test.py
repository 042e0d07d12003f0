#!/usr/bin/python3
"""The test taken by keys alone, as a blind learner takes it, with the Orca screen reader.

Run inside a desktop session (run_in_session.sh): starts Orca, unchanged, with speech-dispatcher's
generic module writing every utterance to a file instead of a loudspeaker (speech-to-file/), then
the program, and types the main path with xdotool: a pair, a pair taken back, enough pairs to
grade, "Оцени", the chosen pairs reviewed, "Обясни", the explanation read line by line, the
picture window, the colour window and "Запис". After each step it waits for what a learner must
hear and checks it.

    screen_reader_test.py PROGRAM [TRANSCRIPT]
TRANSCRIPT, when given, receives each step's keys and what Orca said (the table of
docs/accessibility.md is made from it). Exit status 0 when every check holds.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from checks import check, failures, verdict

HERE = os.path.dirname(os.path.abspath(__file__))


class PathBroken(Exception):
    """A step of the path failed: the steps after it would not start where they should."""


class Listener:
    """What Orca has said, one utterance a line, read from speech-dispatcher's file."""

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as heard:
                text = heard.read()
        except FileNotFoundError:
            return []
        # Each utterance: a time stamp, a blank, the text (which may span lines).
        return [m.group(1).strip() for m in
                re.finditer(r"^\d\d:\d\d:\d\d\.\d+ (.*?)(?=^\d\d:\d\d:\d\d\.\d+ |\Z)",
                            text, re.M | re.S)]

    def since_mark(self):
        return self.lines()[self.mark:]

    def set_mark(self):
        self.mark = len(self.lines())

    def wait_for(self, predicate, seconds=20.0, quiet=1.0):
        """Polls until predicate(new utterances) holds, then until Orca has been quiet for a
        moment, so that the step's last words are in; returns the utterances since the mark."""
        deadline = time.monotonic() + seconds
        heard = self.since_mark()
        while time.monotonic() < deadline and not predicate(heard):
            time.sleep(0.1)
            heard = self.since_mark()
        settled = time.monotonic()
        count = len(heard)
        while time.monotonic() - settled < quiet and time.monotonic() < deadline + quiet:
            time.sleep(0.1)
            heard = self.since_mark()
            if len(heard) != count:
                count = len(heard)
                settled = time.monotonic()
        return heard


# Alt held for a moment, as a learner's Alt that opens the menu under a screen reader must be
# (docs/accessibility.md, "Limits that remain": a quick tap opens and closes it again).
ALT_HELD = "alt held"
typed_keys = 0


def keys(*names):
    global typed_keys
    for name in names:
        typed_keys += 1
        if name == ALT_HELD:
            subprocess.run(["xdotool", "keydown", "alt"], check=True)
            time.sleep(0.3)
            subprocess.run(["xdotool", "keyup", "alt"], check=True)
        else:
            subprocess.run(["xdotool", "key", "--delay", "60", name], check=True)
        time.sleep(0.15)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def main():
    # Without the screen reader there is nothing to listen to: skipped (CTest's SKIP_RETURN_CODE).
    if shutil.which("orca") is None or shutil.which("speech-dispatcher") is None:
        print("orca or speech-dispatcher is not installed; skipped", file=sys.stderr)
        return 77
    program = os.path.abspath(sys.argv[1])
    transcript_path = sys.argv[2] if len(sys.argv) > 2 else None
    work = tempfile.mkdtemp(prefix="miv-orca-")
    orca = program_process = events = None
    try:
        config = os.path.join(work, "config")
        shutil.copytree(os.path.join(HERE, "speech-to-file"), config)
        home = os.path.join(work, "home")
        os.mkdir(home)
        heard_file = os.path.join(work, "heard.txt")
        environment = dict(os.environ, XDG_CONFIG_HOME=config, HEARD_FILE=heard_file, HOME=home,
                           LANG="C.UTF-8", LANGUAGE="", LC_ALL="C.UTF-8")
        orca = subprocess.Popen(["orca", "-u", os.path.join(work, "orca-prefs")],
                                env=environment, stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(work, "orca.log"), "w"))
        listener = Listener(heard_file)
        started = listener.wait_for(lambda heard: heard, seconds=60, quiet=2)
        if not check(started, "Orca spoke at its start"):
            return 1
        listener.set_mark()
        # Every name and description change the program sends, to find any sent without a change.
        events_file = os.path.join(work, "name-events.txt")
        events = subprocess.Popen([sys.executable, os.path.join(HERE, "name_events.py"),
                                   os.path.basename(program), events_file])
        waited = time.monotonic()
        while time.monotonic() - waited < 30 and not (
                os.path.exists(events_file) and os.path.getsize(events_file) > 0):
            time.sleep(0.1)
        program_environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program_process = subprocess.Popen([program], env=program_environment,
                                           stderr=open(os.path.join(work, "program.log"), "w"))
        steps = Steps(listener)
        try:
            steps.run()
        except PathBroken:
            pass  # the failed check is counted
        with open(os.path.join(work, "program.log"), encoding="utf-8", errors="replace") as log:
            stderr = log.read()
        check("Fix my children" not in stderr, "no complaint of Qt's table interface on stderr")
        # A figure, not a check: Qt's bridge gave up waiting for the screen reader on these keys
        # and delivered them itself (docs/accessibility.md, "Limits that remain").
        print("keys typed: %d; Qt's keyEventError lines: %d"
              % (typed_keys, stderr.count("keyEventError")))
        time.sleep(1)  # the last events on their way
        check_name_events(events_file)
        still_running = program_process.poll() is None
        check(still_running, "the program still ran at the end (status %s)"
              % program_process.returncode)
        if transcript_path:
            steps.write(transcript_path)
    finally:
        for process in (program_process, events, orca):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if failures:
            for name in ("orca.log", "program.log", "heard.txt"):
                path = os.path.join(work, name)
                if os.path.exists(path):
                    print("--- %s (last lines)" % name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        print("".join(f.readlines()[-40:]))
        if os.environ.get("KEEP_WORK"):
            print("kept", work)
        else:
            shutil.rmtree(work, ignore_errors=True)
    return verdict()


def check_name_events(path):
    """No name or description event without a change: each event's text differs from the last
    one of its kind for its object."""
    last = {}
    total = repeated = 0
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3:
                continue
            kind, path_on_bus, text = parts
            total += 1
            if last.get((kind, path_on_bus)) == text:
                repeated += 1
            last[(kind, path_on_bus)] = text
    print("name and description events: %d, %d of them without a change" % (total, repeated))
    check(repeated == 0, "%d of %d name and description events told of no change"
          % (repeated, total))


class Steps:
    """The main path, step by step: the keys typed and what Orca said after them."""

    def __init__(self, listener):
        self.listener = listener
        self.record = []

    def step(self, what, key_names, expect, text=None, seconds=20.0):
        """Types the keys (or the text), waits until every pattern in expect is heard and checks
        that each was; returns the utterances."""
        self.listener.set_mark()
        if text is not None:
            type_text(text)
        keys(*key_names)
        patterns = [re.compile(p) for p in expect]
        heard = self.listener.wait_for(
            lambda h: all(any(p.search(u) for u in h) for p in patterns), seconds)
        self.record.append((what, " ".join(key_names) if text is None else text, heard))
        for pattern in patterns:
            if not check(any(pattern.search(u) for u in heard),
                         "%s: heard %r, wanted /%s/" % (what, heard, pattern.pattern)):
                raise PathBroken(what)
        return heard

    def write(self, path):
        with open(path, "w", encoding="utf-8") as out:
            for what, typed, heard in self.record:
                out.write("%s\t%s\t%s\n" % (what, typed, " | ".join(heard)))

    def move_to(self, what, pattern, key="Tab", most=10):
        """Presses key until Orca names the control (pattern), at most `most` times."""
        self.listener.set_mark()
        wanted = re.compile(pattern)
        typed = []
        for _ in range(most):
            keys(key)
            typed.append(key)
            heard = self.listener.wait_for(lambda h: any(wanted.search(u) for u in h), 4.0, 0.5)
            if any(wanted.search(u) for u in heard):
                break
        heard = self.listener.since_mark()
        self.record.append((what, " ".join(typed), heard))
        if not check(any(wanted.search(u) for u in heard),
                     "%s: heard %r, wanted /%s/" % (what, heard, pattern)):
            raise PathBroken(what)

    def run(self):
        # The main window comes up with the focus in the left list and its first plant.
        self.step("start", [], [r"Растения на български", r"Алое, сабур"], seconds=60)

        # The largest font first: the instruction then wraps into more lines than ten.
        self.step("the menu bar", [ALT_HELD], [r"Exit"])
        self.step("\"Color\"", ["Right"], [r"Color"])
        self.step("the colour window", ["Return"], [r"Формиране на цвят"])
        self.move_to("to the font sizes", r"Размер на шрифта")
        self.step("the largest size", ["End"], [r"14"])
        self.step("its menu bar", [ALT_HELD], [r"Запис"])
        self.step("\"Запис\"", ["Return"], [r"MIV по Биология", r"Алое, сабур"])

        # The instruction, by word and line by line.
        self.move_to("to the text box", r"Указание и обяснения")
        check(any("Това е релационен тест" in u for u in self.record[-1][2]),
              "the text box's first line read on focus: %r" % (self.record[-1][2],))
        lines = []
        for press in range(10):
            heard = self.step("Down %d" % (press + 1), ["Down"], [r"\w"])
            lines.append(" ".join(heard))
        check(len(set(lines)) == 10, "ten Down presses read ten lines: %r" % lines)

        # A correct pair, the count; the pair taken back.
        self.move_to("back to the left list", r"Алое, сабур", "shift+Tab")
        self.move_to("to the right list", r"Латински имена")
        self.move_to("its Latin name", r"^Aloe\.?$", "Down", most=25)
        self.move_to("to \"Избрах\"", r"Избрах")
        # While "Оцени" is off, the count says what it waits for.
        self.step("a pair chosen", ["space"],
                  [r"Остават: 22", r"(?s)Оцени\W* ще стане достъпен, когато .*още 17 двойки"])
        self.move_to("to the chosen pairs", r"Алое, сабур Aloe", "shift+Tab")
        self.move_to("to \"Върни\"", r"Върни")
        self.step("the pair taken back", ["space"], [r"Остават: 23"])

        # The same pair again, then seventeen pairs of the first entries left: "Оцени" opens.
        self.move_to("back to the left list", r"Растения на български", "shift+Tab")
        self.step("its first plant", ["Home"], [r"Алое, сабур"])
        self.move_to("to the right list", r"Латински имена")
        self.move_to("its Latin name", r"^Aloe\.?$", "Down", most=25)
        self.move_to("to \"Избрах\"", r"Избрах")
        self.step("the pair again", ["space"], [r"Остават: 22"])
        for left in range(21, 4, -1):
            waits = (r"още %d двойк" % (left - 5) if left > 5
                     else r"при следващото натискане на бутон")
            self.step("pair, %d left" % left, ["shift+Tab"] * 3 + ["Home", "Tab", "Home", "Tab",
                                                                   "Tab", "space"],
                      [r"Остават: %d" % left, waits])
        self.step("\"Оцени\" enabled", ["space"], [])
        self.move_to("to \"Оцени\"", r"Оцени")
        self.step("graded", ["space"], [r"Верни: \d+%"])

        # The chosen pairs, each with its verdict.
        self.move_to("to the chosen pairs", r"Алое, сабур Aloe, ДА", "shift+Tab")
        self.step("the second pair", ["Down"], [r"\w+ \w+, (ДА|НЕ)"])
        self.step("the first pair", ["Up"], [r"Алое, сабур Aloe, ДА"])
        self.move_to("to \"Обясни\"", r"Обясни")
        self.step("explained", ["space"], [r"\"Алое, сабур\" е във връзка с \"Aloe\""])
        self.step("to the explanation", ["shift+Tab"],
                  [r"Указание и обяснения", r"\"Алое, сабур\" е във връзка с"])

        # The picture.
        self.move_to("to the thumbnail", r"Картина: Алое, сабур")
        self.step("the picture window", ["space"], [r"MIV picture", r"Картина: Алое, сабур"])
        self.step("the picture closed", ["Escape"], [r"MIV по Биология"])


if __name__ == "__main__":
    sys.exit(main())
