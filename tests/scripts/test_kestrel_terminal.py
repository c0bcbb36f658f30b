#!/usr/bin/env python3
"""kestrel on a pseudo-terminal: at the questions for a file's name (FILE's
and TOU's), Tab completes the name from the files of the current folder,
where the build has a line editor; at every other question Tab is typed as
it is (in a number it is a blank, and blanks are ignored there). Without a
line editor Tab is typed as it is everywhere.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import os
import shutil
import sys
import tempfile

from program_runs import finish
from test_console_terminal import Screen, has_line_editing, start_in_terminal, wait_end

BIN = os.path.abspath(sys.argv[1])
EXAMPLES = os.path.join(os.path.abspath(sys.argv[2]), "examples")
KESTREL = os.path.join(BIN, "kestrel")
FORM = b"PARAMETER FORM = ('POL' OR 'RECT' OR 'FILE' OR 'TOUchstone file' )? "


def answer(screen, fd, prompt, typed):
    screen.wait_for_prompt(prompt)
    os.write(fd, typed)


def terminations_and_end(screen, fd, file_name):
    """50 ohms on both sides, then SP names the file that was read."""
    for prompt in (b"REAL OF SOURCE Z =? ", b"IMG OF SOURCE Z =? ", b"REAL OF LOAD Z =? ", b"IMG OF LOAD Z =? "):
        answer(screen, fd, prompt, b"50\r" if b"REAL" in prompt else b"0\r")
    answer(screen, fd, b"ENTER CODE? ", b"SP\r")
    screen.wait_for(b"S PARAMETERS FILE = " + file_name)
    answer(screen, fd, b"WANT HARDCOPY (Y/N)? ", b"N\r")
    answer(screen, fd, b"ENTER CODE? ", b"END\r")


def session(editing, name_typed, name_shown, steps):
    with tempfile.TemporaryDirectory() as work:
        for name in ("BFP450_3V040M.s2p", "BFU520_05V0_010mA_NF_SP.s2p", "SAMPLE1.S"):
            shutil.copy(os.path.join(EXAMPLES, name), work)
        started = start_in_terminal([KESTREL], work)
        if not started:
            return
        pid, fd = started
        screen = Screen(fd, editing)
        steps(screen, fd, name_typed, name_shown)
        status = wait_end(pid, fd)
        assert os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0, status


def completed(screen, fd, typed, shown):
    """The rest of the name on the screen after the typed part (an editor
    may ring and redraw the line between them), before Enter."""
    os.write(fd, typed + b"\t")
    screen.wait_for(typed)
    screen.wait_for(shown)
    os.write(fd, b"\r")


def touchstone_steps(screen, fd, typed, shown):
    answer(screen, fd, FORM, b"TOU\r")
    screen.wait_for_prompt(b"Enter TRANSISTOR type. ? ")
    completed(screen, fd, typed, shown)
    # A tab inside a number: the number .55, no completion.
    answer(screen, fd, b"enter desired frequency in GHz? ", b".5\t5")
    screen.wait_for(b"5")
    echo_start = screen.pos
    os.write(fd, b"\r")
    screen.wait_for(b"COMPUTER HAS INTERPOLATED VALUES OF 'S' PARAMETERS")
    assert b"\x07" not in screen.data[echo_start:screen.pos], screen.data[echo_start:screen.pos]
    screen.wait_for(b"MIN. NF = 1.425556 DB")
    terminations_and_end(screen, fd, b"BFP450_3V040M.s2p")


def device_file_steps(screen, fd, typed, shown):
    answer(screen, fd, FORM, b"FILE\r")
    screen.wait_for_prompt(b"PARAMETER FILE NAME OR FILES OR QUIT? ")
    completed(screen, fd, typed, shown)
    terminations_and_end(screen, fd, b"SAMPLE1.S")


def tab_typed_steps(screen, fd, typed, shown):
    """No line editor: the tab is part of the answer (a trailing blank,
    dropped), so the name is taken as typed."""
    answer(screen, fd, FORM, b"TOU\r")
    answer(screen, fd, b"Enter TRANSISTOR type. ? ", b"BFP4\t\r")
    screen.wait_for(b"File not found: BFP4.S2P or BFP4.TS")
    answer(screen, fd, FORM, b"TOU\r")
    answer(screen, fd, b"Enter TRANSISTOR type. ? ", b"BFP450_3V040M\r")
    answer(screen, fd, b"enter desired frequency in GHz? ", b".5\t5\r")
    screen.wait_for(b"MIN. NF = 1.425556 DB")
    terminations_and_end(screen, fd, b"BFP450_3V040M.S2P")


def main():
    editing = has_line_editing(BIN)
    if not editing:
        session(False, None, None, tab_typed_steps)
        return finish("no line editor in this build: Tab typed as it is")
    # One name begins so: completed whole.
    session(True, b"BFP4", b"50_3V040M.s2p", touchstone_steps)
    # The device file at FILE's question.
    session(True, b"SAMP", b"LE1.S", device_file_steps)
    return finish("ok")


if __name__ == "__main__":
    sys.exit(main())
