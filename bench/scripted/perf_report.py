"""Renders the performance suite's figures (bench/scripted/perf_suite.py) as docs/performance.md."""
import math

PHYSICS_GOAL_RATIO = 1.15
SLICER_GOAL_SPEEDUP = 150
STARTUP_GOAL_MS = 150
# A 1-minute load average above this on the machine's cores makes wall-clock figures unreliable.
LOADED = 8


def num(value, digits=0):
    if value is None:
        return "–"
    return f"{value:,.{digits}f}"


def instructions(value):
    if value is None:
        return "–"
    if value >= 1e9:
        return f"{value / 1e9:.2f} G"
    if value >= 1e6:
        return f"{value / 1e6:.2f} M"
    if value >= 1e3:
        return f"{value / 1e3:.1f} k"
    return f"{value:.0f}"


def yes_no(ok):
    return "yes" if ok else "**no**"


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "|".join("---" if i == 0 else "---:" for i in range(len(header))) + "|"]
    lines += ["| " + " | ".join(str(c) for c in row) + " |" for row in rows]
    return "\n".join(lines) + "\n"


def slope(points):
    """Least-squares slope of log(cost) over log(size): 1 is linear, 0 flat, 2 quadratic."""
    pts = [(math.log(n), math.log(c)) for n, c in points if c and c > 0]
    if len(pts) < 2:
        return None
    mx = sum(x for x, _ in pts) / len(pts)
    my = sum(y for _, y in pts) / len(pts)
    den = sum((x - mx) ** 2 for x, _ in pts)
    return sum((x - mx) * (y - my) for x, y in pts) / den if den else None


def loaded(facts):
    return max(facts.get("loads") or [facts["machine"]["load"][0]]) > LOADED


def load_note(facts):
    m = facts["machine"]
    loads = facts.get("loads") or [m["load"][0]]
    seen = (f"1-minute load average {min(loads):.1f}–{max(loads):.1f} over the run (at the start of each part; "
            f"{m['load_at_start'][0]:.1f} at the start, {m['load'][0]:.1f} at the end)")
    if not loaded(facts):
        return f"- The machine was quiet: {seen}.\n"
    return (f"- **The machine was loaded**: {seen} on {m['cores']} cores, shared with other work. Wall-clock\n"
            "  figures and ratios of two times are inflated and noisy at this load; the instruction counts\n"
            "  beside them are not, and they carry the verdicts where a goal can be read from them (see each part).\n")


def intro(facts):
    m = facts["machine"]
    quick = "\n**A quick run** (`--quick`): short play and few samples; do not quote these figures.\n" if facts["quick"] else ""
    return f"""# Performance

Written by `scripts/perf.sh` (Release build in `build/perf`, then `bench/scripted/perf_suite.py`);
run it again to refresh this page. The run took {facts['seconds'] / 60:.0f} minutes.
{quick}
- Commit {m['commit']}, {m['date']}; {m['cpu']}, {m['cores']} cores.
{load_note(facts)}- Times are wall clock (scene frames: processor time of the thread) and grow with the
  machine's load; ratios of two times taken together hover around a goal under heavy load.
  Beside each figure stands its
  instruction count under callgrind (the measured work alone, `bench/Measured.h`), which does
  not: compare those between runs to see a regression.
- A frame here is the engine and the game logic of one frame, physics included, drawing
  excluded (no GL context is attached to the benchmark's world).
"""


def scenes(facts):
    rows = facts["scenes"]
    counts = facts["counts"]
    met = [r for r in rows if r["meets"]]
    missed = [r for r in rows if not r["meets"]]
    body = table(
        ["scene", "median µs", "p99 µs", "slowest µs", "goal met", "wall p99 µs", "allocs / frame (median)",
         "allocs / frame (mean)", "instructions / frame", "left the scene"],
        [[r["scene"], num(r["median_us"], 1), num(r["p99_us"], 1), num(r["max_us"]), yes_no(r["meets"]),
          num(r["wall_p99_us"], 1),
          num(r["allocs_median"]), num(r["allocs_mean"], 1), instructions(counts.get(r["key"])), r["leaves"]]
         for r in rows])
    counted = ("the same play" if facts["callgrind_frames"] == facts["frames"]
               else f"the first {facts['callgrind_frames']:,} frames of it")
    without = [r["scene"] for r in rows if r["allocs_median"] == 0]
    verdict = f"**{len(met)} of {len(rows)} scenes meet the goal.**"
    if missed:
        verdict += " Not met: " + ", ".join(
            f"{r['scene']} ({num(r['median_us'], 1)} µs median, {num(r['p99_us'], 1)} µs p99)" for r in missed) + "."
    if loaded(facts):
        verdict += (" The machine was loaded: processor time leaves out the waits but not the caches and cores"
                    " shared with other work, so these times stand above a quiet machine's; the instructions per"
                    " frame are the load-proof figure to compare between runs.")
    return f"""
## Every scene through a scripted minute of play

`bench_play` plays {facts['frames']:,} frames of every scene of the build with ten fingers
(`bench/play/TenFingerScript.h`: each presses, circles and lifts every 1.6 s at a fresh place,
staggered; finger 0 is also the primary pointer). Goal: under 0.2 ms median and 0.5 ms at the
99th percentile. Frame times are the processor time of the frame's thread, which the
scheduler's preemption on a busy machine does not inflate; the wall-clock 99th percentile
stands beside them (on a loaded machine it shows the 4 ms scheduler tick rather than the game).
Instruction counts are the mean frame of {counted}.
"Left the scene" counts the frames in which a finger found a way out (a menu's button, the
toy box's tiles); those frames are left out and the scene is opened again.

{verdict}

{body}
Allocations are operator new calls per frame; a steady frame of a toy being played should make
none. Scenes whose median frame makes none: {', '.join(without) or 'none yet'}.
{hot_spots(facts, missed)}"""


def hot_spots(facts, missed):
    """Where the instructions of the scenes that miss the goal go, from their callgrind runs."""
    parts = []
    for r in missed:
        spots = facts["hot_spots"].get(r["key"])
        if spots:
            parts.append(f"- {r['scene']}: " + "; ".join(f"`{name}` {percent:.0f}%" for percent, name in spots))
    if not parts:
        return ""
    return ("\nWhere the frames that miss the goal go (share of the frame's instructions spent in each "
            "function and what it calls, from callgrind):\n\n" + "\n".join(parts) + "\n")


def growth(facts):
    counts = facts["counts"]
    parts = ["\n## Growth\n\nCost against size, and the slope of log cost over log size (1 = linear).\n"]
    for series in facts["growth"]:
        if series.get("missing"):
            parts.append(f"\n### {series['title']}\n\n**Missing**: this build has no benchmark "
                         f"`{series['pattern']}<{series['unit']}>`, so there is no curve.\n")
            continue
        points = series["points"]
        time_slope = slope([(p["size"], p["us"]) for p in points])
        count_slope = slope([(p["size"], counts.get(p["key"])) for p in points])
        parts.append(f"\n### {series['title']}\n\n" + table(
            [series["unit"], "µs", "instructions"],
            [[num(p["size"]), num(p["us"], 1), instructions(counts.get(p["key"]))] for p in points]) +
            f"\nSlope: {num(time_slope, 2)} in time, {num(count_slope, 2)} in instructions.\n")
    return "".join(parts)


def physics(facts):
    counts = facts["counts"]
    rows = []
    for r in facts["physics"]:
        e, raw = counts.get(r["engine_key"]), counts.get(r["raw_key"])
        ratio = e / raw if e and raw else None
        rows.append([r["case"], num(r["engine_us"], 1), num(r["raw_us"], 1), num(r["ratio"], 2),
                     yes_no(r["ratio"] <= PHYSICS_GOAL_RATIO), instructions(e), instructions(raw), num(ratio, 2),
                     yes_no(ratio <= PHYSICS_GOAL_RATIO) if ratio else "–"])
    verdict = ("At this load the two times taken in turn still share the machine unevenly, so the verdict rests on "
               "the instruction ratio." if loaded(facts) else "")
    return f"""
## The engine's physics step against Bullet and Box2D

200 dynamic 3D boxes and 200 dynamic 2D boxes on their floors (`bench_physics`), stepped
through the engine and, built the same way, through the libraries directly, in turn within
one benchmark (medians of 3,000 steps each). Goal: the engine within 1.15x of the libraries.
The instruction counts are the mean step of the same 500 steps after the same settling, each
side run alone (bodies fall asleep as a run goes on, so both must count the same stretch).
{verdict}

{table(["case", "engine µs", "libraries µs", "ratio", "goal met (time)", "engine instructions", "libraries instructions", "instruction ratio", "goal met (instructions)"], rows)}"""


def slicing(facts):
    counts = facts["counts"]
    rows = []
    for r in facts["slicing"]:
        speedup = r["peer_us"] / r["ours_us"] if r["peer_us"] else None
        ours_ir, peer_ir = counts.get(r["ours_key"]), counts.get(r["peer_key"])
        ir_ratio = peer_ir / ours_ir if ours_ir and peer_ir else None
        rows.append([r["cut"], num(r["triangles"]), num(r["ours_us"], 1), num(r["peer_us"]), num(speedup, 0),
                     yes_no(speedup >= SLICER_GOAL_SPEEDUP) if speedup else "–", instructions(ours_ir),
                     instructions(peer_ir), num(ir_ratio, 0)])
    note = "" if facts["peer_built"] else (
        "\n**The peer was not built** (`-DCALMBOX_BENCH_CGAL=ON` needs `libcgal-dev`), so there is no comparison.\n")
    return f"""
## The slicer against CGAL's clip

Both hulls of a soap bar cut by a plane (`bench_slicing`): our slicer against CGAL's Polygon
Mesh Processing `clip` with `clip_volume` on the exact-constructions kernel, run twice (the
plane and its opposite) on copies of the bar. Goal: at least 150x. Instructions are counted up
to 20,000 triangles (the peer takes minutes under callgrind beyond); ours are steady cuts (the
slicer's buffers grown by a cut before, as in the game). The goal is a speed, read from the
times: the peer's exact arithmetic and allocations run far fewer instructions per microsecond
than our slicer, so its instruction ratio stays well below the speed-up; it is the figure to
compare between runs, whatever the load.
{note}
{table(["cut", "triangles", "ours µs", "CGAL µs", "speed-up", "goal met", "ours instructions", "CGAL instructions", "instruction ratio"], rows)}"""


def per_unit_ms(entry):
    return entry["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[entry["time_unit"]]


def programs(facts):
    rows = facts["programs"]
    written = [r for r in rows if r.get("written_ms") is not None]
    met = [r for r in written if r["written_ms"] < STARTUP_GOAL_MS]
    body = table(
        ["scene", "first screenshot written ms (wall, median of 15)", "goal met", "(cpu)", "first frame, exec to exit ms (wall)",
         "(cpu)", "first screenshot, exec to exit ms (wall)", "(cpu)", "instructions to first frame",
         "instructions to first screenshot", "peak memory MiB"],
        [[r["scene"], num(r.get("written_ms")), yes_no(r["written_ms"] < STARTUP_GOAL_MS) if r in written else "–",
          num(r.get("written_cpu_ms")), num(r["frame_wall_ms"]), num(r["frame_cpu_ms"]), num(r["screenshot_wall_ms"]),
          num(r["screenshot_cpu_ms"]), instructions(r.get("startup_ir")), instructions(r.get("screenshot_ir")),
          num(r["peak_mib"], 1)] for r in rows])
    verdict = f"**{len(met)} of {len(written)} scenes meet the goal.**\n\n" if written else ""
    in_process = facts["startup_in_process"]
    extra = ""
    if in_process:
        extra = ("\nIn process (`bench_app`: the world, the GL context and the first scene's first frame drawn and read "
                 "back, then saved as PNG; mean of 15, and the medians of its counters):\n\n" + table(
                     ["benchmark", "ms (mean)", "first frame ms (median)", "saved ms (median)"],
                     [[name, num(per_unit_ms(e), 1), num(e.get("firstFrameMedianMs"), 1), num(e.get("savedMedianMs"), 1)]
                      for name, e in in_process.items()]))
    return f"""
## Start-up and peak memory per scene

Goal: every scene's first screenshot under {STARTUP_GOAL_MS} ms headless, median of 15, on a quiet
machine. `bench_app`'s `BM_StartupWholeRun/<scene>` launches `calmbox --headless --frames 1
--scene S --screenshot 1:…` 15 times and times exec to the PNG being in place (the writer
renames it into place whole) and the processor time of each launch; the medians are its
counters. The wall-clock figures follow the machine's load (see the top of the page): a loaded
machine's medians say little about the goal, the processor time less so.

The columns after: the game from exec to exit, without a screenshot (first frame) and with one
(first screenshot), medians of several runs; wall clock and the processor time the process used.
Instructions to first frame and to first screenshot are those whole runs under callgrind, every
thread counted, with the software rasteriser drawing on the calling thread alone
(`LP_NUM_THREADS=0`, so the count does not depend on the machine's cores). Peak memory is the
resident peak of the scripted minute played by the game (`--input`, the same ten fingers) with
its first frame drawn and saved, so the GL context and the scene's textures count.

{verdict}{body}{extra}"""


def steady(facts):
    rows = facts["steady"]
    if rows is None:
        return """
## Allocations per steady frame

This build has no `bench_scene_frames` (every scene's steady frame without input); the
allocations per frame of the play above stand in for it.
"""
    return f"""
## Allocations per steady frame

`bench_scene_frames`: every scene opened and left alone until its intro is over, then frames
without input measured, undrawn and drawn offscreen, and (undrawn) frames with a finger held
and dragged in a small circle (`held`) and with a tap every eight frames (`taps`); operator
new calls per frame.

{table(["benchmark", "µs per frame", "allocs / frame"], [[r["name"], num(r["us"], 1), num(r["allocs"], 1)] for r in rows])}"""


def render(facts):
    return (intro(facts) + scenes(facts) + steady(facts) + growth(facts) + physics(facts) + slicing(facts) +
            programs(facts))
