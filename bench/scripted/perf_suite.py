#!/usr/bin/env python3
"""The performance suite: runs the Release benchmarks and whole-program runs of the game and
writes docs/performance.md. scripts/perf.sh builds and calls it.

  perf_suite.py --build build/perf --out docs/performance.md [--quick] [--jobs N]

--quick plays 600 frames instead of a minute, takes fewer samples and counts instructions of a
few scenes only: a check that the suite runs, not figures to quote.
"""
import argparse
import concurrent.futures
import datetime
import json
import os
import platform
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import callgrind_counts  # noqa: E402
import perf_report  # noqa: E402
import whole_program  # noqa: E402

FRAME_GOAL_MEDIAN_US = 200
FRAME_GOAL_P99_US = 500


class Suite:
    def __init__(self, build, quick, jobs):
        self.build = build
        self.quick = quick
        self.jobs = jobs
        self.frames = 600 if quick else 3600
        self.callgrind_frames = 120 if quick else 600  # a scene that is left often is rebuilt slowly under callgrind
        self.repetitions = 1 if quick else 3
        self.counts = {}  # (program, benchmark name) -> instructions per measured piece
        self.hot_spots = {}  # (program, benchmark name) -> [(percent, function)]
        self.pending_counts = []

    def program(self, name):
        """A program of the build: the game at its top, the benchmarks in bench/."""
        return os.path.join(self.build, name if name == "calmbox" else os.path.join("bench", name))

    def has(self, name):
        return os.path.exists(self.program(name))

    def env(self, frames):
        env = dict(os.environ, CALMBOX_BENCH_FRAMES=str(frames), SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        return env

    # ---- Google Benchmark programs --------------------------------------------------------

    def benchmarks(self, program, pattern, repetitions=None):
        """The benchmarks of `program` matching `pattern`, each a JSON entry; with repetitions,
        the median entry of each."""
        repetitions = repetitions or self.repetitions
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "out.json")
            command = [self.program(program), f"--benchmark_filter={pattern}", f"--benchmark_out={out}",
                       "--benchmark_out_format=json"]
            if repetitions > 1:
                command += [f"--benchmark_repetitions={repetitions}", "--benchmark_report_aggregates_only=true"]
            subprocess.run(command, env=self.env(self.frames), stdout=subprocess.DEVNULL, check=True)
            with open(out, encoding="utf-8") as f:
                entries = json.load(f)["benchmarks"]
        if repetitions > 1:
            entries = [e for e in entries if e.get("aggregate_name") == "median"]
        found = {}
        for e in entries:
            e["name"] = plain_name(e.get("run_name", e["name"]))
            found[e["name"]] = e
        return found

    def listed(self, program, pattern):
        out = subprocess.run([self.program(program), "--benchmark_list_tests", f"--benchmark_filter={pattern}"],
                             env=self.env(self.frames), capture_output=True, text=True, check=True).stdout
        return [line.strip() for line in out.splitlines() if line.strip()]

    def count_later(self, program, name, min_time="0.05", hot=0):
        """Queues the instruction count of one benchmark (run alone under callgrind), and its
        `hot` hottest functions."""
        command = [self.program(program), f"--benchmark_filter=^{name}(/|$)", f"--benchmark_min_time={min_time}"]
        self.pending_counts.append(((program, name), command, hot))

    def run_counts(self):
        def one(item):
            key, command, hot = item
            try:
                return key, callgrind_counts.count(command, env=self.env(self.callgrind_frames), hot=hot)
            except (subprocess.SubprocessError, OSError) as error:
                print(f"perf: callgrind of {key[1]} failed: {error}", file=sys.stderr)
                return key, (None, [])

        # The longest runs first, so that the pool ends together.
        work = sorted(self.pending_counts, key=lambda item: item[0][0] != "bench_play")
        with concurrent.futures.ThreadPoolExecutor(max_workers=self.jobs) as pool:
            for key, (value, spots) in pool.map(one, work):
                self.counts[key] = value
                if spots:
                    self.hot_spots[key] = spots
        self.pending_counts = []


def plain_name(name):
    """A benchmark's name without the run settings Google Benchmark appends."""
    settings = ("iterations:", "manual_time", "real_time", "min_time:", "repeats:")
    return "/".join(part for part in name.split("/") if not part.startswith(settings))


def microseconds(entry):
    """An entry's real time in microseconds."""
    return entry["real_time"] * {"ns": 1e-3, "us": 1, "ms": 1e3, "s": 1e6}[entry["time_unit"]]


def scene_frames(suite):
    found = suite.benchmarks("bench_play", "BM_ScenePlay/", repetitions=1)
    names = list(found)
    rows = []
    for i, name in enumerate(names):
        c = found[name]
        rows.append({
            "scene": name.split("/", 1)[1],
            "median_us": c["median_us"], "p99_us": c["p99_us"], "max_us": c["max_us"], "wall_p99_us": c["wall_p99_us"],
            "meets": c["median_us"] < FRAME_GOAL_MEDIAN_US and c["p99_us"] < FRAME_GOAL_P99_US,
            "allocs_median": c["allocs_median"], "allocs_mean": c["allocs_mean"],
            "frames": int(c["frames"]), "leaves": int(c["leaves"]), "key": ("bench_play", name),
        })
        if not suite.quick or i < 3 or not rows[-1]["meets"]:
            suite.count_later("bench_play", name, hot=0 if rows[-1]["meets"] else 6)
    return rows


GROWTH = [
    # title, program, benchmark pattern, size label
    ("Pop-it board, one frame with ten fingers", "bench_pop", "BM_PopitBoardBubbles/", "bubbles"),
    ("Diamond press, a frame of pressing the heap", "bench_hit_toys", "BM_DiamondPressFramePressing/", "diamonds"),
    ("Diamond press, a frame with the heap settled", "bench_hit_toys", "BM_DiamondHeapFrameSettled/", "diamonds"),
    ("Soap bar through a whole dicing stage (16 cells)", "bench_slicing", "BM_DiceStage/", "triangles"),
    ("Painting: a counted frame of a finger's stroke", "bench_painting", "BM_CountedStrokeFrame/", "texels per side"),
    ("Painting: a full recount of the canvas", "bench_painting", "BM_FullRecount/", "texels per side"),
]


def growth(suite):
    series = []
    for title, program, pattern, unit in GROWTH:
        if not suite.has(program) or not suite.listed(program, pattern):
            series.append({"title": title, "unit": unit, "pattern": pattern, "missing": True})
            continue
        found = suite.benchmarks(program, pattern)
        points = []
        for name, entry in found.items():
            size = int(name.rsplit("/", 1)[1])
            suite.count_later(program, name)
            points.append({"size": size, "us": microseconds(entry), "key": (program, name)})
        points.sort(key=lambda p: p["size"])
        series.append({"title": title, "unit": unit, "points": points, "program": program})
    return series


def physics(suite):
    found = suite.benchmarks("bench_physics", "BM_PhysicsStep")
    rows = []
    for sleep, label in ((0, "every body awake"), (1, "bodies may sleep")):
        pair = found.get(f"BM_PhysicsStepEngineVersusRaw/{sleep}")
        if not pair:
            continue
        engine_key, raw_key = ("bench_physics", f"BM_PhysicsStepEngine/{sleep}"), ("bench_physics", f"BM_PhysicsStepRaw/{sleep}")
        suite.count_later(*engine_key)
        suite.count_later(*raw_key)
        rows.append({"case": label, "engine_us": pair["engine_us"], "raw_us": pair["raw_us"], "ratio": pair["ratio"],
                     "engine_key": engine_key, "raw_key": raw_key})
    return rows


def slicer_vs_peer(suite):
    ours = suite.benchmarks("bench_slicing", "BM_Slice(Layer|Slanted)BothHulls/")
    peer = suite.benchmarks("bench_slicing", "BM_CgalClip") if suite.listed("bench_slicing", "BM_CgalClip") else {}
    rows = []
    for name, entry in ours.items():
        cut, triangles = name[len("BM_Slice"):].split("BothHulls/")
        peer_name = f"BM_CgalClip{cut}BothHulls/{triangles}"
        counted = int(triangles) <= (2000 if suite.quick else 20000)  # the peer takes minutes beyond
        if counted:
            suite.count_later("bench_slicing", name)
            if peer_name in peer:
                suite.count_later("bench_slicing", peer_name, min_time="0.01")
        rows.append({"cut": cut.lower(), "triangles": int(triangles), "ours_us": microseconds(entry),
                     "peer_us": microseconds(peer[peer_name]) if peer_name in peer else None,
                     "ours_key": ("bench_slicing", name), "peer_key": ("bench_slicing", peer_name)})
    rows.sort(key=lambda r: (r["cut"], r["triangles"]))
    return rows, bool(peer)


def in_process_startup(suite):
    """bench_app's in-process start-up benchmarks (its whole-program ones are the table's)."""
    if not suite.has("bench_app"):
        return {}
    return suite.benchmarks("bench_app", "-WholeRun", repetitions=1)


def first_screenshots(suite):
    """bench_app's whole-program launches of every scene: scene -> medians of exec to the first
    screenshot in place, to exit, and the processor time (its counters, 15 launches each)."""
    if not suite.has("bench_app"):
        return {}
    found = suite.benchmarks("bench_app", "BM_StartupWholeRun/", repetitions=1)
    return {name.split("/", 1)[1]: {"written_ms": e.get("screenshotMedianMs"), "written_exit_ms": e.get("exitMedianMs"),
                                    "written_cpu_ms": e.get("cpuMedianMs")} for name, e in found.items()}


def steady_frames(suite):
    """bench_scene_frames: each scene's steady frame without input, undrawn and drawn, with its
    allocations; None when the build has no such program."""
    if not suite.has("bench_scene_frames"):
        return None
    return [{"name": name, "us": microseconds(e), "allocs": e.get("allocs")}
            for name, e in suite.benchmarks("bench_scene_frames", "BM_SteadyFrame/", repetitions=1).items()]


def per_scene_runs(suite, input_script):
    game = suite.program("calmbox")
    scenes = whole_program.scenes_of(game)
    runs = 3 if suite.quick else 5
    rows = []
    for scene in scenes:
        figures = whole_program.startup(game, scene, runs)
        rows.append(dict(figures, scene=scene))
    with concurrent.futures.ThreadPoolExecutor(max_workers=suite.jobs) as pool:
        memory = list(pool.map(lambda s: whole_program.peak_memory(game, s, suite.frames, input_script), scenes))
    for row, mib in zip(rows, memory):
        row["peak_mib"] = mib
    launches = first_screenshots(suite)
    for row in rows:
        row.update(launches.get(row["scene"], {}))
    counted = scenes if not suite.quick else scenes[:2]
    with concurrent.futures.ThreadPoolExecutor(max_workers=suite.jobs) as pool:
        frame_ir = list(pool.map(lambda s: startup_instructions(game, s, None), counted))
        screenshot_ir = list(pool.map(lambda s: startup_instructions(game, s, 1), counted))
    for row, first_frame, first_screenshot in zip(rows, frame_ir, screenshot_ir):
        row["startup_ir"] = first_frame
        row["screenshot_ir"] = first_screenshot
    return rows


# The software rasteriser draws on the calling thread alone, so that a count does not depend on
# how many worker threads it would start on this machine (two runs agree within 0.1%).
STARTUP_COUNT_ENV = {"LP_NUM_THREADS": "0"}


def startup_instructions(game, scene, screenshot_at):
    """Instructions of a whole run of the game to its first frame, or with `screenshot_at` to
    its first screenshot saved; None if the run fails."""
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", **STARTUP_COUNT_ENV)
    with tempfile.TemporaryDirectory() as folder:
        try:
            return callgrind_counts.count_whole(whole_program.game_command(game, scene, folder, 1, screenshot_at), env=env)
        except (subprocess.SubprocessError, OSError) as error:
            print(f"perf: callgrind of the start-up of {scene} failed: {error}", file=sys.stderr)
            return None


def machine(load_at_start):
    cpu = ""
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            cpu = next((line.split(":", 1)[1].strip() for line in f if line.startswith("model name")), "")
    except OSError:
        pass
    load = os.getloadavg()
    commit = subprocess.run(["git", "rev-parse", "--short", "HEAD"], capture_output=True, text=True).stdout.strip()
    return {"cpu": cpu, "cores": os.cpu_count(), "load": load, "load_at_start": load_at_start, "commit": commit, "python": platform.python_version(),
            "date": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--jobs", type=int, default=4, help="callgrind and memory runs side by side")
    args = parser.parse_args()
    started = time.time()
    load_at_start = os.getloadavg()
    suite = Suite(args.build, args.quick, args.jobs)
    facts = {"quick": args.quick, "frames": suite.frames, "callgrind_frames": suite.callgrind_frames}

    loads = facts.setdefault("loads", [])

    def step(title, work):
        print(f"perf: {title}", flush=True)
        loads.append(os.getloadavg()[0])
        return work()

    facts["scenes"] = step("every scene, a scripted minute of play", lambda: scene_frames(suite))
    facts["growth"] = step("growth curves", lambda: growth(suite))
    facts["physics"] = step("physics step against the libraries", lambda: physics(suite))
    facts["slicing"], facts["peer_built"] = step("slicer against the peer", lambda: slicer_vs_peer(suite))
    facts["startup_in_process"] = step("in-process start-up", lambda: in_process_startup(suite))
    facts["steady"] = step("steady frames and their allocations", lambda: steady_frames(suite))
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "minute.txt")
        subprocess.run([suite.program("bench_play"), "--write-input", script], env=suite.env(suite.frames), check=True)
        facts["programs"] = step("start-up and peak memory per scene", lambda: per_scene_runs(suite, script))
    step("instruction counts under callgrind", suite.run_counts)
    facts["counts"] = suite.counts
    facts["hot_spots"] = suite.hot_spots
    facts["seconds"] = time.time() - started
    facts["machine"] = machine(load_at_start)
    with open(args.out, "w", encoding="utf-8") as out:
        out.write(perf_report.render(facts))
    print(f"perf: wrote {args.out} in {facts['seconds'] / 60:.1f} min")


if __name__ == "__main__":
    main()
