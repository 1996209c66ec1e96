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


def count(command, env=None, timeout=3600):
    """Runs `command` under callgrind; returns instructions per region call (None if no call)."""
    with tempfile.TemporaryDirectory() as folder:
        out_file = os.path.join(folder, "callgrind.out")
        full = ["valgrind", "--tool=callgrind", "--collect-atstart=no", f"--toggle-collect=*{REGION}*",
                f"--callgrind-out-file={out_file}"] + command
        subprocess.run(full, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=timeout)
        total, calls = parse(out_file)
    return total / calls if calls else None


def count_whole(command, env=None, timeout=3600):
    """Instructions of a whole run of `command` under callgrind, start to exit."""
    with tempfile.TemporaryDirectory() as folder:
        out_file = os.path.join(folder, "callgrind.out")
        full = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_file}"] + command
        subprocess.run(full, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=timeout)
        return parse(out_file)[0]
