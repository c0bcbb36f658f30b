#!/usr/bin/env python3
"""The end-of-input sweep: whole scripted sessions of every program, cut
after each line in turn. Every cut run must end, within a few seconds, with
the "Input past end of file" report and exit status 1: never hang, never
exit 0, never crash, never a sanitizer report.

The sessions are those of sessions.py and every transcript case that ends
normally (tests/transcripts/<program>/<case>/input, with its fixtures).

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import os
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import ends_with_report, run_program, tail, trouble  # noqa: E402
from sessions import SESSIONS  # noqa: E402

PROGRAMS = ("kestrel", "wren", "heron", "plover")
TIMEOUT = 10  # seconds; a sanitizer build starts slowly on a busy machine


def transcript_sessions(source):
    found = {}
    root = os.path.join(source, "tests", "transcripts")
    for program in PROGRAMS:
        folder = os.path.join(root, program)
        if not os.path.isdir(folder):
            continue
        for case in sorted(os.listdir(folder)):
            case_dir = os.path.join(folder, case)
            input_path = os.path.join(case_dir, "input")
            # A command-line case (args) is no dialogue to cut.
            if not os.path.isfile(input_path) or os.path.exists(os.path.join(case_dir, "args")):
                continue
            # A case that ends in a run-time error of its own stops before its
            # input runs out; its cuts past that point are not end-of-input cases.
            status_path = os.path.join(case_dir, "status")
            if os.path.exists(status_path) and open(status_path).read().strip() != "0":
                continue
            with open(input_path, "rb") as f:
                lines = f.read().split(b"\n")
            if lines and lines[-1] == b"":
                lines.pop()
            fixtures = {}
            fixture_dir = os.path.join(case_dir, "fixtures")
            if os.path.isdir(fixture_dir):
                for name in os.listdir(fixture_dir):
                    fixtures[name] = os.path.join(fixture_dir, name)
            found[f"transcript {program}/{case}"] = (program, lines, fixtures)
    return found


def main():
    bin_dir, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    sessions = {name: (program, [l.encode() for l in lines], fixtures)
                for name, (program, lines, fixtures) in SESSIONS.items()}
    sessions.update(transcript_sessions(source))

    jobs = []
    for name, (program, lines, fixtures) in sessions.items():
        path = os.path.join(bin_dir, program)
        # The cut after line k runs the first k lines; k = len(lines) is the whole session.
        for k in range(len(lines) + 1):
            typed = b"".join(line + b"\n" for line in lines[:k])
            jobs.append((name, program, path, k, len(lines), typed, fixtures))

    def check(job):
        name, program, path, k, n, typed, fixtures = job
        run = run_program(path, typed, fixtures, TIMEOUT)
        problem = trouble(run)
        if problem is None and k < n:
            if run.status != 1:
                problem = f"exit status {run.status}, not 1"
            elif not ends_with_report(run, program, "Input past end of file"):
                problem = "no 'Input past end of file' report at the end"
            elif run.errors:
                problem = "wrote to standard error: " + run.errors[:200].decode("latin-1")
        elif problem is None and k == n and name in SESSIONS and run.status != 0:
            # Our own sessions end with the program's normal end.
            problem = f"the whole session ended with status {run.status}, not 0"
        if problem:
            return f"{name}, cut after {k} of {n} lines: {problem}\n    screen ends: {tail(run.screen)!r}"
        return None

    workers = min(16, (os.cpu_count() or 2) * 2)
    with ThreadPoolExecutor(max_workers=workers) as pool:
        failures = [f for f in pool.map(check, jobs) if f]
    for failure in failures:
        print(failure)
    print(f"{len(jobs) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
