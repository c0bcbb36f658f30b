#!/usr/bin/env python3
"""The matching programs' manual pages name the questions in the order the
programs ask them: the pair of values asked first, (Ri, Xi) or (Ro, Xo),
comes first in the page's description.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import os
import subprocess
import sys

BIN = os.path.abspath(sys.argv[1])
SOURCE = os.path.abspath(sys.argv[2])


def asked_order(program):
    """The edit labels of the first pass, as the program shows them."""
    p = subprocess.run([os.path.join(BIN, program)], input=b"\n" * 6 + b"N\n", capture_output=True, timeout=10)
    labels = []
    for line in p.stdout.decode().splitlines():
        for label in ("Ri=", "Xi=", "Ro=", "Xo="):
            if line.startswith(label) and "INSERT NEW VALUE" in line and label not in labels:
                labels.append(label)
    return labels


def page_order(program):
    with open(os.path.join(SOURCE, "man", program + ".1")) as f:
        text = " ".join(f.read().split())
    description = text[text.index(".SH DESCRIPTION"):text.index(".SH OPTIONS")]
    first = {pair: description.find(f"({pair})") for pair in ("Ri, Xi", "Ro, Xo")}
    assert all(at >= 0 for at in first.values()), (program, first)
    return sorted(first, key=first.get)


def main():
    failures = []
    for program in ("wren", "heron", "plover"):
        asked = asked_order(program)
        wanted = ["Ri, Xi", "Ro, Xo"] if asked.index("Ri=") < asked.index("Ro=") else ["Ro, Xo", "Ri, Xi"]
        if page_order(program) != wanted:
            failures.append(f"{program}: the program asks {asked}, its manual page gives {page_order(program)}")
    print("\n".join(failures) or "ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
