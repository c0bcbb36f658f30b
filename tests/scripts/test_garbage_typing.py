#!/usr/bin/env python3
"""Garbage typing: random printable lines, and a few huge ones, at every
prompt of the sessions of sessions.py, with a fixed seed.

- Before the answer at a number prompt, three random lines that are bad
  answers for it: each gets "Redo from start" (after "Overflow" for a number
  too large), the prompt comes again, and the session goes on to its normal
  end as if nothing had been typed.
- Before the answer at any prompt, one line longer than the longest answer
  (300 characters at every prompt, 1 MB at a few): a bad answer too.
- In place of the answer at a text prompt, a random line, and at a number
  prompt, extreme values (near the ends of single precision, zeros): the
  session goes wherever that leads, but the program never crashes or hangs,
  and it ends either normally or with a run-time error report.
- No run ever shows "inf" or "nan".

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import os
import random
import re
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import final_report, run_program, tail, trouble  # noqa: E402
from sessions import SESSIONS  # noqa: E402

TIMEOUT = 20
NUMBER = re.compile(r"[+-]?(\d+\.?\d*|\.\d+)([EeDd][+-]?\d+)?\Z")
FLT_MAX = 3.4028234663852886e38
EXTREMES = ["1E38", "-1E38", "3.4E38", "1E-38", "-1E-38", "1E-45", "0", "-0", "1E19", "-1E19"]
NOT_FINITE = re.compile(rb"(?i)(?<![a-z])(inf|nan)(?![a-z])")


def number_field(field):
    """The value of a typed number field, None when it is not a number."""
    packed = field.replace(" ", "").replace("\t", "")
    if packed == "":
        return 0.0
    if not NUMBER.match(packed):
        return None
    return float(packed.replace("d", "e").replace("D", "e"))


def kinds_of(answer):
    """The item kinds of a prompt, told from the session's answer to it:
    None for a text prompt, else a list of "n" (number) and "t" (text)."""
    if answer == "":
        return None
    kinds = ["n" if number_field(f) is not None else "t" for f in answer.split(",")]
    return kinds if "n" in kinds else None


def bad_for(line, kinds):
    """True when the typed line is a bad answer for these item kinds (a line
    without double quotes)."""
    fields = line.split(",")
    if len(fields) != len(kinds):
        return True
    for field, kind in zip(fields, kinds):
        if kind == "n":
            value = number_field(field)
            # Beyond single precision once rounded: Overflow, a bad answer too.
            if value is None or abs(value) >= FLT_MAX * (1 + 2 ** -25):
                return True
    return False


def random_line(rng):
    alphabet = "0123456789.,+-eEdD  abcXYZ!?%&*()/\\'$#@;:<>[]{}=_~`^|"
    if rng.random() < 0.5:
        # Any printable character, the double quote included.
        return "".join(chr(rng.randint(32, 126)) for _ in range(rng.randint(1, 60)))
    return "".join(rng.choice(alphabet) for _ in range(rng.randint(1, 30)))


LONG_LINE_ALPHABET = "0123456789,.ABC xyz"
# Random bytes map onto the alphabet evenly: each byte below the largest
# multiple of its size picks one character, the bytes above it are dropped.
_EVEN = 256 - 256 % len(LONG_LINE_ALPHABET)
_PICK = bytes(ord(LONG_LINE_ALPHABET[b % len(LONG_LINE_ALPHABET)]) for b in range(256))
_DROP = bytes(range(_EVEN, 256))


def long_line(rng, size):
    """`size` characters drawn evenly from LONG_LINE_ALPHABET, built in one
    pass over random bytes instead of a draw per character."""
    line = b""
    while len(line) < size:
        line += rng.randbytes(size + size // 16 + 64).translate(_PICK, _DROP)
    return line[:size].decode()


def bad_lines(rng, kinds, count):
    lines = []
    while len(lines) < count:
        line = random_line(rng).replace('"', "'")
        if bad_for(line, kinds):
            lines.append(line)
    return lines


def redos(screen):
    return screen.count(b"\nRedo from start\n")


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    rng = random.Random(1988)
    jobs = []
    for name, (program, lines, fixtures) in SESSIONS.items():
        path = os.path.join(bin_dir, program)
        jobs.append((name, path, lines, fixtures, None, "the whole session"))
        huge_at = set(rng.sample(range(len(lines)), min(4, len(lines))))
        for i, answer in enumerate(lines):
            kinds = kinds_of(answer)
            if kinds:
                garbage = bad_lines(rng, kinds, 3)
                jobs.append((name, path, lines[:i] + garbage + lines[i:], fixtures, 3,
                             f"bad answers {garbage!r} before line {i + 1} ({answer!r})"))
                extreme = ",".join(rng.choice(EXTREMES) if k == "n" else f for k, f in zip(kinds, answer.split(",")))
                jobs.append((name, path, lines[:i] + [extreme] + lines[i + 1:], fixtures, None,
                             f"{extreme!r} in place of line {i + 1} ({answer!r})"))
            else:
                # Without "/", a typed file name stays in the run's own folder.
                garbage = random_line(rng).replace("/", "|")
                jobs.append((name, path, lines[:i] + [garbage] + lines[i + 1:], fixtures, None,
                             f"{garbage!r} in place of line {i + 1} ({answer!r})"))
            size = 1 << 20 if i in huge_at else 300
            jobs.append((name, path, lines[:i] + [long_line(rng, size)] + lines[i:], fixtures, 1,
                         f"a line of {size} characters before line {i + 1} ({answer!r})"))

    base_redos = {}

    def check(job):
        name, path, typed_lines, fixtures, added_redos, what = job
        typed = "".join(l + "\n" for l in typed_lines).encode()
        run = run_program(path, typed, fixtures, TIMEOUT)
        problem = trouble(run)
        if problem is None and NOT_FINITE.search(run.screen) and not NOT_FINITE.search(typed):
            problem = "inf or nan on the screen"
        elif problem is None and added_redos is None:
            if run.status not in (0, 1):
                problem = f"exit status {run.status}"
            elif run.status == 1 and final_report(run.screen) is None:
                problem = "status 1 without a run-time error report"
            if what == "the whole session" and problem is None:
                if run.status != 0:
                    problem = f"the whole session ended with status {run.status}"
                base_redos[name] = redos(run.screen)
        elif problem is None:
            if run.status != 0:
                problem = f"exit status {run.status}, not the normal end"
            elif redos(run.screen) != base_redos.get(name, 0) + added_redos:
                problem = f"{redos(run.screen)} 'Redo from start', expected {base_redos.get(name, 0) + added_redos}"
        if problem:
            return f"{name}: {what}: {problem}\n    screen ends: {tail(run.screen)!r}"
        return None

    # The whole sessions first: the counts of the others build on them.
    failures = [f for f in map(check, [j for j in jobs if j[5] == "the whole session"]) if f]
    rest = [j for j in jobs if j[5] != "the whole session"]
    workers = min(16, (os.cpu_count() or 2) * 2)
    with ThreadPoolExecutor(max_workers=workers) as pool:
        failures += [f for f in pool.map(check, rest) if f]
    for failure in failures:
        print(failure[:2000])
    print(f"{len(jobs) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
