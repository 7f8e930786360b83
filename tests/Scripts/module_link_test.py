#!/usr/bin/env python3
"""Builds a two-module project with the game's module rules and plants a call that runs upward.

Usage: module_link_test.py SOURCE_ROOT CXX_COMPILER
The project uses cmake/SkyvaneModules.cmake as the game does: module `low` below module `high`.
A downward call must build; a call from `low` into `high` must stop the build at low's link
check, naming the missing symbol.
"""
import os
import subprocess
import sys
import tempfile

PROJECT = """cmake_minimum_required(VERSION 3.25)
project(ModuleOrder LANGUAGES CXX)
set(SKYVANE_LINK_CHECK_MAIN {root}/cmake/LinkCheckMain.cpp)
include({root}/cmake/SkyvaneModules.cmake)
skyvane_module(low SOURCES low.cpp)
skyvane_module(high SOURCES high.cpp DEPENDS low)
"""
HIGH = "int LowValue();\nint HighValue() { return LowValue() + 1; }\n"
LOW = "int LowValue() { return 1; }\n"
UPWARD_CALL = "int HighValue();\nint LowAsksHigh() { return HighValue(); }\n"


def build(root, compiler, low_source):
    """Configures and builds the project; returns (succeeded, output)."""
    with tempfile.TemporaryDirectory() as work:
        files = {"CMakeLists.txt": PROJECT.format(root=root), "low.cpp": low_source, "high.cpp": HIGH}
        for name, text in files.items():
            with open(os.path.join(work, name), "w", encoding="utf-8") as handle:
                handle.write(text)
        out = os.path.join(work, "build")
        configure = subprocess.run(["cmake", "-S", work, "-B", out, "-G", "Ninja",
                                    "-DCMAKE_CXX_COMPILER=" + compiler],
                                   capture_output=True, text=True)
        if configure.returncode != 0:
            raise RuntimeError("configure failed:\n" + configure.stdout + configure.stderr)
        result = subprocess.run(["cmake", "--build", out], capture_output=True, text=True)
        return result.returncode == 0, result.stdout + result.stderr


def main(argv):
    root, compiler = argv[1], argv[2]
    failures = []
    ok, output = build(root, compiler, LOW)
    if not ok:
        failures.append("the downward-only project does not build:\n" + output)
    ok, output = build(root, compiler, LOW + UPWARD_CALL)
    if ok:
        failures.append("a call from the lower module into the higher one was built")
    elif "low_linkcheck" not in output or "HighValue" not in output:
        failures.append("the refusal does not name low's link check and the missing symbol:\n" + output)
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
