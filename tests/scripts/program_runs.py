"""What every script check shares: running a built program (on typed input
in a fresh working folder, or with arguments), telling a clean end from a
crash, a hang or a sanitizer report, and keeping the script's verdict:
check() notes a failure, skip() a part that could not run here, finish()
prints them and gives the exit status (SKIP when a part was skipped and
nothing failed, CTest's SKIP_RETURN_CODE for the script tests)."""
import os
import re
import shutil
import subprocess
import tempfile
from typing import NamedTuple

SKIP = 77
failures = []  # what failed, in the order found
skipped = []   # the parts that could not run here, and why


def check(condition, what, run=None):
    """Notes `what` as a failure unless `condition`; with `run`, the end of
    its screen goes with it. Returns `condition`."""
    if not condition:
        if run is not None:
            what += f"\n    screen ends: {tail(run.screen)!r}"
        failures.append(what)
    return condition


def skip(part):
    """A part of the check that could not run here (a tool, a font, root)."""
    skipped.append(part)
    print("SKIPPED:", part)


def finish(summary, shown=60):
    """The script's end: the first `shown` failures and their count, else
    `summary`. The exit status: 1 on a failure, else SKIP when a part was
    skipped, else 0."""
    for what in failures[:shown]:
        print("FAIL:", what)
    if failures:
        print(f"{len(failures)} failures")
        return 1
    print(summary)
    if skipped:
        print(f"SKIPPED {len(skipped)} part(s): " + "; ".join(skipped))
        return SKIP
    return 0


class Finished(NamedTuple):
    """A command's exit status (None when it was killed at the timeout), its
    standard output and standard error (bytes, or text when decoded)."""
    status: object
    out: object
    err: object


def run_command(program, args=(), cwd=None, typed=b"", timeout=60, encoding=None, preexec=None):
    """`program` with `args` in `cwd`, `typed` (bytes) on standard input and
    then its end; with typed=None, standard input is a pipe kept open, so
    that a program that reads it waits to the timeout. One that outlasts
    `timeout` seconds is killed and noted as a failure. With `encoding`,
    the outputs are decoded (a byte that is not in it replaced)."""
    held = os.pipe() if typed is None else None
    try:
        done = subprocess.run([program, *args], input=None if held else typed, stdin=held[0] if held else None,
                              capture_output=True, cwd=cwd, timeout=timeout, preexec_fn=preexec)
        status, out, err = done.returncode, done.stdout, done.stderr
    except subprocess.TimeoutExpired as expired:
        check(False, f"{[program, *args]}: did not end within {timeout} s"
                     + (" (reading standard input?)" if held else ""))
        status, out, err = None, expired.stdout or b"", expired.stderr or b""
    finally:
        for end in held or ():
            os.close(end)
    if encoding:
        out, err = out.decode(encoding, errors="replace"), err.decode(encoding, errors="replace")
    return Finished(status, out, err)


def runner(program, **defaults):
    """run_command for one program with the script's own defaults (any
    keyword of run_command; `program=` at a call runs another)."""
    def run(args=(), **keywords):
        chosen = {**defaults, **keywords}
        return run_command(chosen.pop("program", program), args, **chosen)
    return run


def peak_memory_run(program, args, out_path):
    """Status and peak memory (kB) of one run, its standard output in a file."""
    with open(out_path, "wb") as out:
        p = subprocess.Popen([program, *args], stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.PIPE)
        _, status, usage = os.wait4(p.pid, 0)
        p.stderr.close()
    return os.waitstatus_to_exitcode(status), usage.ru_maxrss

SANITIZER_MARKS = (b"Sanitizer", b"runtime error:", b"LeakSanitizer")


class Run:
    def __init__(self, status, screen, errors, timed_out, files):
        self.status = status
        self.screen = screen
        self.errors = errors
        self.timed_out = timed_out
        self.files = files  # name -> bytes, what the run left in its folder


def run_program(path, typed, fixtures=None, timeout=10, keep=(), folder=None):
    """Runs `path` with `typed` on standard input in a fresh folder (or in
    `folder`); `fixtures` maps file names to contents (bytes) or to source
    paths (files or folders); `keep` names files to read back."""
    with tempfile.TemporaryDirectory(prefix="halcyon-run-") as fresh:
        work = folder or fresh
        for name, content in (fixtures or {}).items():
            if isinstance(content, bytes):
                with open(os.path.join(work, name), "wb") as f:
                    f.write(content)
            elif os.path.isdir(content):
                shutil.copytree(content, os.path.join(work, name))
            else:
                shutil.copy(content, os.path.join(work, name))
        env = dict(os.environ, TERM="dumb")
        try:
            done = subprocess.run([path], input=typed, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, cwd=work, timeout=timeout, env=env)
            status, screen, errors, timed_out = done.returncode, done.stdout, done.stderr, False
        except subprocess.TimeoutExpired as expired:
            status, screen, errors, timed_out = None, expired.stdout or b"", expired.stderr or b"", True
        files = {}
        for name in keep:
            p = os.path.join(work, name)
            if os.path.isfile(p):
                with open(p, "rb") as f:
                    files[name] = f.read()
        return Run(status, screen, errors, timed_out, files)


HIT_ANY_KEY = b"\nHit any key to return to system\n"
REPORT = re.compile(rb"(.*) in module (\w+) at address (.*)\Z", re.S)


def final_report(screen):
    """The run-time error report that ends the screen, as (message, program,
    place), or None. The report's line wraps at column 80 like all output,
    so the rows before its last one that fill all 80 columns belong to it."""
    if not screen.endswith(HIT_ANY_KEY):
        return None
    rows = screen[:-len(HIT_ANY_KEY)].split(b"\n")
    line = rows.pop()
    while rows and len(rows[-1]) == 80:
        line = rows.pop() + line
    found = REPORT.match(line)
    if not found:
        return None
    return tuple(part.decode("latin-1") for part in found.groups())


def ends_with_report(run, program, message=None):
    """Status 1 and the report of `program` at the end (with `message`, if given)."""
    report = final_report(run.screen)
    return (run.status == 1 and report is not None and report[1] == program
            and (message is None or report[0] == message))


def trouble(run):
    """What is wrong with a run whatever its input: a hang, a crash (a signal),
    a sanitizer report. None when it ended on its own."""
    if run.timed_out:
        return "did not end in time"
    if run.status is not None and run.status < 0:
        return f"killed by signal {-run.status}"
    if any(mark in run.errors for mark in SANITIZER_MARKS):
        return "sanitizer report: " + run.errors[:400].decode("latin-1")
    return None


def tail(data, n=300):
    return data[-n:].decode("latin-1").replace("\f", "\\f").replace("\r", "\\r")
