#!/usr/bin/env python3
"""Run one transcript case: a built program fed its typed input through a pipe.

A case is a folder holding
  input      the typed lines (bytes, fed unchanged to standard input)
  screen     the expected standard output, byte for byte
  lpt1       (optional) the expected printer file LPT1; without it, the run
             must print nothing
  status     (optional) the expected exit status, default 0
  fixtures/  (optional) files copied into the working folder before the run
  expect/    (optional) files the run must leave in the working folder

The program runs in a fresh temporary folder. With TRANSCRIPT_UPDATE=1 the
expected screen, lpt1 and status are rewritten from the run instead: read
every line of what it writes before committing it.
"""
import difflib
import os
import shutil
import subprocess
import sys
import tempfile


def show(data):
    return data.decode("latin-1").replace("\r", "\\r").replace("\f", "\\f").replace("\x1a", "\\x1a")


def compare(name, expected, actual):
    if expected == actual:
        return True
    diff = difflib.unified_diff(
        show(expected).splitlines(keepends=True),
        show(actual).splitlines(keepends=True),
        fromfile=f"expected {name}", tofile=f"actual {name}")
    sys.stdout.write("".join(diff))
    if not show(expected).endswith("\n") or not show(actual).endswith("\n"):
        sys.stdout.write("\n")
    sys.stdout.write(f"--- {name} differs ({len(expected)} expected bytes, {len(actual)} actual)\n")
    return False


def read(path, default=None):
    if not os.path.exists(path):
        return default
    with open(path, "rb") as f:
        return f.read()


def main():
    program, case = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    update = os.environ.get("TRANSCRIPT_UPDATE") == "1"
    with tempfile.TemporaryDirectory(prefix="transcript-") as work:
        fixtures = os.path.join(case, "fixtures")
        if os.path.isdir(fixtures):
            shutil.copytree(fixtures, work, dirs_exist_ok=True)
        try:
            run = subprocess.run([program], input=read(os.path.join(case, "input")),
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                 cwd=work, timeout=20, env=dict(os.environ, TERM="dumb"))
        except subprocess.TimeoutExpired:
            print("the program did not end within 20 seconds")
            return 1
        printed = read(os.path.join(work, "LPT1"), b"")
        if update:
            with open(os.path.join(case, "screen"), "wb") as f:
                f.write(run.stdout)
            if printed:
                with open(os.path.join(case, "lpt1"), "wb") as f:
                    f.write(printed)
            elif os.path.exists(os.path.join(case, "lpt1")):
                os.remove(os.path.join(case, "lpt1"))
            if run.returncode != 0:
                with open(os.path.join(case, "status"), "w") as f:
                    f.write(f"{run.returncode}\n")
            elif os.path.exists(os.path.join(case, "status")):
                os.remove(os.path.join(case, "status"))
            print(f"updated {case}")
            return 0
        ok = compare("screen", read(os.path.join(case, "screen"), b""), run.stdout)
        ok &= compare("LPT1", read(os.path.join(case, "lpt1"), b""), printed)
        status = int(read(os.path.join(case, "status"), b"0").strip() or 0)
        if run.returncode != status:
            print(f"exit status {run.returncode}, expected {status}")
            ok = False
        if run.stderr:
            sys.stdout.write("standard error:\n" + run.stderr.decode("latin-1"))
            ok = False
        expect = os.path.join(case, "expect")
        if os.path.isdir(expect):
            for name in sorted(os.listdir(expect)):
                ok &= compare(name, read(os.path.join(expect, name)),
                              read(os.path.join(work, name), b"<missing>"))
        return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
