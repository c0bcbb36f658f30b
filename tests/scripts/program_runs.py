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


def run_program(path, typed, fixtures=None, timeout=10, keep=()):
    """Runs `path` with `typed` on standard input; `fixtures` maps file names
    to contents (bytes) or to source paths; `keep` names files to read back."""
    with tempfile.TemporaryDirectory(prefix="halcyon-run-") as work:
        for name, content in (fixtures or {}).items():
            if isinstance(content, bytes):
                with open(os.path.join(work, name), "wb") as f:
                    f.write(content)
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


def report_re(program, message):
    """The run-time error report at the very end of the screen."""
    return re.compile(rb"\n" + re.escape(message.encode()) + rb" in module " + program.encode()
                      + rb" at address [^\n]*\nHit any key to return to system\n\Z")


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
