#!/usr/bin/env python3
"""The number text and the numeric picture fields of many singles, checked
against an independent computation with exact decimals (Python's decimal
module on the exact value of each single)."""
import os
import random
import struct
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 200


def exact(bits):
    return Decimal(struct.unpack("<f", struct.pack("<I", bits))[0])


def number_text(bits):
    v = exact(bits)
    sign = "-" if v < 0 else " "
    if v == 0:
        return " 0"
    a = abs(v)
    # Seven significant digits, halves away from zero.
    e_first = a.adjusted()
    q = a.scaleb(6 - e_first).quantize(Decimal(1), rounding=ROUND_HALF_UP)
    if q >= 10**7:  # rounding carried into an eighth digit
        q = (q / 10).quantize(Decimal(1), rounding=ROUND_HALF_UP)
        e_first += 1
    digits = str(int(q))
    e = e_first - 6
    digits_stripped = digits.rstrip("0")
    e += len(digits) - len(digits_stripped)
    digits = digits_stripped
    n = len(digits)
    if abs(e) <= 7 and n + e <= 7:
        if e >= 0:
            return sign + digits + "0" * e
        if n + e > 0:
            return sign + digits[: n + e] + "." + digits[n + e :]
        return sign + "." + "0" * (-(n + e)) + digits
    power = e + n - 1
    text = sign + digits[0] + ("." + digits[1:] if n > 1 else "")
    return text + "E" + ("-" if power < 0 else "+") + "%02d" % abs(power)


def picture(bits, integer_positions, fraction_positions):
    v = exact(bits)
    negative = v < 0
    # Sixteen significant digits first, then the fraction places.
    if v != 0:
        v = v.scaleb(15 - v.adjusted()).quantize(Decimal(1), rounding=ROUND_HALF_UP).scaleb(v.adjusted() - 15)
    r = abs(v).quantize(Decimal(1).scaleb(-fraction_positions), rounding=ROUND_HALF_UP)
    integer = int(r)
    integer_digits = str(integer) if integer else ""
    needed = len(integer_digits) + (1 if negative else 0)
    excess = needed - integer_positions
    if excess > 4:
        before = max(integer_positions - 1, 1)
        a = abs(exact(bits))
        a = a.scaleb(15 - a.adjusted()).quantize(Decimal(1), rounding=ROUND_HALF_UP).scaleb(a.adjusted() - 15)
        count = before + fraction_positions
        first = a.adjusted()
        q = a.scaleb(count - 1 - first).quantize(Decimal(1), rounding=ROUND_HALF_UP)
        if q >= 10**count:
            q = (q / 10).quantize(Decimal(1), rounding=ROUND_HALF_UP)
            first += 1
        digits = str(int(q))
        power = first - (before - 1)
        text = ("-" if negative else " ") + digits[:before] + "." + digits[before:]
        return "%" + text + "E" + ("-" if power < 0 else "+") + "%02d" % abs(power)
    fraction = str(r).split(".")[1] if fraction_positions else ""
    body = ("-" if negative else "") + (integer_digits or "0") + "." + fraction
    if excess > 0:
        return "%" + body
    shown = len(body) - fraction_positions - 1
    return " " * max(integer_positions - shown, 0) + body


def samples():
    rng = random.Random(1988)
    values = [0x00000001, 0x007FFFFF, 0x00800000, 0x7F7FFFFF, 0x3F800000, 0x4B7FFFFF]
    for _ in range(4000):
        values.append(rng.getrandbits(31) | (rng.getrandbits(1) << 31))
    # Values in the range the programs show, and near rounding ties.
    for _ in range(4000):
        x = rng.choice([1, -1]) * 10 ** rng.uniform(-9, 10)
        values.append(struct.unpack("<I", struct.pack("<f", x))[0])
    for k in range(1, 2000):
        x = k / 8.0 + rng.choice([0, 0.005, 0.0005, 0.125])
        values.append(struct.unpack("<I", struct.pack("<f", x))[0])
    # Finite only.
    return [b for b in values if (b >> 23) & 0xFF != 0xFF]


def main():
    probe = os.path.join(os.path.abspath(sys.argv[1]), "number_probe")
    pictures = [("####.##", 4, 2), ("######.###", 6, 3)]
    cases = [(b, p) for b in samples() for p in pictures]
    typed = "".join(f"{b:08x} {p[0]}\n" for b, p in cases)
    run = subprocess.run([probe], input=typed.encode(), stdout=subprocess.PIPE, check=True, timeout=120)
    lines = run.stdout.decode().splitlines()
    assert len(lines) == len(cases), (len(lines), len(cases))
    failures = 0
    for (bits, (pic, ip, fp)), line in zip(cases, lines):
        text, shown = line.split("|")
        want_text, want_shown = number_text(bits), picture(bits, ip, fp)
        if text != want_text or shown != want_shown:
            failures += 1
            if failures < 20:
                print(f"{bits:08x} {exact(bits)} {pic}: got [{text}] [{shown}], "
                      f"expected [{want_text}] [{want_shown}]")
    if failures:
        print(f"{failures} of {len(cases)} differ")
        sys.exit(1)
    print(f"ok: {len(cases)} cases")


if __name__ == "__main__":
    main()
