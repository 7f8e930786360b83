#!/usr/bin/env python3
"""Runs scripts/sweep on a short scenario with the real program and checks its tables and CSV.

Usage: sweep_test.py SWEEP PROGRAM SCENARIO
"""
import csv
import importlib.machinery
import types
import os
import subprocess
import sys
import tempfile


def fail(message, output=""):
    sys.exit(f"FAIL: {message}\n{output}")


def run(sweep, *args):
    return subprocess.run([sys.executable, sweep, *args], capture_output=True, text=True)


def load_module(path):
    # The script has no .py ending, so it is loaded by hand into a fresh module.
    loader = importlib.machinery.SourceFileLoader("sweep", path)
    module = types.ModuleType("sweep")
    module.__file__ = path
    loader.exec_module(module)
    return module


def check_short_sweep(sweep, program, scenario, workdir):
    table = os.path.join(workdir, "runs.csv")
    result = run(sweep, scenario, "--program", program, "--seeds", "2", "--first-seed", "5", "--days", "3",
                 "--jobs", "2", "--csv", table)
    if result.returncode != 0:
        fail(f"the sweep exited with {result.returncode}", result.stdout + result.stderr)
    out = result.stdout
    for difficulty in ("StableOrbit", "UnstableEarth", "CollapseImminent"):
        if f"\n{difficulty}\n" not in out:
            fail(f"no table for {difficulty}", out)
    if out.count("whole crew alive: 2 of 2 runs") != 3:
        fail("each difficulty should keep its crew for three days at both seeds", out)
    if out.count("no launch in 2 finished runs") != 3:
        fail("three days end no run with a launch", out)
    with open(table) as f:
        rows = list(csv.DictReader(f))
    if len(rows) != 6:
        fail(f"the CSV holds {len(rows)} runs, not 6", out)
    if sorted({r["seed"] for r in rows}) != ["5", "6"] or {r["endDay"] for r in rows} != {"3"}:
        fail(f"the CSV's seeds or days are wrong: {rows}")
    if any(r["status"] != "0" or r["error"] for r in rows):
        fail(f"a run failed: {rows}")


def check_failures(sweep, scenario, workdir):
    failing = run(sweep, scenario, "--program", "/bin/false", "--seeds", "1", "--difficulty", "StableOrbit")
    if failing.returncode != 1 or "FAILED" not in failing.stdout:
        fail("a program that fails must fail the sweep", failing.stdout + failing.stderr)
    missing = run(sweep, os.path.join(workdir, "none.json"), "--program", "/bin/false")
    if missing.returncode != 2:
        fail("a missing scenario is a bad command line", missing.stdout + missing.stderr)
    bad = run(sweep, scenario, "--program", "/bin/false", "--jobs", "0")
    if bad.returncode != 2:
        fail("--jobs 0 is a bad command line", bad.stdout + bad.stderr)


def check_loss_summary(sweep):
    """Crew lost together are counted once per day and cause; every cause is in the summary."""
    module = load_module(sweep)

    def row(seed, losses, launched=True, overall=80.0):
        report = {"day": 90, "crew": {"alive": 7 - len(losses), "members": [{}] * 7}, "crewLosses": losses}
        if launched:
            report["launch"] = {"forced": False, "days": 90, "overall": overall, "band": "Ark Prime"}
        return {"seed": seed, "error": "", **module.read_report(report)}

    rows = [row(1, []), row(2, [{"name": f"C{i}", "day": 47, "cause": "air"} for i in range(3)] +
                        [{"name": "C9", "day": 60, "cause": "food"}], overall=50.0), row(3, [], launched=False)]
    text = "\n".join(module.summary_lines(rows))
    expected = ["whole crew alive: 2 of 3 runs", "mean 65.0", "median 65.0", "min 50.0", "over 2 launched runs",
                "4 in 1 runs, by cause: air 3, food 1", "seed 2: 3 on day 47 (air), 1 on day 60 (food)",
                "1 not launched"]
    for part in expected:
        if part not in text:
            fail(f"the summary lacks {part!r}", text)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sweep, program, scenario = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="skyvane_sweep_test_") as workdir:
        check_short_sweep(sweep, program, scenario, workdir)
        check_failures(sweep, scenario, workdir)
    check_loss_summary(sweep)
    print("sweep: all checks passed")


if __name__ == "__main__":
    main()
