#!/usr/bin/env python3
"""Plays Calmbox headless from a first launch to the pop-it board and back, as a player would.

Each step replays the whole run from frame 1 (the program is deterministic for a given seed
and frame time), reads the scene dump of the last frame to find where the next thing to touch
is on screen, and adds the touch to the input script. At the end the full script is played
once more, with screenshots of the full board, the board half popped and the refilled board,
and the run is checked against its log.

    scripts/popit-walkthrough.py --game build/debug/calmbox --out docs/walkthrough
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

SEED = 7


class Run:
    def __init__(self, game, workdir):
        self.game = game
        self.workdir = workdir
        self.script = []   # input script lines
        self.frame = 0     # last frame the script has reached
        self.marks = {}    # name -> frame, for screenshots

    def play(self, frames, dumps=(), shots=(), log=None):
        """Runs the game from a first launch for `frames` frames; returns the process."""
        prefs = os.path.join(self.workdir, "prefs.json")
        if os.path.exists(prefs):
            os.remove(prefs)
        script = os.path.join(self.workdir, "input.txt")
        with open(script, "w") as f:
            f.write("\n".join(self.script) + "\n")
        cmd = [self.game, "--headless", "--seed", str(SEED), "--frames", str(frames), "--input", script,
               "--prefs", prefs]
        for frame, path in dumps:
            cmd += ["--dump", f"{frame}:{path}"]
        for frame, path in shots:
            cmd += ["--screenshot", f"{frame}:{path}"]
        if log:
            cmd += ["--log", log]
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen")
        done = subprocess.run(cmd, capture_output=True, text=True, env=env)
        if done.returncode != 0:
            sys.exit(f"walkthrough: the game failed at frame {frames}:\n{done.stderr}")
        return done

    def dump(self, frames):
        path = os.path.join(self.workdir, "dump.json")
        self.play(frames, dumps=[(frames, path)])
        with open(path) as f:
            return json.load(f)

    def wait_for(self, what, predicate, limit=1800, step=20):
        """Extends the run until predicate(dump) holds; returns that dump."""
        frames = self.frame
        while frames < self.frame + limit:
            frames += step
            state = self.dump(frames)
            found = predicate(state)
            if found:
                self.frame = frames
                return found
        sys.exit(f"walkthrough: gave up waiting for {what} after frame {frames}")

    def wait_seconds(self, seconds):
        self.frame += round(seconds * 60)

    def tap_at(self, x, y):
        self.script += [f"{self.frame + 1} down {x:.0f} {y:.0f}", f"{self.frame + 2} up {x:.0f} {y:.0f}"]
        self.frame += 2

    def tap(self, path_end):
        def visible(state):
            for o in state["objects"]:
                if o["activeInHierarchy"] and o["path"].endswith(path_end) and o["screenPosition"]:
                    return o["screenPosition"]
            return None

        x, y = self.wait_for(f'"{path_end}"', visible)[:2]
        self.tap_at(x, y)

    def wait_scene(self, name):
        self.wait_for(f'scene "{name}"', lambda s: s["scene"]["name"] == name or None)


def bubbles(state):
    """Screen points of the active bubbles of the pop-it board."""
    return [o["screenPosition"][:2] for o in state["objects"]
            if o["tag"] == "obj" and o["activeInHierarchy"] and o["screenPosition"]]


def pop_every_bubble(run):
    points = bubbles(run.dump(run.frame))
    if not 20 <= len(points) <= 40:
        sys.exit(f"walkthrough: the board has {len(points)} bubbles")
    # Two fingers take turns, each bubble touched for one frame.
    for i, (x, y) in enumerate(points):
        finger = 1 + i % 2
        run.script += [f"{run.frame + 1} touch {finger} {x:.0f} {y:.0f}", f"{run.frame + 2} lift {finger}"]
        run.frame += 2
        if i == len(points) // 2:
            run.marks["half"] = run.frame + 1
    return len(points)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--out", required=True, help="folder for the screenshots and the log")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    with tempfile.TemporaryDirectory() as workdir:
        run = Run(os.path.abspath(args.game), workdir)
        run.tap("Close Button")            # the privacy notice
        run.tap("Accept Button")           # privacy and age
        run.tap("Agree Button")            # the age-consent dialog
        run.wait_scene("mainScreen")       # after the start-up loading bar
        run.wait_seconds(3.5)              # the interstitial's countdown
        run.tap_at(270, 450)               # closes it
        run.tap("Toy box Tile/Card")
        run.wait_scene("Main")
        run.tap("Start Screen/Play Button")
        run.tap("Pop it Button/Card")
        run.tap("Pop it Panel/Play Button")
        run.wait_scene("Popit")
        run.wait_seconds(0.5)
        run.marks["full"] = run.frame
        count = pop_every_bubble(run)
        run.wait_seconds(2.0)              # the refill: half a second, then the bursts
        run.marks["refilled"] = run.frame
        run.tap("Home Canvas/Home Button")
        run.wait_scene("Main")

        log = os.path.join(args.out, "walkthrough.log")
        shots = [(frame, os.path.join(args.out, f"popit-{name}.png")) for name, frame in run.marks.items()]
        run.play(run.frame, shots=shots, log=log)
        with open(os.path.join(args.out, "walkthrough-input.txt"), "w") as f:
            f.write("\n".join(run.script) + "\n")
        lines = open(log).read().splitlines()
        for expected in ("Reset Blends", "Reset", "this is interstitial add"):
            if expected not in lines:
                sys.exit(f'walkthrough: the log lacks "{expected}"')
        print(f"walkthrough: {count} bubbles popped and refilled in {run.frame} frames; "
              f"screenshots in {args.out}")


if __name__ == "__main__":
    main()
