"""Running a built program on typed input in a fresh working folder, and
telling a clean end from a crash, a hang or a sanitizer report."""
import os
import re
import shutil
import subprocess
import tempfile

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
