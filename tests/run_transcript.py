#!/usr/bin/env python3
"""Run one transcript case: a built program, given its arguments and fed its
typed input through a pipe.

A case is a folder holding
  input      (optional) the typed lines (bytes, fed unchanged to standard
             input); without it, standard input is empty
  args       (optional) the program's arguments, one a line, UTF-8, taken
             as they are (no shell, no quoting; an empty line is an empty
             argument); without it, the program runs with none
  screen     the expected standard output, byte for byte
  stderr     (optional) the expected standard error, byte for byte; without
             it, the run must write nothing there
  lpt1       (optional) the expected printer file LPT1; without it, the run
             must print nothing
  status     (optional) the expected exit status, default 0
  fixtures/  (optional) files copied into the working folder before the run
  expect/    (optional) files the run must leave in the working folder, each
             compared byte for byte

A folder with an input or an args file is a case. The program runs in a
fresh temporary folder, so that arguments name fixtures by their bare
names. With TRANSCRIPT_UPDATE=1 the expected screen, stderr, lpt1, status
and the files already named in expect/ are rewritten from the run instead:
read every line of what it writes before committing it.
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


def arguments(case):
    """The lines of `args`; a last line without its newline counts the same."""
    text = read(os.path.join(case, "args"))
    if text is None:
        return []
    lines = text.decode("utf-8").split("\n")
    return lines[:-1] if lines[-1] == "" else lines


def write_or_remove(path, data, keep):
    """The expected file written when `keep`, else removed: its absence says
    the same as its default."""
    if keep:
        with open(path, "wb") as f:
            f.write(data)
    elif os.path.exists(path):
        os.remove(path)


def update(case, run, printed, work):
    write_or_remove(os.path.join(case, "screen"), run.stdout, True)
    write_or_remove(os.path.join(case, "stderr"), run.stderr, bool(run.stderr))
    write_or_remove(os.path.join(case, "lpt1"), printed, bool(printed))
    write_or_remove(os.path.join(case, "status"), f"{run.returncode}\n".encode(), run.returncode != 0)
    expect = os.path.join(case, "expect")
    if os.path.isdir(expect):
        for name in sorted(os.listdir(expect)):
            left = read(os.path.join(work, name))
            if left is None:
                print(f"the run left no {name}")
                return 1
            write_or_remove(os.path.join(expect, name), left, True)
    print(f"updated {case}")
    return 0


def verify(case, run, printed, work):
    ok = compare("screen", read(os.path.join(case, "screen"), b""), run.stdout)
    ok &= compare("LPT1", read(os.path.join(case, "lpt1"), b""), printed)
    status = int(read(os.path.join(case, "status"), b"0").strip() or 0)
    if run.returncode != status:
        print(f"exit status {run.returncode}, expected {status}")
        ok = False
    expected_errors = read(os.path.join(case, "stderr"))
    if expected_errors is not None:
        ok &= compare("stderr", expected_errors, run.stderr)
    elif run.stderr:
        sys.stdout.write("standard error:\n" + run.stderr.decode("latin-1"))
        ok = False
    expect = os.path.join(case, "expect")
    if os.path.isdir(expect):
        for name in sorted(os.listdir(expect)):
            ok &= compare(name, read(os.path.join(expect, name)),
                          read(os.path.join(work, name), b"<missing>"))
    return 0 if ok else 1


def main():
    program, case = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with tempfile.TemporaryDirectory(prefix="transcript-") as work:
        fixtures = os.path.join(case, "fixtures")
        if os.path.isdir(fixtures):
            shutil.copytree(fixtures, work, dirs_exist_ok=True)
        try:
            run = subprocess.run([program, *arguments(case)], input=read(os.path.join(case, "input"), b""),
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                 cwd=work, timeout=20, env=dict(os.environ, TERM="dumb"))
        except subprocess.TimeoutExpired:
            print("the program did not end within 20 seconds")
            return 1
        printed = read(os.path.join(work, "LPT1"), b"")
        if os.environ.get("TRANSCRIPT_UPDATE") == "1":
            return update(case, run, printed, work)
        return verify(case, run, printed, work)


if __name__ == "__main__":
    sys.exit(main())
