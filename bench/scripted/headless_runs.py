#!/usr/bin/env python3
"""Whole-program headless timings, median of N runs each (wall clock, exec to exit).

  startup  SCENE: `--frames 1 --screenshot 1:shot.png`, start to first screenshot written
  600+1    SCENE: `--frames 600 --screenshot 600:shot.png`, a run that captures one frame

Usage: bench/scripted/headless_runs.py BUILD/calmbox [--runs 15] [--scenes A,B,...]
Several binaries may be given; their columns are printed side by side.
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time


def scenes_of(program):
    out = subprocess.run([program, "--list-scenes"], capture_output=True, text=True, check=True).stdout
    return [line.split(" ", 1)[1] for line in out.splitlines() if " " in line]


def median_ms(program, scene, frames, runs, folder):
    times = []
    for run in range(runs):
        prefs = os.path.join(folder, f"prefs-{run}.json")
        shot = os.path.join(folder, "shot.png")
        command = [program, "--headless", "--scene", scene, "--frames", str(frames),
                   "--screenshot", f"{frames}:{shot}", "--prefs", prefs, "--seed", "1"]
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("programs", nargs="+")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--scenes", default="")
    parser.add_argument("--long-runs", type=int, default=3, help="runs of the 600-frame case")
    args = parser.parse_args()
    scenes = args.scenes.split(",") if args.scenes else scenes_of(args.programs[0])
    header = "".join(f" | {os.path.basename(os.path.dirname(os.path.abspath(p))) or p}" for p in args.programs)
    print(f"| scene | case{header} |")
    print("|---|---" + "|---:" * len(args.programs) + "|")
    with tempfile.TemporaryDirectory() as folder:
        for scene in scenes:
            for case, frames, runs in (("startup ms", 1, args.runs), ("600+1 ms", 600, args.long_runs)):
                cells = "".join(f" | {median_ms(p, scene, frames, runs, folder):.0f}" for p in args.programs)
                print(f"| {scene} | {case}{cells} |", flush=True)


if __name__ == "__main__":
    main()
