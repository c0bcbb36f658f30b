#!/usr/bin/env python3
"""Checks every solution that the matching programs print in their transcript
cases, from the screen alone:

- the column layout of the two lines of each solution block;
- the numbering of the solutions of each pass (1, 2, ... in wren and heron,
  0 and 1 in plover);
- each element value against its printed reactance and the frequency
  (capacitance -1E12 / (X * OMEGA) in pF, inductance X * 1E6 / OMEGA in uH,
  or X * 1E9 / OMEGA in nH when that is below 0.01 uH);
- the match itself: the network built from the printed reactances and
  terminated with the load shows the source the conjugate of the source
  impedance, to the precision the reactances are printed with; where a
  program says no network is needed, the load itself is that conjugate.

The source and load values are taken from the answers echoed in the edit
steps, so this check knows nothing of the solvers' formulas.

argv[1]: folder of built programs (unused), argv[2]: source folder.
"""
import math
import os
import re
import struct
import sys

PROGRAMS = ("wren", "heron", "plover")
NO_NETWORK = "      N O  N E T W O R K  N E E D E D"
LABELS = {"Ri= ": "Ri", "Xi= ": "Xi", "Ro= ": "Ro", "Xo= ": "Xo", "FREQUENCY=": "F"}
PI = struct.unpack("f", struct.pack("f", 3.1415927))[0]
NUMBER = r"(open|%?\s?-?[0-9]*\.[0-9]+(?:E[+-][0-9]+)?)"
ELEMENT = re.compile(r"(X[psabcABC])=\s*" + NUMBER)
VALUE = re.compile(NUMBER + r"(pF|uH|nH|  )")
# Inductances below this many uH are printed in nH.
SMALLEST_UH = 0.01
SCALE = {"pF": 1e12, "uH": 1e6, "nH": 1e9}


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def reading(text):
    """A printed number: its value and half a unit of its last digit."""
    text = text.replace("%", "").replace(" ", "")
    mantissa, _, exponent = text.partition("E")
    decimals = len(mantissa.partition(".")[2])
    scale = 10.0 ** int(exponent) if exponent else 1.0
    return float(mantissa) * scale, 0.5 * 10.0 ** -decimals * scale


# Circuits from the source side: each function takes the load impedance and
# the reactances in printed order (None for an open shunt element).
def shunt(z, x):
    return z if x is None else 1 / (1 / z + 1 / complex(0, x))


def series(z, x):
    return z + complex(0, x)


CIRCUITS = {
    ("wren", "Xp IS AT INPUT"): lambda zl, x: shunt(series(zl, x[1]), x[0]),
    # The series element alone: a shunt element here would be a fault.
    ("wren", "Xp IS NOT NEEDED"): lambda zl, x: series(zl, x[1]) if x[0] is None else complex("nan"),
    ("wren", "Xp IS AT OUTPUT"): lambda zl, x: series(shunt(zl, x[0]), x[1]),
    ("heron", None): lambda zl, x: shunt(series(shunt(zl, x[2]), x[1]), x[0]),
    ("plover", None): lambda zl, x: series(shunt(series(zl, x[2]), x[1]), x[0]),
}

# Columns (1-based, inclusive) of the fields of both block lines, where no
# "%" mark has widened a field.
FIRST_LINE = {
    "wren": [(16, 22, "CIRCUIT"), (32, 34, "Xp="), (35, 41, None), (51, 53, "Xs="), (54, 60, None)],
    "heron": [(16, 22, "CIRCUIT"), (32, 34, "Xa="), (35, 41, None), (47, 49, "Xb="), (50, 56, None),
              (62, 64, "Xc="), (65, 71, None)],
    "plover": [(16, 22, "CIRCUIT"), (32, 34, "XA="), (35, 41, None), (47, 49, "XB="), (50, 56, None),
               (62, 64, "XC="), (65, 71, None)],
}
SECOND_LINE = {
    "wren": [(33, 42), (43, 44), (52, 61), (62, 63)],
    "heron": [(33, 42), (43, 44), (48, 57), (58, 59), (63, 72), (73, 74)],
}
SECOND_LINE["plover"] = SECOND_LINE["heron"]


class Failures(list):
    def check(self, ok, where, message):
        if not ok:
            self.append(f"{where}: {message}")


def accepted_answers(lines):
    """(index, label, typed text) of every edit answer that was taken."""
    label = None
    for i, line in enumerate(lines):
        for text, name in LABELS.items():
            if line.startswith(text):
                label = name
        marker = "TO RETAIN     ? "
        if marker in line:
            typed = line.split(marker, 1)[1]
        elif line.startswith("? ") and label:
            typed = line[2:]
        else:
            continue
        bad = i + 2 < len(lines) and lines[i + 1] == "" and lines[i + 2] in ("Redo from start", "Overflow")
        if not bad:
            yield i, label, typed


def check_layout(failures, where, program, first, second):
    if "%" not in first:
        for start, end, text in FIRST_LINE[program]:
            field = first[start - 1:end]
            failures.check(field == text if text else re.fullmatch(r" *(-?[0-9]+\.[0-9]{2}|open)", field),
                           where, f"columns {start}-{end} of {first!r} hold {field!r}")
        failures.check(len(first) == FIRST_LINE[program][-1][1], where, f"length of {first!r}")
    if "%" not in second:
        for start, end in SECOND_LINE[program]:
            field = second[start - 1:end]
            ok = field in ("pF", "uH", "nH", "  ") if end - start == 1 else \
                re.fullmatch(r" *([0-9-]+\.[0-9]{3}|open)", field)
            failures.check(ok, where, f"columns {start}-{end} of {second!r} hold {field!r}")


def check_inductance_unit(failures, where, label, unit, uH, spread):
    """nH exactly for the inductances below SMALLEST_UH (and above 0), within
    what the printed reactance tells of the value."""
    if unit == "nH":
        failures.check(0 < uH - spread and uH - spread < SMALLEST_UH, where, f"{label}: {uH} uH printed in nH")
    elif unit == "uH" and uH > 0:
        failures.check(uH + spread >= SMALLEST_UH, where, f"{label}: {uH} uH not printed in nH")


def check_case(program, case_dir, failures):
    with open(os.path.join(case_dir, "screen"), encoding="latin-1") as f:
        lines = f.read().replace("\f", "").split("\n")
    answers = {i: (label, typed) for i, label, typed in accepted_answers(lines)}
    values = dict(Ri=0.0, Xi=0.0, Ro=0.0, Xo=0.0, F=0.0)
    heading = None
    expected_no = None
    start_no = 0 if program == "plover" else 1
    checked = 0
    for i, line in enumerate(lines):
        where = f"{program}/{os.path.basename(case_dir)} line {i + 1}"
        if i in answers:
            label, typed = answers[i]
            number = float(typed.replace(" ", "").replace("D", "E").replace("d", "e") or 0)
            if number != 0:
                values[label] = single(number)
            continue
        if line.startswith("                   ******************"):
            expected_no = start_no
            heading = None
        if line.startswith("Xp IS "):
            heading = line
        if line == NO_NETWORK:
            load, source = complex(values["Ro"], values["Xo"]), complex(values["Ri"], values["Xi"])
            failures.check(abs(load - source.conjugate()) <= 1e-9 * abs(load), where,
                           f"no network, but the load {load} is not the conjugate of the source {source}")
            checked += 1
        if not line.startswith("               CIRCUIT"):
            continue
        second = lines[i + 1]
        check_layout(failures, where, program, line, second)
        failures.check(lines[i + 2] == "", where, "no empty line after the block")
        number = int(line[22:25])
        failures.check(number == expected_no, where, f"solution {number}, expected {expected_no}")
        expected_no = number + 1

        reactances = [(m.group(1), m.group(2)) for m in ELEMENT.finditer(line)]
        element_values = [(m.group(1), m.group(2)) for m in VALUE.finditer(second[32:])]
        failures.check(len(reactances) == len(element_values) == (2 if program == "wren" else 3),
                       where, f"elements {reactances} and values {element_values}")
        omega = single(2 * PI * values["F"])
        xs, halves = [], []
        for (label, text), (value_text, unit) in zip(reactances, element_values):
            if text == "open":
                failures.check(value_text == "open" and unit == "  ", where, f"{label} open, value {value_text}{unit}")
                xs.append(None)
                halves.append(0)
                continue
            x, half = reading(text)
            xs.append(x)
            halves.append(half)
            value, value_half = reading(value_text)
            negative = text.replace("%", "").lstrip().startswith("-")
            failures.check(unit == "pF" if negative else unit in ("uH", "nH"), where,
                           f"{label} = {text} has unit {unit!r}")
            scale = SCALE.get(unit, 1e6)
            if abs(x) >= half:
                wanted = -scale / (x * omega) if negative else x * scale / omega
                spread = abs(wanted) * half / (abs(x) - half) if abs(x) > half else math.inf
                failures.check(abs(value - wanted) <= value_half + 1.01 * spread + 1e-9 * abs(wanted), where,
                               f"{label} = {x}: value {value}, wanted {wanted}")
                check_inductance_unit(failures, where, label, unit, x * 1e6 / omega, spread * 1e6 / scale)
            elif negative:  # a reactance that prints as -0.00: at least this capacitance
                failures.check(value >= 0.99 * scale / (half * omega), where, f"{label} = {text}: value {value}")
            else:
                failures.check(value <= half * scale / omega + value_half, where, f"{label} = {text}: value {value}")
        circuit = CIRCUITS[(program, heading if program == "wren" else None)]
        load = complex(values["Ro"], values["Xo"])
        seen = circuit(load, xs)
        wanted = complex(values["Ri"], -values["Xi"])
        allowance = 1e-9 * abs(wanted)
        for k, x in enumerate(xs):
            if x is not None:
                moved = list(xs)
                moved[k] = x + halves[k] * 1.01
                allowance += abs(circuit(load, moved) - seen)
        failures.check(abs(seen - wanted) <= allowance, where,
                       f"source sees {seen}, conjugate is {wanted} (allowance {allowance:.3g})")
        checked += 1
    return checked


def main():
    source = sys.argv[2]
    failures = Failures()
    total = 0
    for program in PROGRAMS:
        folder = os.path.join(source, "tests", "transcripts", program)
        if not os.path.isdir(folder):
            continue
        for case in sorted(os.listdir(folder)):
            if os.path.exists(os.path.join(folder, case, "screen")):
                total += check_case(program, os.path.join(folder, case), failures)
    for failure in failures:
        print(failure)
    print(f"{total} printed solutions checked")
    return 1 if failures or total == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
