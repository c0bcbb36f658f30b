#!/usr/bin/env python3
"""kestrel's -o: a run ended by a signal while it writes leaves no temporary
file and the old file as it was; an output that is the input file, under any
spelling of its name, is refused with nothing written; an output that is
neither a regular file nor a new name (a FIFO without a reader, a device) is
refused at once instead of blocking.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import check, finish, runner  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
SOURCE = os.path.abspath(sys.argv[2])
KESTREL = os.path.join(BIN, "kestrel")
BFU = os.path.join(SOURCE, "tests/fixtures/touchstone/BFU520_05V0_010mA_NF_SP.s2p")
USAGE_HINT = "Try 'kestrel --help' for more information.\n"
run = runner(KESTREL, timeout=20, encoding="utf-8")


def big_file(path, points):
    """A long file, so that its CSV takes a while to write."""
    with open(path, "w") as f:
        f.write("# HZ S MA R 50\n")
        f.writelines(f"{1000000 + 1000 * i} 0.5 -{i % 180} 3.1 {i % 170} 0.05 {i % 60} 0.4 -{i % 90}\n"
                     for i in range(points))


def temporaries(folder):
    return [n for n in os.listdir(folder) if n.startswith(".")]


def killed_while_writing(work, number):
    """Starts the CSV of the long file, waits for its temporary file and
    sends `number`; False when the run ended before it could be hit."""
    p = subprocess.Popen([KESTREL, "--band", "big.s2p", "--csv", "-o", "out.csv"], cwd=work,
                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    end = time.time() + 20
    while not temporaries(work) and p.poll() is None and time.time() < end:
        time.sleep(0.0005)
    if p.poll() is not None:
        p.communicate()
        return False
    p.send_signal(number)
    _, err = p.communicate(timeout=20)
    check(p.returncode == -number, f"signal {number}: status {p.returncode} {err!r}")
    return True


def signal_during_write():
    with tempfile.TemporaryDirectory() as work:
        big_file(os.path.join(work, "big.s2p"), 200000)
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with open(os.path.join(work, "out.csv"), "w") as f:
                f.write("the old csv\n")
            hit = any(killed_while_writing(work, number) for _ in range(5))
            check(hit, f"signal {number}: the run always ended before the temporary file was seen")
            check(sorted(os.listdir(work)) == ["big.s2p", "out.csv"], f"signal {number}: left {os.listdir(work)}")
            with open(os.path.join(work, "out.csv")) as f:
                check(f.read() == "the old csv\n", f"signal {number}: the old file changed")


def output_is_input():
    with tempfile.TemporaryDirectory() as work:
        os.mkdir(os.path.join(work, "dir"))
        shutil.copy(BFU, os.path.join(work, "dir", "in.s2p"))
        os.symlink("dir/in.s2p", os.path.join(work, "link.s2p"))
        os.link(os.path.join(work, "dir", "in.s2p"), os.path.join(work, "hard.s2p"))
        with open(BFU, "rb") as f:
            original = f.read()
        spellings = [
            ("dir/in.s2p", "dir/in.s2p"),
            ("dir/in.s2p", "./dir/in.s2p"),
            ("dir/in.s2p", "dir/../dir/in.s2p"),
            ("dir/in.s2p", os.path.join(work, "dir", "in.s2p")),
            ("dir/in.s2p", "link.s2p"),
            ("link.s2p", "dir/in.s2p"),
            ("dir/in.s2p", "hard.s2p"),
            ("dir/IN.S2P", "dir/in.s2p"),  # the name found in another letter case
        ]
        for source, output in spellings:
            for mode in (["--band", source], ["--band", source, "--csv"], ["--plot", source],
                         ["--chart", source, "--at", "1GHz"]):
                args = [*mode, "-o", output]
                status, out, err = run(args, cwd=work)
                check(status == 2, f"{args}: status {status} {err!r}")
                lines = err.splitlines(keepends=True)
                check(len(lines) == 2 and lines[0].startswith("kestrel: ") and "input" in lines[0]
                      and lines[1] == USAGE_HINT, f"{args}: message {err!r}")
                check(out == "", f"{args}: output {out!r}")
                with open(os.path.join(work, "dir", "in.s2p"), "rb") as f:
                    check(f.read() == original, f"{args}: the input changed")
                check(sorted(os.listdir(work)) == ["dir", "hard.s2p", "link.s2p"], f"{args}: left {os.listdir(work)}")
                check(os.listdir(os.path.join(work, "dir")) == ["in.s2p"], f"{args}: left {os.listdir(work)}/dir")
        # Another file of the same folder is written as before.
        status, out, err = run(["--band", "dir/in.s2p", "-o", "dir/out.txt"], cwd=work)
        check(status == 0 and err == "" and os.path.isfile(os.path.join(work, "dir", "out.txt")),
              f"another file: {status} {err!r}")


def not_a_regular_file():
    with tempfile.TemporaryDirectory() as work:
        fifo = os.path.join(work, "fifo")
        os.mkfifo(fifo)
        for output in (fifo, "/dev/null"):
            for mode in (["--band", BFU], ["--chart", BFU, "--at", "1GHz"]):
                args = [*mode, "-o", output]
                status, out, err = run(args, cwd=work)
                if status is None:  # blocked: the run noted it
                    continue
                check(status == 1 and err == f"kestrel: {output}: not a regular file\n" and out == "",
                      f"{args}: {status} {err!r}")
        check(sorted(os.listdir(work)) == ["fifo"], f"left {os.listdir(work)}")


def main():
    signal_during_write()
    output_is_input()
    not_a_regular_file()
    sys.exit(finish("ok"))


if __name__ == "__main__":
    main()
