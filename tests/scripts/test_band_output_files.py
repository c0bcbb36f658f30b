#!/usr/bin/env python3
"""kestrel's -o: a run ended by a signal while it writes (SIGINT, SIGTERM,
SIGHUP, SIGQUIT, SIGUSR1, or SIGXFSZ past the file size limit) leaves no
temporary file and the old file as it was; an output that is the input file,
under any spelling of its name, is refused with nothing written; an output
that is neither a regular file nor a new name (a FIFO without a reader, a
device) is refused at once instead of blocking. A design's outputs: two of
them naming one file under different spellings are refused, and a run
leaves all of them or none.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import os
import resource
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


def no_core():
    """SIGQUIT and SIGXFSZ would leave a core file beside the outputs."""
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def killed_while_writing(work, number):
    """Starts the CSV of the long file, waits for its temporary file and
    sends `number`; False when the run ended before it could be hit."""
    p = subprocess.Popen([KESTREL, "--band", "big.s2p", "--csv", "-o", "out.csv"], cwd=work, preexec_fn=no_core,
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
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT, signal.SIGUSR1):
            with open(os.path.join(work, "out.csv"), "w") as f:
                f.write("the old csv\n")
            hit = any(killed_while_writing(work, number) for _ in range(5))
            check(hit, f"signal {number}: the run always ended before the temporary file was seen")
            check(sorted(os.listdir(work)) == ["big.s2p", "out.csv"], f"signal {number}: left {os.listdir(work)}")
            with open(os.path.join(work, "out.csv")) as f:
                check(f.read() == "the old csv\n", f"signal {number}: the old file changed")


def past_the_size_limit():
    """A file size limit below the CSV's size: the write past it raises
    SIGXFSZ, which ends the run as its default does, without its temporary."""
    def limited():
        no_core()
        resource.setrlimit(resource.RLIMIT_FSIZE, (1 << 20, 1 << 20))
    with tempfile.TemporaryDirectory() as work:
        big_file(os.path.join(work, "big.s2p"), 50000)
        with open(os.path.join(work, "out.csv"), "w") as f:
            f.write("the old csv\n")
        p = subprocess.run([KESTREL, "--band", "big.s2p", "--csv", "-o", "out.csv"], cwd=work, preexec_fn=limited,
                           stdin=subprocess.DEVNULL, capture_output=True, timeout=20)
        check(p.returncode == -signal.SIGXFSZ, f"past the size limit: status {p.returncode} {p.stderr!r}")
        check(sorted(os.listdir(work)) == ["big.s2p", "out.csv"], f"past the size limit: left {os.listdir(work)}")
        with open(os.path.join(work, "out.csv")) as f:
            check(f.read() == "the old csv\n", "past the size limit: the old file changed")


def design_outputs_to_one_file():
    """Two outputs of a design naming one file in different spellings: a
    usage error naming both, and nothing written."""
    with tempfile.TemporaryDirectory() as work:
        os.mkdir(os.path.join(work, "dir"))
        os.symlink("dir", os.path.join(work, "link"))
        with open(os.path.join(work, "dir", "old.out"), "w") as f:
            f.write("old\n")
        design = ["--design", BFU, "--at", "915MHz"]
        pairs = [
            ("x.out", "./x.out"),
            ("x.out", os.path.join(work, "x.out")),
            ("dir/x.out", "link/x.out"),
            ("dir/old.out", "link/old.out"),
            ("dir/old.out", "dir/../dir/old.out"),
        ]
        for first, second in pairs:
            for options in (["--netlist", first, "--svg", second], ["-o", first, "--s2p", second]):
                status, out, err = run(design + options, cwd=work)
                says = f"kestrel: two outputs to the same file: '{options[0]} {first}' and '{options[2]} {second}'\n"
                named = says if options[0] == "--netlist" else \
                    f"kestrel: two outputs to the same file: '{options[2]} {second}' and '{options[0]} {first}'\n"
                check(status == 2 and err == named + USAGE_HINT and out == "", f"{options}: {status} {err!r}")
                check(sorted(os.listdir(work)) == ["dir", "link"] and os.listdir(os.path.join(work, "dir")) == ["old.out"],
                      f"{options}: left {os.listdir(work)}")
        with open(os.path.join(work, "dir", "old.out")) as f:
            check(f.read() == "old\n", "two outputs to one file: the old file changed")


def design_outputs_all_or_none():
    """A design whose last output cannot be written leaves the others as
    they were; one whose outputs can all be written writes them all."""
    with tempfile.TemporaryDirectory() as work:
        names = ["a.cir", "a.s2p", "a.txt"]
        for name in names:
            with open(os.path.join(work, name), "w") as f:
                f.write("old\n")
        design = ["--design", BFU, "--at", "915MHz", "--netlist", "a.cir", "--s2p", "a.s2p", "-o", "a.txt"]
        status, out, err = run(design + ["--svg", "/dev/null"], cwd=work)
        check(status == 1 and err == "kestrel: /dev/null: not a regular file\n", f"a failing output: {status} {err!r}")
        check(sorted(os.listdir(work)) == names, f"a failing output: left {os.listdir(work)}")
        for name in names:
            with open(os.path.join(work, name)) as f:
                check(f.read() == "old\n", f"a failing output: {name} replaced")
        status, out, err = run(design + ["--svg", "a.svg"], cwd=work)
        check(status == 0 and err == "" and sorted(os.listdir(work)) == sorted(names + ["a.svg"]),
              f"all outputs: {status} {err!r} {os.listdir(work)}")
        for name in names:
            with open(os.path.join(work, name)) as f:
                check(f.read() != "old\n", f"all outputs: {name} not replaced")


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
    past_the_size_limit()
    output_is_input()
    design_outputs_to_one_file()
    design_outputs_all_or_none()
    not_a_regular_file()
    sys.exit(finish("ok"))


if __name__ == "__main__":
    main()
