"""The failed checks of a session script: each is printed at once and counted."""

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, flush=True)
    return condition
