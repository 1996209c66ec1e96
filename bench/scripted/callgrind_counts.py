"""Instruction counts of measured regions under callgrind, whatever the machine's load.

A benchmark wraps the work it measures in benchmeasure::region (bench/Measured.h); callgrind
collects only inside that function, and the calls to it in its output give the number of
measured pieces, so the count per piece is the collected total over the calls.
"""
import os
import re
import subprocess
import tempfile

REGION = "benchmeasure::region"


def parse(path):
    """(collected instructions, calls into the region) of one callgrind output file."""
    names = {}
    total = 0
    calls = 0
    pending_region_call = False
    name_line = re.compile(r"^c?fn=\((\d+)\)(?: (.*))?$")
    with open(path, encoding="utf-8", errors="replace") as out:
        for line in out:
            match = name_line.match(line)
            if match:
                ident, name = match.groups()
                if name:
                    names[ident] = name
                pending_region_call = line.startswith("cfn=") and REGION in names.get(ident, "")
            elif line.startswith("calls=") and pending_region_call:
                calls += int(line.split()[0][len("calls="):])
                pending_region_call = False
            elif line.startswith("summary:"):
                total = int(line.split()[1])
    return total, calls


# Frames of the harness and the frame loop itself, above anything worth naming as a hot spot.
HARNESS = ("benchmeasure::region", "TestWorld::step", "World::stepFrame", "playMinute", "playFrame", "benchmark::",
           "main", "(below main)", "libc", "0x")
ANNOTATED = re.compile(r"^\s*([\d,]+) \(\s*([\d.]+)%\)\s+(?:[^:]*):(.*?)(?: \[.*\])?$")


def without_arguments(function):
    """A demangled name up to its argument list: "ns::(anonymous namespace)::f<int (x)>(...)" -> "ns::f<int (x)>"."""
    function = function.replace("(anonymous namespace)::", "")
    depth = 0
    for i, c in enumerate(function):
        depth += {"<": 1, ">": -1}.get(c, 0)
        if c == "(" and depth == 0:
            function = function[:i]
            break
    return function if len(function) <= 90 else function[:88] + "…"


def hot_spots(out_file, top):
    """The `top` functions with the largest inclusive share of the collected instructions,
    below the harness: [(percent, function)]. The first is the outermost; of a chain of
    callers below it that share nearly all of one cost only the deepest is named."""
    text = subprocess.run(["callgrind_annotate", "--inclusive=yes", out_file], capture_output=True, text=True,
                          check=True).stdout
    rows = []
    for line in text.splitlines():
        match = ANNOTATED.match(line)
        raw = match.group(3).strip() if match else ""
        if match and "PROGRAM TOTALS" not in line and not any(word in raw for word in HARNESS):
            rows.append((float(match.group(2)), without_arguments(raw), re.search(r"'\d+$", raw) is not None))
    # Callgrind names a recursive function's inner calls f'2, f'3...: its inclusive share
    # counts the same work more than once, so recursive functions are left out.
    recursive = {name for _, name, inner in rows if inner}
    candidates = [(percent, name) for percent, name, _ in rows if name and name not in recursive]
    deepest = [c for c, after in zip(candidates, candidates[1:] + [(0, "")]) if c[0] - after[0] >= 3]
    return ([candidates[0]] + [c for c in deepest if c != candidates[0]])[:top] if candidates else []


def count(command, env=None, timeout=3600, hot=0):
    """Runs `command` under callgrind; returns instructions per region call (None if no call)
    and, if `hot`, that many hot spots (see hot_spots)."""
    with tempfile.TemporaryDirectory() as folder:
        out_file = os.path.join(folder, "callgrind.out")
        full = ["valgrind", "--tool=callgrind", "--collect-atstart=no", f"--toggle-collect=*{REGION}*",
                f"--callgrind-out-file={out_file}"] + command
        subprocess.run(full, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=timeout)
        total, calls = parse(out_file)
        spots = hot_spots(out_file, hot) if hot else []
    return (total / calls if calls else None), spots


def count_whole(command, env=None, timeout=3600):
    """Instructions of a whole run of `command` under callgrind, start to exit."""
    with tempfile.TemporaryDirectory() as folder:
        out_file = os.path.join(folder, "callgrind.out")
        full = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_file}"] + command
        subprocess.run(full, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=timeout)
        return parse(out_file)[0]
