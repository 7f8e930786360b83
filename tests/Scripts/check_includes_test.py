#!/usr/bin/env python3
"""Runs scripts/check-includes on copies of the source tree with planted includes.

Usage: check_includes_test.py CHECKER SOURCE_ROOT
Each case adds one line to one file of a copy of the real tree and compares the checker's verdict
with the expected one; a failure must name the file and the line of the planted include.
"""
import os
import shutil
import subprocess
import sys
import tempfile

# (file to plant into, line to append, expected to pass)
CASES = [
    ("Grid/CellData.h", '#include "UI/TopStripUI.h"', False),           # upward
    ("Construction/BuildController.h", '#include "Agents/CrewManager.h"', False),  # one rank up
    ("Grid/GridData.h", '#include "Run/GameRunContext.h"', False),       # side by side
    ("Headless/Scenario.h", '#include "Scenes/Scenes.h"', False),       # side by side
    ("UI/TopStripUI.cpp", '#include "Engine/Desktop/UiTheme.h"', False),  # desktop outside App
    ("Engine/Desktop/UiTheme.h", '#include "Grid/GridData.h"', False),  # desktop above Engine
    ("Grid/CellType.h", '#include "Grid/GridData.h"', False),           # id header widening
    ("Grid/CellData.h", '#include "Zones/ZoneType.h"', True),           # id headers go anywhere
    ("UI/TopStripUI.cpp", '#include "Grid/GridData.h"', True),          # downward
    ("App/main.cpp", '#include "Engine/Desktop/UiTheme.h"', True),      # the program
    ("Grid/GridData.h", '#include <vector>', True),                     # standard headers
]


def run(checker, root):
    return subprocess.run([sys.executable, checker, root], capture_output=True, text=True)


def plant(root, rel, line):
    """Appends `line` to the file; returns its line number."""
    path = os.path.join(root, rel)
    with open(path, encoding="utf-8") as handle:
        text = handle.read()
    if text and not text.endswith("\n"):
        text += "\n"
    text += line + "\n"
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(text)
    return text.count("\n")


def main(argv):
    checker, source = argv[1], argv[2]
    failures = []
    real = run(checker, source)
    if real.returncode != 0:
        failures.append("the real tree fails:\n" + real.stderr)
    with tempfile.TemporaryDirectory() as temp:
        copy = os.path.join(temp, "src")
        shutil.copytree(source, copy)
        for rel, line, should_pass in CASES:
            original = os.path.join(source, rel)
            number = plant(copy, rel, line)
            result = run(checker, copy)
            shutil.copyfile(original, os.path.join(copy, rel))  # the next case starts clean
            if should_pass and result.returncode != 0:
                failures.append(f"{rel} + {line}: refused but allowed:\n{result.stderr}")
            if not should_pass:
                if result.returncode != 1:
                    failures.append(f"{rel} + {line}: exit {result.returncode}, expected 1")
                elif f"{rel}:{number}:" not in result.stderr:
                    failures.append(f"{rel} + {line}: the message does not name {rel}:{number}:\n{result.stderr}")
        # A folder nobody placed in the order is refused.
        os.makedirs(os.path.join(copy, "Weather"))
        with open(os.path.join(copy, "Weather", "Rain.h"), "w", encoding="utf-8") as handle:
            handle.write('#pragma once\n#include "Grid/GridData.h"\n')
        result = run(checker, copy)
        if result.returncode != 1 or "Weather/" not in result.stderr:
            failures.append(f"an unplaced module folder is not refused:\n{result.stderr}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
