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
import time


class Screen:
    """What the terminal has shown; each wait looks past the previous match."""

    def __init__(self, fd):
        self.fd, self.data, self.pos = fd, b"", 0

    def wait_for(self, wanted, seconds=5.0):
        end = time.time() + seconds
        while self.data.find(wanted, self.pos) < 0 and time.time() < end:
            ready, _, _ = select.select([self.fd], [], [], 0.1)
            if ready:
                try:
                    chunk = os.read(self.fd, 4096)
                except OSError:
                    break
                if not chunk:
                    break
                self.data += chunk
        at = self.data.find(wanted, self.pos)
        if at < 0:
            raise AssertionError(f"did not see {wanted!r} in {self.data[self.pos:]!r}")
        self.pos = at + len(wanted)
        # The line editor sets the terminal up after the prompt is shown;
        # keys typed before that are read by the terminal's own rules.
        time.sleep(0.3)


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
            print(f"no pseudo-terminal here ({e}): terminal part skipped")
            return
        if pid == 0:
            os.chdir(work)
            os.environ["TERM"] = "xterm"
            os.environ["INPUTRC"] = "/dev/null"
            os.execv(probe, [probe])
        screen = Screen(fd)
        screen.wait_for(b"NUMBER? ")
        assert screen.data.startswith(b"\x1b[H\x1b[2J"), screen.data  # cleared by escape codes
        os.write(fd, b"1 2\r")
        screen.wait_for(b" 12 ")
        screen.wait_for(b"TEXT? ")
        if editing:
            os.write(fd, b"\x1b[A\r")  # the up arrow brings back the earlier answer
        else:
            os.write(fd, b"1 2\r")
        screen.wait_for(b"[1 2]")
        screen.wait_for(b"MORE? ")
        os.write(fd, b"DIV\r")
        screen.wait_for(b"Division by zero")
        screen.wait_for(b"MORE? ")
        os.write(fd, b"\x04")  # end of input at a prompt
        screen.wait_for(b"Hit any key to return to system")
        time.sleep(0.3)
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
        print(f"no pseudo-terminal here ({e}): terminal part skipped")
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


def pasted_answers(probe):
    """Several answers pasted at once are answers one by one."""
    with tempfile.TemporaryDirectory() as work:
        started = start_in_terminal([probe], work)
        if not started:
            return
        pid, fd = started
        screen = Screen(fd)
        screen.wait_for(b"NUMBER? ")
        paste = b"50\r\r10\r"
        # A terminal brackets a paste when the program has asked it to.
        if BRACKETED_PASTE_ON in screen.data:
            paste = b"\x1b[200~" + paste + b"\x1b[201~"
        os.write(fd, paste)
        screen.wait_for(b" 50 ")
        screen.wait_for(b"[]")
        screen.wait_for(b"MORE? ")
        screen.wait_for(b"MORE? ")  # 10 was the first MORE answer
        assert BRACKETED_PASTE_ON not in screen.data, screen.data
        os.write(fd, b"END\r")
        status = wait_end(pid, fd)
        assert os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0, status


def ctrl_c_during_save(probe):
    """Ctrl-C at a prompt, with the line editor and an output file open:
    the program ends by the signal and leaves no temporary file."""
    with tempfile.TemporaryDirectory() as work:
        started = start_in_terminal([probe], work)
        if not started:
            return
        pid, fd = started
        screen = Screen(fd)
        for prompt, answer in ((b"NUMBER? ", b"1\r"), (b"TEXT? ", b"A\r"), (b"MORE? ", b"SAVE\r")):
            screen.wait_for(prompt)
            os.write(fd, answer)
        screen.wait_for(b"MORE? ")
        assert any(n.startswith(".SAVED.S.") for n in os.listdir(work)), os.listdir(work)
        os.write(fd, b"\x03")
        status = wait_end(pid, fd)
        assert os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGINT, status
        assert sorted(os.listdir(work)) == ["LPT1"], os.listdir(work)


# Runs the program on its terminal, then reads for a moment what is left of
# the typing there, as the shell would get it next.
LEFT_OVER = """
import os, subprocess, sys, termios
status = subprocess.call(sys.argv[1:])
saved = termios.tcgetattr(0)
raw = termios.tcgetattr(0)
raw[3] &= ~(termios.ICANON | termios.ECHO)
raw[6][termios.VMIN], raw[6][termios.VTIME] = 0, 5
termios.tcsetattr(0, termios.TCSANOW, raw)
left = os.read(0, 100)
termios.tcsetattr(0, termios.TCSANOW, saved)
os.write(1, ("STATUS %d LEFT %r.\\n" % (status, left)).encode())
"""


def report_key(probe, key):
    """The key that ends the report is read whole, whatever it sends."""
    with tempfile.TemporaryDirectory() as work:
        started = start_in_terminal([sys.executable, "-c", LEFT_OVER, probe], work)
        if not started:
            return
        pid, fd = started
        screen = Screen(fd)
        screen.wait_for(b"NUMBER? ")
        os.write(fd, b"\x04")
        screen.wait_for(b"Hit any key to return to system")
        os.write(fd, key)
        screen.wait_for(b"STATUS 1 LEFT b''.")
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
    terminal_session(probe, has_line_editing(bin_dir))
    pasted_answers(probe)
    ctrl_c_during_save(probe)
    for key in (b"\x1b[A", b"\x1bOP", b"\x1b[15~", "\u00e9".encode()):
        report_key(probe, key)
    print("ok")


if __name__ == "__main__":
    main()
