#!/usr/bin/env python3
"""kestrel --design and the file's name: a name holding a C1 control, a
byte that is not UTF-8 or an escape shows as \\xHH in the report and in
the comments of the netlist and the .s2p (as --band shows it), and the
picture stays XML; the transistor's subcircuit name is never a
simulator's ground and differs for files of different names, and where
ngspice is installed a netlist of such a name runs in it (a small deck of
the netlist and a stand-in subcircuit). Values that once made the design
or the plot loop without end (a lossless line's mu of 1 against the
double above it, a design at 0 Hz) end in time.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

BIN = os.path.abspath(sys.argv[1])
SOURCE = os.path.abspath(sys.argv[2])
KESTREL = os.path.join(BIN, "kestrel")
BFU = os.path.join(SOURCE, "examples/BFU520_05V0_010mA_NF_SP.s2p")
ZERO_HZ = os.path.join(SOURCE, "tests/fixtures/port_impedance/ansys_renormalized_50.s2p")
TIMEOUT = 20  # each run takes well under a second
failures = []

# A lossless matched line: mu is 1 against 1.0000000000000002 at every point.
LINE = (b"# MHz S MA R 50\n800 0 0 1 -80 1 -80 0 0\n900 0 0 1 -90 1 -90 0 0\n"
        b"1000 0 0 1 -100 1 -100 0 0\n")
NOISY_LINE = LINE + b"800 1 0.5 -10 0.2\n900 1 0.5 -10 0.2\n1000 1 0.5 -10 0.2\n"


def check(condition, what):
    if not condition:
        failures.append(what)


def run(args, cwd):
    try:
        p = subprocess.run([KESTREL, *args], stdin=subprocess.DEVNULL, capture_output=True, cwd=cwd, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        failures.append(f"{args}: did not end in {TIMEOUT} s")
        return None, b"", b""
    return p.returncode, p.stdout, p.stderr


def read(path):
    with open(path, "rb") as f:
        return f.read()


def terminal_safe(data):
    """UTF-8 with no control character but the line feed (C0, DEL, C1)."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        return False
    return not any((ord(c) < 0x20 and c != "\n") or 0x7F <= ord(c) <= 0x9F for c in text)


def check_escaped_names(folder):
    for name in (b"c1\xc2\x9bname.s2p", b"bad\xffname.s2p", b"esc\x1b[31m.s2p"):
        path = os.path.join(folder.encode(), name)
        shutil.copy(BFU, path)
        status, out, err = run(["--design", path, "--at", "915MHz", "--netlist", "n.cir", "--s2p", "o.s2p",
                                "--svg", "d.svg"], folder)
        check(status == 0 and err == b"", f"{name!r}: {status} {err!r}")
        if status != 0:
            continue
        _, band, _ = run(["--band", path], folder)
        shown = [l for l in band.split(b"\n") if l.startswith(b"FILE: ")]
        check(len(shown) == 1 and b"\\x" in shown[0], f"{name!r}: the band report's FILE line {shown!r}")
        lines = out.split(b"\n")
        check(shown and shown[0] in lines, f"{name!r}: the design report's FILE line is not the band's: {lines[1]!r}")
        check(shown and b"  X1    THE TRANSISTOR: " + shown[0].rsplit(b"/", 1)[-1] in lines, f"{name!r}: the transistor line")
        netlist, s2p = read(os.path.join(folder, "n.cir")), read(os.path.join(folder, "o.s2p"))
        for what, data in (("report", out), ("netlist", netlist), ("s2p", s2p)):
            check(terminal_safe(data), f"{name!r}: the {what} holds control bytes or bytes not UTF-8")
        check(shown and shown[0][len(b"FILE: "):] in netlist and shown[0][len(b"FILE: "):] in s2p.split(b"\n")[0],
              f"{name!r}: the comments do not show the name as the report does")
        try:
            ElementTree.fromstring(read(os.path.join(folder, "d.svg")))
        except ElementTree.ParseError as e:
            failures.append(f"{name!r}: the picture is not XML: {e}")
        os.remove(path)


def subcircuit(netlist):
    x1 = [l for l in netlist.split("\n") if l.startswith("X1 ")]
    return x1[0].split()[-1] if len(x1) == 1 else None


def amplifier(netlist):
    subckt = [l for l in netlist.split("\n") if l.startswith(".subckt ")]
    return subckt[0].split()[1] if len(subckt) == 1 else None


def ngspice_runs(folder, netlist_path, name, amp):
    """The netlist's subcircuit in a deck with a stand-in for the transistor:
    two 50-ohm resistors from its ports to its common terminal, driven at
    the input, loaded at the output."""
    deck = os.path.join(folder, "deck.cir")
    with open(deck, "w") as f:
        f.write(f"netlist check\n.subckt {name} p1 p2 c\nR1 p1 c 50\nR2 p2 c 50\n.ends\n"
                f".include {netlist_path}\nXA in out {amp}\nV1 in 0 dc 1\nRL out 0 50\n.op\n.end\n")
    p = subprocess.run(["ngspice", "-b", deck], capture_output=True, cwd=folder, timeout=60)
    said = (p.stdout + p.stderr).decode(errors="replace")
    return p.returncode == 0 and not re.search(r"error|too few", said, re.I) and re.search(r"^\s*out\s", said, re.M), said


def check_subcircuit_names(folder):
    ngspice = shutil.which("ngspice")
    if not ngspice:
        print("ngspice not found: the netlists are not run in it")
    names = {}
    for file in ("BFU520_05V0_010mA_NF_SP.s2p", "gnd.s2p", "GND.s2p", "0.s2p", "a=b.s2p", "a_b.s2p", "ts_gnd.s2p"):
        shutil.copy(BFU, os.path.join(folder, file))
        netlist = os.path.join(folder, file + ".cir")
        status, _, err = run(["--design", file, "--at", "915MHz", "--netlist", netlist], folder)
        check(status == 0, f"{file}: {status} {err!r}")
        if status != 0:
            continue
        with open(netlist) as f:
            text = f.read()
        name, amp = subcircuit(text), amplifier(text)
        check(name and name.lower() not in ("0", "gnd"), f"{file}: the subcircuit {name!r} is a ground")
        names[file] = name
        if ngspice and name and amp:
            ok, said = ngspice_runs(folder, netlist, name, amp)
            check(ok, f"{file}: ngspice does not run the netlist: {said[-600:]}")
    check(names.get("BFU520_05V0_010mA_NF_SP.s2p") == "BFU520_05V0_010mA_NF_SP", f"the plain name changed: {names}")
    check(len({n.lower() for f, n in names.items() if f != "GND.s2p"}) == len(names) - 1,
          f"two files of different names give one subcircuit: {names}")


def check_loops_end(folder):
    for name, data in (("line.s2p", LINE), ("noisy_line.s2p", NOISY_LINE)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    cases = [
        (["--plot", "line.s2p", "-o", "p.svg"], 0, "p.svg"),
        (["--design", "noisy_line.s2p", "--at", "900MHz", "--stabilise", "none", "--svg", "d.svg"], 0, "d.svg"),
        (["--design", ZERO_HZ, "--at", "0", "--for", "gain", "--network", "tee"], 2, None),
        (["--design", ZERO_HZ, "--at", "0", "--for", "gain", "--stabilise", "none", "--s2p", "z.s2p"], 2, None),
    ]
    for args, expected, picture in cases:
        status, _, err = run(args, folder)
        check(status == expected, f"{args}: status {status}, {err[-300:]!r}")
        if status == 0 and picture:
            svg = ElementTree.fromstring(read(os.path.join(folder, picture)))
            texts = [t.text or "" for t in svg.iter("{http://www.w3.org/2000/svg}text")]
            check(0 < len(texts) < 400, f"{args}: {len(texts)} texts in the picture")
    _, _, err = run(cases[2][0], folder)
    check(b"0 Hz" in err, f"a design at 0 Hz does not say why: {err!r}")


def main():
    with tempfile.TemporaryDirectory(prefix="halcyon-design-names-") as folder:
        check_escaped_names(folder)
    with tempfile.TemporaryDirectory(prefix="halcyon-design-names-") as folder:
        check_subcircuit_names(folder)
    with tempfile.TemporaryDirectory(prefix="halcyon-design-names-") as folder:
        check_loops_end(folder)
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
