"""The failed checks of a session script: each is printed at once and counted."""

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, flush=True)
    return condition


def verdict():
    """The script's exit status: 0 when every check held, else 1, with the count of failures."""
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("every check held")
    return 0
