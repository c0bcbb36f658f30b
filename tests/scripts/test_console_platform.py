#!/usr/bin/env python3
"""The console on the platform: signals while an output file is open, a
screen that is a closed pipe, and a printer that is a FIFO, each through a
built program; none of them may hang or leave a temporary file."""
import os
import select
import signal
import subprocess
import sys
import tempfile
import time


def read_until(proc, wanted, seconds=5.0):
    data, end = b"", time.time() + seconds
    while wanted not in data and time.time() < end:
        ready, _, _ = select.select([proc.stdout], [], [], 0.1)
        if ready:
            chunk = os.read(proc.stdout.fileno(), 4096)
            if not chunk:
                break
            data += chunk
    assert wanted in data, f"did not see {wanted!r} in {data!r}"
    return data


def interrupted_save(probe, number):
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "SAVED.S"), "wb") as f:
            f.write(b"old\r\n\x1a")
        proc = subprocess.Popen([probe], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, cwd=work)
        proc.stdin.write(b"1\r\nA\r\nSAVE\r\n")
        proc.stdin.flush()
        read_until(proc, b"MORE? SAVE\nMORE? ")
        names = sorted(os.listdir(work))
        assert len(names) == 3 and names[0].startswith(".SAVED.S."), names  # the temporary file
        proc.send_signal(number)
        status = proc.wait(timeout=5)
        assert status == -number, (number, status)
        assert sorted(os.listdir(work)) == ["LPT1", "SAVED.S"], os.listdir(work)
        with open(os.path.join(work, "SAVED.S"), "rb") as f:
            assert f.read() == b"old\r\n\x1a"  # the old file stays as it was


def closed_screen(program):
    """`yes | program | head -c 100` ends, quietly."""
    with tempfile.TemporaryDirectory() as work:
        run = subprocess.run(f"yes | '{program}' | head -c 100", shell=True, cwd=work,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=20)
        assert len(run.stdout) == 100, run.stdout
        assert run.stderr == b"", run.stderr
        assert [n for n in os.listdir(work) if n.startswith(".")] == []


def fifo_printer(probe):
    with tempfile.TemporaryDirectory() as work:
        os.mkfifo(os.path.join(work, "LPT1"))
        run = subprocess.run([probe], input=b"1\r\nA\r\n", stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, cwd=work, timeout=10)
        assert run.returncode == 1, run
        assert run.stdout.endswith(b"\nDevice I/O error in module probe at address LPT1\n"
                                   b"Hit any key to return to system\n"), run.stdout


def normal_ends(probe):
    for word in (b"END", b"QUIT"):
        with tempfile.TemporaryDirectory() as work:
            run = subprocess.run([probe], input=b"1\r\nA\r\nSAVE\r\n" + word + b"\r\n",
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=work, timeout=10)
            assert run.returncode == 0, run
            assert sorted(os.listdir(work)) == ["LPT1", "SAVED.S"], os.listdir(work)
            with open(os.path.join(work, "SAVED.S"), "rb") as f:
                assert f.read() == b"saved A\r\n\x1a"


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    probe = os.path.join(bin_dir, "console_probe")
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        interrupted_save(probe, number)
    for name in ("console_probe", "wren", "heron", "plover", "kestrel"):
        if os.path.exists(os.path.join(bin_dir, name)):
            closed_screen(os.path.join(bin_dir, name))
    fifo_printer(probe)
    normal_ends(probe)
    print("ok")


if __name__ == "__main__":
    main()
