#!/usr/bin/env bash
# Checks po/bg.po against the messages of the sources: every text given to tr (miv::i18n) has a
# Bulgarian translation that is neither empty nor fuzzy and keeps the placeholders {1}, {2} ...
# of its English text; msgfmt --check passes. Names every message that falls short.
#   catalogue_complete.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
catalogue="$source_dir/po/bg.po"
status=0

msgfmt --check -o /dev/null "$catalogue" 2>"$work/msgfmt" || {
    cat "$work/msgfmt" >&2
    echo "FAILED: msgfmt --check po/bg.po" >&2
    status=1
}

# The messages of the sources: the first argument of every tr(...), no other keyword.
(cd "$source_dir" && find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort) >"$work/sources"
(cd "$source_dir" && xgettext --keyword --keyword=tr:1 --language=C++ --from-code=UTF-8 \
    --files-from="$work/sources" --output="$work/messages.pot")

# Each message with its Bulgarian translation as the catalogue has it (a new one untranslated).
msgmerge --quiet --no-fuzzy-matching --output-file="$work/merged.po" "$catalogue" \
    "$work/messages.pot"
msgattrib --untranslated --no-obsolete --no-wrap "$work/merged.po" >"$work/untranslated.po"
msgattrib --only-fuzzy --no-obsolete --no-wrap "$work/merged.po" >"$work/fuzzy.po"
# Entries after the header, which every catalogue has.
messages() { echo $(($(grep -c '^msgid ' "$1") - 1)); }
for kind in untranslated fuzzy; do
    if [ "$(messages "$work/$kind.po")" -gt 0 ]; then
        echo "FAILED: these messages are $kind in po/bg.po; write or finish their Bulgarian:" >&2
        sed '1,/^$/d' "$work/$kind.po" >&2
        status=1
    fi
done

# The placeholders a translation keeps: each {N} of the English text, no other. One pass of awk
# over the translated entries (a process a message made this test the slowest of the quick run).
msgattrib --translated --no-fuzzy --no-obsolete --no-wrap "$work/merged.po" >"$work/translated.po"
awk '
    function placeholders(text,    found, n) {
        found = ""
        for (n = 1; n <= 9; ++n) {
            if (index(text, "{" n "}") > 0) {
                found = found "{" n "}"
            }
        }
        return found
    }
    function finish() {
        if (id != "" && placeholders(id) != placeholders(str)) {
            printf "%s\n  %s\n", id, str
        }
        id = ""; str = ""; part = ""
    }
    /^msgid / { finish(); part = "id"; sub(/^msgid /, ""); id = $0; next }
    /^msgstr / { part = "str"; sub(/^msgstr /, ""); str = $0; next }
    /^"/ { if (part == "id") id = id $0; else if (part == "str") str = str $0; next }
    { part = "" }
    END { finish() }
' "$work/translated.po" >"$work/placeholders"
if [ -s "$work/placeholders" ]; then
    echo "FAILED: these translations lose or add placeholders:" >&2
    cat "$work/placeholders" >&2
    status=1
fi

if [ "$status" -eq 0 ]; then
    echo "po/bg.po translates all $(messages "$work/messages.pot") messages of the sources"
fi
exit "$status"
