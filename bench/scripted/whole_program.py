"""Whole-program headless runs of the game: start-up times and peak resident memory.

Each run is timed from exec to exit by the wall clock and by the processor time the process
used (user + system), which the machine's load inflates far less; the kernel's accounting of
the child gives its peak resident set.
"""
import os
import statistics
import subprocess
import tempfile
import time


def scenes_of(program):
    out = subprocess.run([program, "--list-scenes"], capture_output=True, text=True, check=True).stdout
    return [line.split(" ", 1)[1] for line in out.splitlines() if " " in line]


def run_once(command):
    """(wall ms, cpu ms, peak resident MiB) of one run; raises if it fails."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = (time.perf_counter() - start) * 1000
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} exited with {child.returncode}")
    return wall, (usage.ru_utime + usage.ru_stime) * 1000, usage.ru_maxrss / 1024


def game_command(program, scene, folder, frames, screenshot_at=None, input_script=None):
    command = [program, "--headless", "--scene", scene, "--frames", str(frames), "--seed", "1",
               "--prefs", os.path.join(folder, f"prefs-{scene}.json"), "--log", os.path.join(folder, "log.txt")]
    if screenshot_at:
        command += ["--screenshot", f"{screenshot_at}:{os.path.join(folder, 'shot.png')}"]
    if input_script:
        command += ["--input", input_script]
    return command


def startup(program, scene, runs):
    """Medians of start to first frame and start to first screenshot, wall and cpu ms."""
    with tempfile.TemporaryDirectory() as folder:
        figures = {}
        for case, screenshot_at in (("frame", None), ("screenshot", 1)):
            samples = [run_once(game_command(program, scene, folder, 1, screenshot_at)) for _ in range(runs)]
            figures[f"{case}_wall_ms"] = statistics.median(s[0] for s in samples)
            figures[f"{case}_cpu_ms"] = statistics.median(s[1] for s in samples)
        return figures


def peak_memory(program, scene, frames, input_script):
    """Peak resident MiB of the scripted play of `scene`, its first frame drawn and saved (so the
    GL side is counted; a play that quits the game early still has that frame)."""
    with tempfile.TemporaryDirectory() as folder:
        return run_once(game_command(program, scene, folder, frames, 1, input_script))[2]
