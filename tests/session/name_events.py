#!/usr/bin/python3
"""Writes every name and description change the program sends over AT-SPI to a file.

    name_events.py PROGRAM_NAME FILE
One line an event: kind ("name" or "description"), the object's bus path, the text the object
gives when the event is read (a moment after it was sent). Runs until it is ended; a first line
"ready" says it listens.
"""
import sys

import pyatspi


def main():
    program = sys.argv[1]
    out = open(sys.argv[2], "w", encoding="utf-8", buffering=1)

    def heard(event):
        try:
            if event.host_application.name != program:
                return
            path = event.source.path
        except Exception:  # an object gone while the event travelled
            return
        kind = "name" if event.type.endswith("accessible-name") else "description"
        # Qt's bridge sends the event without the text: the object is asked for it.
        try:
            text = event.source.name if kind == "name" else event.source.description
        except Exception:
            return
        out.write("%s\t%s\t%s\n" % (kind, path, text.replace("\n", "\\n")))

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")
    out.write("ready\n")
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
