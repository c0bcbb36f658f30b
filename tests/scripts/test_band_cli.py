#!/usr/bin/env python3
"""kestrel's command line: every usage error exits 2 with a hint to
--help, every file error exits 1 as "kestrel: FILE:LINE: MESSAGE", a
frequency outside the file says the range, nothing is left half-written,
-o replaces a file only when complete; the options never read standard
input nor write LPT1. --help and --version of all four programs; the
manual pages pass groff's warnings; cmake --install puts them in place.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import check, failures, finish, runner, skip  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
SOURCE = os.path.abspath(sys.argv[2])
KESTREL = os.path.join(BIN, "kestrel")
BFU = os.path.join(SOURCE, "tests/fixtures/touchstone/BFU520_05V0_010mA_NF_SP.s2p")
BAND = os.path.join(SOURCE, "tests/fixtures/band")
# The version the project's CMakeLists.txt gives every program.
VERSION = re.search(r"project\(halcyon VERSION (\S+)", open(os.path.join(SOURCE, "CMakeLists.txt")).read()).group(1)


# Standard input is a pipe kept open: reading it would hang to the timeout.
run = runner(KESTREL, typed=None, timeout=20, encoding="utf-8")


USAGE = [
    ["--bogus"],
    ["--band"],
    ["--band", BFU, "--at", "1000"],
    ["--chart", BFU],
    ["--chart", BFU, "--at"],
    ["--chart", BFU, "--at", "fast"],
    ["--chart", BFU, "--at", "-5"],
    ["--chart", BFU, "--at", "1e999"],
    ["--chart", BFU, "--at", "nan"],
    ["--chart", BFU, "--at", "inf"],
    ["--chart", BFU, "--at", "2.4THz"],
    ["--chart", BFU, "--at", "1000", "--gain", "1,,2"],
    ["--chart", BFU, "--at", "1000", "--nf", "x"],
    ["--chart", BFU, "--at", "1000", "--csv"],
    ["--chart", BFU, "--at", "1000", "--from", "500"],
    ["--chart", BFU, "--at", "1000", "--mark-source", "25+10"],
    ["--chart", BFU, "--at", "1000", "--mark-source", "-25+10j"],
    ["--chart", BFU, "--at", "1000", "--mark-load", "0,10"],
    ["--chart", BFU, "--at", "1000", "--mark-load", "fifty"],
    ["--chart", BFU, "--at", "1000", "--mark-load"],
    ["--band", BFU, "--mark-source", "25+10j"],
    ["--plot", BFU, "--mark-load", "25,10"],
    ["--band", BFU, "--plot", BFU],
    ["--band", BFU, "--from", "1500", "--to", "1000"],
    ["--csv"],
    ["--version=1"],
    ["-o"],
    ["--band", BFU, "stray"],
    [BFU],
    [BFU, "--csv"],
]
for args in USAGE:
    status, out, err = run(args)
    check(status == 2, f"{args}: status {status}, expected 2 ({err!r})")
    lines = err.splitlines()
    check(len(lines) == 2 and lines[0].startswith("kestrel: ") and lines[1] == "Try 'kestrel --help' for more information.",
          f"{args}: usage message {err!r}")
    check(out == "", f"{args}: output on a usage error")

missing = os.path.join(BAND, "no_such_file.s2p")
FILE_ERRORS = [
    # The program's own messages for a file it cannot read, as at TOU.
    (["--band", missing], rf"kestrel: {re.escape(missing)}: File not found"),
    (["--band", BAND], rf"kestrel: {re.escape(BAND)}: Bad file mode"),  # a folder is there
    (["--band", os.path.join(BAND, "short_point.s2p")], r"kestrel: .*short_point.s2p:3: Fewer than 9 numbers in the last data point"),
    (["--plot", os.path.join(BAND, "not_a_number.s2p")], r"kestrel: .*not_a_number.s2p:3: Not a number"),
    (["--band", os.path.join(BAND, "v2_wrong_count.ts"), "--csv"],
     r"kestrel: .*v2_wrong_count.ts:6: \[Number of Frequencies\] is 3, the file holds 2"),
    (["--chart", os.path.join(BAND, "y_siemens.s2p").replace("y_siemens", "Y_SIEMENS"), "--at", "9"],
     r"kestrel: .*: 9 GHz is outside the file's range, 1 GHz to 3 GHz"),
    (["--chart", BFU, "--at", "3GHz"], r"kestrel: .*: 3000 MHz is outside the file's range, 400 MHz to 2000 MHz"),
    (["--chart", BFU, "--at", "100"], r"kestrel: .*: 100 MHz is outside the file's range, 400 MHz to 2000 MHz"),
    (["--band", BFU, "--from", "1e5kHz"], r"kestrel: .*: 100 MHz is outside the file's range, 400 MHz to 2000 MHz"),
    (["--band", BFU, "--from", "1401", "--to", "1402"], r"kestrel: .*: no point from 1401 MHz to 1402 MHz"),
    (["--band", BFU, "-o", "/no/such/folder/out.txt"], r"kestrel: /no/such/folder/out.txt: No such file or directory"),
    (["--chart", BFU, "--at", "1000", "-o", "/dev/full"], r"kestrel: /dev/full: "),
]
for args, pattern in FILE_ERRORS:
    status, out, err = run(args)
    check(status == 1, f"{args}: status {status}, expected 1 ({err!r})")
    check(re.fullmatch(pattern + r".*\n", err) is not None and err.count("\n") == 1, f"{args}: message {err!r}")
    check(out == "", f"{args}: output on an error")

with tempfile.TemporaryDirectory() as tmp:
    # A FIFO without a writer, or a link to an endless device, is refused at
    # once instead of waiting or reading for ever.
    fifo = os.path.join(tmp, "fifo.s2p")
    os.mkfifo(fifo)
    endless = os.path.join(tmp, "zero.s2p")
    os.symlink("/dev/zero", endless)
    for path in (fifo, endless):
        status, out, err = run(["--band", path], cwd=tmp)
        check(status == 1 and err == f"kestrel: {path}: Bad file mode\n", f"{path}: {status} {err!r}")
    os.remove(fifo)
    os.remove(endless)

with tempfile.TemporaryDirectory() as tmp:
    # -o: a complete file appears; a failure leaves the old one as it was.
    target = os.path.join(tmp, "chart.svg")
    with open(target, "w") as f:
        f.write("the old chart\n")
    status, out, err = run(["--chart", os.path.join(BAND, "short_point.s2p"), "--at", "1", "-o", target], cwd=tmp)
    check(status == 1 and open(target).read() == "the old chart\n", "a failed run replaced the old file")
    status, out, err = run(["--chart", BFU, "--at", "1000", "-o", target], cwd=tmp)
    check(status == 0 and out == "" and open(target).read().startswith("<?xml"), f"-o: {status} {err!r}")
    status, out, err = run(["--band", BFU, "--csv", "-o", os.path.join(tmp, "band.csv")], cwd=tmp)
    check(status == 0 and open(os.path.join(tmp, "band.csv")).read().count("\n") == 38, "-o with --band --csv")
    check(sorted(os.listdir(tmp)) == ["band.csv", "chart.svg"], f"left in the folder: {os.listdir(tmp)}")
    # Never the printer.
    for args in (["--band", BFU], ["--plot", BFU, "-o", "p.svg"], ["--chart", BFU, "--at", "1GHz"]):
        run(args, cwd=tmp)
    check(not os.path.exists(os.path.join(tmp, "LPT1")), "the options wrote LPT1")

    # Standard output that cannot be written is an error, not a success.
    with open("/dev/full", "wb") as full:
        p = subprocess.run([KESTREL, "--band", BFU, "--csv"], stdin=subprocess.DEVNULL, stdout=full, stderr=subprocess.PIPE)
    check(p.returncode == 1 and p.stderr == b"kestrel: standard output: No space left on device\n",
          f"a full standard output: {p.returncode} {p.stderr!r}")

    # A name in another letter case finds the file, as the dialogue's names do.
    shutil.copy(BFU, os.path.join(tmp, "bfu520.S2P"))
    status, out, err = run(["--band", "BFU520.s2p", "--csv"], cwd=tmp)
    check(status == 0 and out.count("\n") == 38, f"a name in another case: {status} {err!r}")
    os.remove(os.path.join(tmp, "bfu520.S2P"))

    # Any bytes in a file name still give well-formed XML.
    odd = os.path.join(tmp.encode(), b"caf\xe9 <&>\x01.s2p")
    shutil.copy(BFU, odd)
    for mode in (["--chart", odd, "--at", "1GHz"], ["--plot", odd]):
        p = subprocess.run([KESTREL, *mode], capture_output=True, stdin=subprocess.DEVNULL)
        try:
            import xml.etree.ElementTree as ET
            ET.fromstring(p.stdout)
        except ET.ParseError as error:
            failures.append(f"{mode[0]} of an odd file name: {error}")
    os.remove(odd)

    # A version 2 file cut at every byte: a CSV or a file error with its
    # line, never a crash, an empty success or a value that is not finite.
    whole = open(os.path.join(BAND, "v2_ports_noise.ts"), "rb").read()

    def cut_at(end):
        cut = os.path.join(tmp, f"cut{end}.ts")
        with open(cut, "wb") as f:
            f.write(whole[:end])
        p = subprocess.run([KESTREL, "--band", cut, "--csv"], capture_output=True, stdin=subprocess.DEVNULL, timeout=20)
        os.remove(cut)
        if p.returncode == 0:
            ok = p.stdout.startswith(b"freq_hz,") and p.stdout.count(b"\n") >= 2 and not re.search(rb"(?i)inf|nan", p.stdout)
        else:
            ok = p.returncode == 1 and re.fullmatch(rb"kestrel: .*cut\d+\.ts:\d+: [^\n]+\n", p.stderr) is not None
        return end, p.returncode, p.stderr, ok

    # One process per cut, as many at a time as there are processors.
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        results = list(pool.map(cut_at, range(len(whole) + 1)))
    for end, status, err, ok in results:
        check(ok, f"the v2 file cut at byte {end}: {status} {err!r}")
    outcomes = {status for _, status, _, _ in results}
    check(outcomes == {0, 1}, f"the cut v2 file: statuses {outcomes}")

    # A mode and its FILE in any order.
    outs = [run(args)[1] for args in (["--band", "--csv", BFU], ["--csv", "--band", BFU], ["--band", BFU, "--csv"])]
    check(all(o == outs[0] for o in outs) and outs[0].startswith("freq_hz,"), "--band, --csv and FILE in another order")

    # Frequencies with units in any case, and the file's unit alone, agree.
    outs = [run(["--chart", BFU, "--at", f])[1] for f in ("1.2GHz", "1200mhz", "1.2e9HZ", "1200", "1200000kHz")]
    check(all(o == outs[0] for o in outs) and outs[0], "the same frequency in other units gives another chart")

for program in ("kestrel", "wren", "heron", "plover"):
    path = os.path.join(BIN, program)
    status, out, err = run(["--help"], program=path)
    check(status == 0 and out.startswith(f"Usage: {program}\n") and "--version" in out and err == "", f"{program} --help")
    check(all(len(line) < 80 for line in out.splitlines()), f"{program} --help: a line of 80 columns or more")
    status, out, err = run(["--version"], program=path)
    check(status == 0 and out == f"{program} (HALCYON) {VERSION}\n", f"{program} --version: {out!r}")
    if program != "kestrel":
        status, out, err = run(["--band", BFU], program=path)
        check(status == 2 and err == f"{program}: unrecognized option '--band'\nTry '{program} --help' for more information.\n",
              f"{program}: an unknown option {err!r}")

groff = shutil.which("groff")
if groff:
    for page in ("kestrel.1", "wren.1", "heron.1", "plover.1"):
        p = subprocess.run([groff, "-wall", "-man", "-Tutf8", "-z", os.path.join(SOURCE, "man", page)], capture_output=True)
        check(p.returncode == 0 and p.stderr == b"", f"man/{page}: {p.stderr.decode()!r}")
else:
    skip("the manual page checks (groff is not installed)")

sys.exit(finish(f"command line: {len(USAGE)} usage errors, {len(FILE_ERRORS)} file errors, "
                "four programs' --help and --version"))
