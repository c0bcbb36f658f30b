#!/usr/bin/env python3
"""The console on a terminal (a pseudo-terminal) and on a pipe, through a
small program built on the console layer."""
import os
import pty
import select
import signal
import subprocess
import sys
import tempfile
import termios
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import finish, skip  # noqa: E402


class Screen:
    """What the terminal has shown; each wait looks past the previous match."""

    def __init__(self, fd, editing=False):
        self.fd, self.data, self.pos = fd, b"", 0
        self.editing = editing  # prompts are read by a line editor, in raw mode

    def read_some(self, seconds):
        ready, _, _ = select.select([self.fd], [], [], seconds)
        if not ready:
            return True
        try:
            chunk = os.read(self.fd, 4096)
        except OSError:
            return False
        self.data += chunk
        return bool(chunk)

    def wait_for(self, wanted, seconds=5.0):
        end = time.time() + seconds
        while self.data.find(wanted, self.pos) < 0 and time.time() < end:
            if not self.read_some(0.1):
                break
        at = self.data.find(wanted, self.pos)
        if at < 0:
            raise AssertionError(f"did not see {wanted!r} in {self.data[self.pos:]!r}")
        self.pos = at + len(wanted)

    def raw(self):
        # The master side reports the terminal's modes.
        return not termios.tcgetattr(self.fd)[3] & termios.ICANON

    def wait_for_keys(self, seconds=5.0):
        """Until the program reads key by key (a line editor, or the one key
        of the report): keys sent before that are read by the terminal's own
        rules, or thrown away as typed ahead."""
        end = time.time() + seconds
        while not self.raw():
            if time.time() > end:
                raise AssertionError("the terminal never left line mode")
            self.read_some(0.01)

    def wait_for_prompt(self, wanted):
        if not self.editing:
            self.wait_for(wanted)
            return
        # The line editor draws the prompt again, from the line's start,
        # once it has the terminal.
        self.wait_for(b"\r" + wanted)
        self.wait_for_keys()

    def wait_for_report_key(self):
        self.wait_for(b"Hit any key to return to system")
        self.wait_for_keys()


def has_line_editing(bin_dir):
    cache = os.path.join(bin_dir, "..", "CMakeCache.txt")
    try:
        with open(cache) as f:
            text = f.read()
    except OSError:
        return False
    for line in text.splitlines():
        if line.startswith(("READLINE_LIBRARY:", "EDITLINE_LIBRARY:")) and not line.endswith("NOTFOUND"):
            return True
    return False


def terminal_session(probe, editing):
    with tempfile.TemporaryDirectory() as work:
        try:
            pid, fd = pty.fork()
        except OSError as e:
            skip(f"the terminal session (no pseudo-terminal here: {e})")
            return
        if pid == 0:
            os.chdir(work)
            os.environ["TERM"] = "xterm"
            os.environ["INPUTRC"] = "/dev/null"
            os.execv(probe, [probe])
        screen = Screen(fd, editing)
        screen.wait_for_prompt(b"NUMBER? ")
        assert screen.data.startswith(b"\x1b[H\x1b[2J"), screen.data  # cleared by escape codes
        os.write(fd, b"1 2\r")
        screen.wait_for(b" 12 ")
        screen.wait_for_prompt(b"TEXT? ")
        if editing:
            os.write(fd, b"\x1b[A\r")  # the up arrow brings back the earlier answer
        else:
            os.write(fd, b"1 2\r")
        screen.wait_for(b"[1 2]")
        screen.wait_for_prompt(b"MORE? ")
        os.write(fd, b"DIV\r")
        screen.wait_for(b"Division by zero")
        screen.wait_for_prompt(b"MORE? ")
        os.write(fd, b"\x04")  # end of input at a prompt
        screen.wait_for_report_key()
        done, status = os.waitpid(pid, os.WNOHANG)
        assert done == 0, "the report must wait for a key"
        os.write(fd, b"x")  # one key, no Enter
        end = time.time() + 5
        while time.time() < end:
            done, status = os.waitpid(pid, os.WNOHANG)
            if done:
                break
            try:
                select.select([fd], [], [], 0.1)
                os.read(fd, 4096)
            except OSError:
                pass
        assert done == pid, "the program did not end after the key"
        assert os.WEXITSTATUS(status) == 1, status
        with open(os.path.join(work, "LPT1"), "rb") as f:
            assert f.read() == b"PRINTED 1 2\r\n"


def start_in_terminal(argv, work):
    """A child on a new pseudo-terminal; None when the machine has none."""
    try:
        pid, fd = pty.fork()
    except OSError as e:
        skip(f"{os.path.basename(argv[-1])} on a terminal (no pseudo-terminal here: {e})")
        return None
    if pid == 0:
        os.chdir(work)
        os.environ["TERM"] = "xterm"
        os.environ["INPUTRC"] = "/dev/null"
        os.execv(argv[0], argv)
    return pid, fd


def wait_end(pid, fd, seconds=5.0):
    end = time.time() + seconds
    while time.time() < end:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return status
        try:
            select.select([fd], [], [], 0.1)
            os.read(fd, 4096)
        except OSError:
            pass
    raise AssertionError("the program did not end")


BRACKETED_PASTE_ON = b"\x1b[?2004h"


def pasted_answers(probe, editing):
    """Several answers pasted at once are answers one by one."""
    with tempfile.TemporaryDirectory() as work:
        started = start_in_terminal([probe], work)
        if not started:
            return
        pid, fd = started
        screen = Screen(fd, editing)
        screen.wait_for_prompt(b"NUMBER? ")
        paste = b"50\r\r10\r"
        # A terminal brackets a paste when the program has asked it to.
        if BRACKETED_PASTE_ON in screen.data:
            paste = b"\x1b[200~" + paste + b"\x1b[201~"
        os.write(fd, paste)
        screen.wait_for(b" 50 ")
        screen.wait_for(b"[]")
        screen.wait_for_prompt(b"MORE? ")
        screen.wait_for_prompt(b"MORE? ")  # 10 was the first MORE answer
        assert BRACKETED_PASTE_ON not in screen.data, screen.data
        os.write(fd, b"END\r")
        status = wait_end(pid, fd)
        assert os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0, status


def ctrl_c_during_save(probe, editing):
    """Ctrl-C at a prompt, with the line editor and an output file open:
    the program ends by the signal and leaves no temporary file."""
    with tempfile.TemporaryDirectory() as work:
        started = start_in_terminal([probe], work)
        if not started:
            return
        pid, fd = started
        screen = Screen(fd, editing)
        for prompt, answer in ((b"NUMBER? ", b"1\r"), (b"TEXT? ", b"A\r"), (b"MORE? ", b"SAVE\r")):
            screen.wait_for_prompt(prompt)
            os.write(fd, answer)
        screen.wait_for_prompt(b"MORE? ")
        assert any(n.startswith(".SAVED.S.") for n in os.listdir(work)), os.listdir(work)
        os.write(fd, b"\x03")
        status = wait_end(pid, fd)
        assert os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGINT, status
        assert sorted(os.listdir(work)) == ["LPT1"], os.listdir(work)


# Runs the program on its terminal, then reads what is left of the typing
# there, as the shell would get it next (the rest of a key would have come
# with its first byte, which the program has read).
LEFT_OVER = """
import os, subprocess, sys, termios
status = subprocess.call(sys.argv[1:])
saved = termios.tcgetattr(0)
raw = termios.tcgetattr(0)
raw[3] &= ~(termios.ICANON | termios.ECHO)
raw[6][termios.VMIN], raw[6][termios.VTIME] = 0, 1
termios.tcsetattr(0, termios.TCSANOW, raw)
left = os.read(0, 100)
termios.tcsetattr(0, termios.TCSANOW, saved)
os.write(1, ("STATUS %d LEFT %r.\\n" % (status, left)).encode())
"""


def report_key(probe, key, editing):
    """The key that ends the report is read whole, whatever it sends."""
    with tempfile.TemporaryDirectory() as work:
        started = start_in_terminal([sys.executable, "-c", LEFT_OVER, probe], work)
        if not started:
            return
        pid, fd = started
        screen = Screen(fd, editing)
        screen.wait_for_prompt(b"NUMBER? ")
        os.write(fd, b"\x04")
        screen.wait_for_report_key()
        os.write(fd, key)
        screen.wait_for(b"STATUS 1 LEFT b''.")
        wait_end(pid, fd)


# Runs the program on its terminal, tells its process id, and after its end
# shows the terminal's modes as the shell would find them.
MODES_AFTER = """
import os, sys, termios
child = os.fork()
if child == 0:
    # Before the program starts, so that it comes before all its output.
    os.write(1, ("CHILD %d.\\n" % os.getpid()).encode())
    os.execv(sys.argv[1], sys.argv[1:])
_, status = os.waitpid(child, 0)
status = -os.WTERMSIG(status) if os.WIFSIGNALED(status) else os.WEXITSTATUS(status)
lflag = termios.tcgetattr(0)[3]
modes = [name for name in ("ICANON", "ECHO", "ISIG") if lflag & getattr(termios, name)]
os.write(1, ("STATUS %d MODES %s.\\n" % (status, " ".join(modes))).encode())
"""


def signal_leaves_terminal_as_found(probe, editing, number, where):
    """A signal that ends the program while it has the terminal key by key
    (the report's one key, or a line editor's prompt) gives the terminal
    back with line editing, echo and Ctrl-C, and ends the program by that
    signal."""
    with tempfile.TemporaryDirectory() as work:
        started = start_in_terminal([sys.executable, "-c", MODES_AFTER, probe], work)
        if not started:
            return
        pid, fd = started
        screen = Screen(fd, editing)
        screen.wait_for(b"CHILD ")
        start = screen.pos
        screen.wait_for(b".")
        child = int(screen.data[start:screen.pos - 1])
        screen.wait_for_prompt(b"NUMBER? ")
        if where == "report":
            os.write(fd, b"\x04")
            screen.wait_for_report_key()
        elif not editing:
            return  # no line editor: the terminal's own line mode
        os.kill(child, number)
        screen.wait_for(b"STATUS %d MODES ICANON ECHO ISIG." % -number)
        wait_end(pid, fd)


def piped_session(probe):
    with tempfile.TemporaryDirectory() as work:
        run = subprocess.run([probe], input=b"3\r\nabc\r\nEND\r\n", stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, cwd=work, timeout=10)
        assert run.returncode == 0, run
        assert run.stdout == b"PROBE\nNUMBER? 3\n 3 \nTEXT? abc\n[abc]\nMORE? END\n", run.stdout
        # Input that ends at a prompt: the report, no waiting, status 1.
        run = subprocess.run([probe], input=b"3\n", stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             cwd=work, timeout=10)
        assert run.returncode == 1, run
        assert run.stdout.endswith(b"TEXT? \nInput past end of file in module probe at address "
                                   b"prompt_input\nHit any key to return to system\n"), run.stdout
        # No standard input at all.
        run = subprocess.run([probe], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, cwd=work, timeout=10)
        assert run.returncode == 1, run


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    probe = os.path.join(bin_dir, "console_probe")
    piped_session(probe)
    editing = has_line_editing(bin_dir)
    terminal_session(probe, editing)
    pasted_answers(probe, editing)
    ctrl_c_during_save(probe, editing)
    for key in (b"\x1b[A", b"\x1bOP", b"\x1b[15~", "\u00e9".encode()):
        report_key(probe, key, editing)
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        for where in ("report", "prompt"):
            signal_leaves_terminal_as_found(probe, editing, number, where)
    return finish("ok")


if __name__ == "__main__":
    sys.exit(main())
