#!/usr/bin/env python3
"""kestrel --band: the report's frequencies with the digits the file needs
(points 1 Hz apart at 2.4 GHz), the MSG footnote only under starred rows,
the notes of --csv on standard error (conversion, renormalisation, port
impedance comments), and file names whose control bytes and stray bytes
never reach the report or standard error raw, nor break the SVG of the
chart and the plot (Python's XML parser, and rsvg-convert where present).

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import check, failures, finish, runner  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
SOURCE = os.path.abspath(sys.argv[2])
BAND = os.path.join(SOURCE, "tests/fixtures/band")
BFU = os.path.join(SOURCE, "tests/fixtures/touchstone/BFU520_05V0_010mA_NF_SP.s2p")
RSVG = shutil.which("rsvg-convert")
run = runner(KESTREL)


# Frequencies: every digit the file wrote, in its unit.
status, out, err = run(["--band", os.path.join(BAND, "hz_close.s2p")])
text = out.decode()
rows = [line.split()[0] for line in text.split("\n")[5:8]]
check(rows == ["2400000001", "2400000002", "2400000003"], f"Hz rows {rows}")
check("LOWEST MU =" in text and re.search(r"AT 240000000[123] HZ\n", text), f"summary frequencies:\n{text}")
status, out, err = run(["--band", BFU])
check(" 400 " in out.decode() and "FROM 400 TO 1700 MHZ" in out.decode(), "MHz rows as before")

# The footnote explains the star, and comes only with one.
for name, starred in (("low_mu.s2p", True), ("r75_ri.s2p", False), ("port_impedance.s2p", False)):
    status, out, err = run(["--band", os.path.join(BAND, name)])
    rows = [line for line in out.decode().split("\n") if re.match(r"^ +[\d.]+ ", line)]
    check(any("*" in r for r in rows) == starred, f"{name}: starred rows {starred}")
    check(("* MSG (MAXIMUM STABLE GAIN)" in out.decode()) == starred, f"{name}: the footnote without a starred row")

# What the report's heading says, --csv says on standard error, exit 0.
NOTES = {
    "z_normalised.s2p": ["Z-parameters converted to S-parameters at 50 ohms"],
    "y_siemens.s2p": ["Y-parameters converted to S-parameters at 50 ohms"],
    "r75_ri.s2p": ["S-parameters renormalised from 75 ohms to 50 ohms"],
    "v2_ports_noise.ts": ["S-parameters renormalised from 50 and 25 ohms to 50 ohms"],
    "port_impedance.s2p": ["port impedance comments not applied: data taken as referred to 50 ohms"],
    "low_mu.s2p": [],
}
for name, notes in NOTES.items():
    path = os.path.join(BAND, name)
    status, out, err = run(["--band", path, "--csv"])
    want = "".join(f"kestrel: {path}: note: {n}\n" for n in notes)
    check(status == 0 and err.decode() == want and out.startswith(b"freq_hz,"), f"{name} --csv: {status} {err!r}")
    status, out, err = run(["--band", path])
    check(status == 0 and err == b"", f"{name}: the report has its notes in its heading, {err!r}")

with tempfile.TemporaryDirectory() as tmp:
    # Names no XML parser would read if copied raw, or that a terminal
    # would act on.
    NAMES = [b"n\xff\x80\x80.s2p", b"nonchar\xef\xbf\xbe\xef\xbf\xbf.s2p", b"overlong\xc0\xaf\xe0\x80\x80.s2p",
             b"surrogate\xed\xa0\x80.s2p", b"esc\x1b[31mred\x07.s2p", b"f5\xf5\x80\x80\x80.s2p"]
    for name in NAMES:
        path = os.path.join(tmp.encode(), name)
        shutil.copy(os.path.join(BAND, "z_normalised.s2p"), path)
        for mode in (["--chart", path, "--at", "100"], ["--plot", path]):
            status, out, err = run(mode)
            try:
                ET.fromstring(out)
            except ET.ParseError as error:
                failures.append(f"{mode[0]} of {name!r}: {error}")
            if RSVG:
                r = subprocess.run([RSVG, "-o", os.path.join(tmp, "x.png")], input=out, capture_output=True)
                check(r.returncode == 0, f"rsvg-convert, {mode[0]} of {name!r}: {r.stderr!r}")
        status, out, err = run(["--band", path])
        heading = out.split(b"\n")[1]
        check(re.fullmatch(rb"FILE: [\x20-\x7e\x80-\xff]*", heading) and b"\x1b" not in heading, f"report FILE line {heading!r}")
        status, out, err = run(["--band", path, "--csv"])
        check(re.fullmatch(rb"kestrel: [\x20-\x7e\x80-\xff]*: note: [^\n]*\n", err), f"note for {name!r}: {err!r}")
        status, out, err = run(["--band", path + b".missing"])
        check(status == 1 and re.fullmatch(rb"kestrel: [\x20-\x7e\x80-\xff]*: File not found\n", err), f"{name!r}: {err!r}")
        os.remove(path)
    path = os.path.join(tmp.encode(), b"esc\x1b[31mred\x07.s2p")
    status, out, err = run(["--band", path + b".missing"])
    check(err == b"kestrel: " + path.replace(b"\x1b", b"\\x1b").replace(b"\x07", b"\\x07") + b".missing: File not found\n",
          f"the escapes shown: {err!r}")
    status, out, err = run(["--frob\x1b[2J"])
    check(status == 2 and b"\x1b" not in err and b"--frob\\x1b[2J" in err, f"an argument's escape: {err!r}")

sys.exit(finish("band report: frequencies, footnote, notes and file names", shown=40))
