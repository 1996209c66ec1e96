#!/usr/bin/env python3
"""Fails when a gameplay module's source reaches a header of a library the engine keeps to itself.

Reads the header dependencies the compiler recorded in a Ninja build folder (`ninja -t deps`),
so a header reached through any chain of includes counts, however it was spelled.

    scripts/check-layers.py BUILD_DIR MODULE...
"""
import re
import subprocess
import sys

# Include folders of the libraries that only engine and backend modules may see.
PRIVATE_LIBRARIES = {
    "SDL": re.compile(r"/SDL2?/"),
    "GL/epoxy": re.compile(r"/(epoxy|GL|GLES\d?)/"),
    "Box2D": re.compile(r"/box2d/"),
    "Bullet": re.compile(r"/bullet/|/(LinearMath|BulletCollision|BulletDynamics|BulletSoftBody)/|/bt[A-Z]\w*\.h$"),
}
OBJECT = re.compile(r"^CMakeFiles/(?:calmbox|test)_(\w+)\.dir/(\S+)\.o: #deps")


def dependencies(build_dir):
    """Yields (module, source, header) for every header an object of the build depends on."""
    listing = subprocess.run(["ninja", "-C", build_dir, "-t", "deps"], capture_output=True, text=True, check=True)
    module = source = None
    for line in listing.stdout.splitlines():
        if not line.startswith(" "):
            match = OBJECT.match(line)
            module, source = (match.group(1), match.group(2)) if match else (None, None)
        elif module and line.strip():
            yield module, source, line.strip()


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build_dir, gameplay = argv[1], set(argv[2:])
    checked, breaches = set(), []
    for module, source, header in dependencies(build_dir):
        if module not in gameplay:
            continue
        checked.add(source)
        for library, pattern in PRIVATE_LIBRARIES.items():
            if pattern.search(header):
                breaches.append(f"{source} (module {module}) reaches {library}: {header}")
    for breach in breaches:
        print(breach)
    if not checked:
        print(f"No recorded dependencies of the modules {' '.join(sorted(gameplay))} in {build_dir}: build it first")
        return 1
    print(f"{len(checked)} gameplay sources checked, {len(breaches)} reach a library the engine keeps private")
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
