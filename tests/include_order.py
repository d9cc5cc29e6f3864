#!/usr/bin/env python3
"""Fails on any #include "..." under src/ that points up the layer order, naming file and line.

Usage: include_order.py SRC_FOLDER
"""
import os
import re
import sys

# Bottom first. A folder may include its own files and those of the layers before it; folders
# of one layer are siblings and may not include each other. The kernels take the standard
# library only. "" is src/ itself (main.cpp).
LAYERS = [
    ["platform"],
    ["platform/headless", "platform/wx"],
    ["app"],
    ["analysis/kernel"],
    ["analysis/run"],
    ["messages"],
    ["ui"],
    ["res"],
    ["shell"],
    ["input"],
    ["search"],
    ["rundialogs"],
    ["results"],
    ["report"],
    ["exchange"],
    ["menu"],
    [""],
]
STANDARD_LIBRARY_ONLY = {"analysis/kernel"}

RANK = {folder: rank for rank, layer in enumerate(LAYERS) for folder in layer}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(rel):
    d = os.path.dirname(rel)
    if d not in RANK:
        raise SystemExit(f"src/{rel}: folder src/{d} has no place in the layer order")
    return d


def main(src):
    src = os.path.abspath(src)
    found = []
    checked = 0
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src)
            here = folder_of(rel)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    header = m.group(1)
                    # As the compiler looks: beside the file, then src/, then src/platform/.
                    target = next((c for c in (os.path.join(root, header), os.path.join(src, header),
                                               os.path.join(src, "platform", header))
                                   if os.path.isfile(c)), None)
                    if target is None:
                        continue
                    there = folder_of(os.path.relpath(os.path.normpath(target), src))
                    checked += 1
                    if there == here:
                        continue
                    up = RANK[there] >= RANK[here] or here in STANDARD_LIBRARY_ONLY
                    if up:
                        found.append(f"src/{rel}:{number}: includes {header} (src/{there or '.'}), "
                                     f"which is not below src/{here or '.'}")
    for f in found:
        print(f)
    print(f"{checked} includes checked, {len(found)} point up")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
