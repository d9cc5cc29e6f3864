#!/usr/bin/env python3
"""Fails on any symbol that a layer's library needs and only a layer above it defines.

Usage: link_order.py KERNEL_LIBRARY LIBRARY... (the layers' static libraries, bottom first)

A layer links only the layers below it, so each undefined symbol of a layer must be defined in
that layer or below, or outside the program (the standard and system libraries). The kernel
library takes the standard library alone: none of its symbols may come from another layer.
"""
import os
import subprocess
import sys

DEFINED = set("TDBRVWGSui")


def symbols(library, undefined):
    args = ["nm", "-P", "-g", "-u" if undefined else "--defined-only", library]
    out = subprocess.run(args, capture_output=True, text=True, check=True).stdout
    found = {}
    member = ""
    for line in out.splitlines():
        if line.endswith(":"):
            member = line[line.find("[") + 1:line.rfind("]")] if "[" in line else line[:-1]
            continue
        parts = line.split()
        if len(parts) < 2:
            continue
        name, kind = parts[0], parts[1]
        if undefined and kind in ("U", "w", "v"):
            found.setdefault(name, member)
        elif not undefined and kind in DEFINED:
            found.setdefault(name, member)
    return found


def demangle(names):
    out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True).stdout
    return out.splitlines()


def main(kernel, libraries):
    names = [os.path.basename(l) for l in libraries]
    defined = [symbols(l, False) for l in libraries]
    problems = []
    for rank, library in enumerate(libraries):
        for symbol, member in sorted(symbols(library, True).items()):
            owners = [r for r in range(len(libraries)) if symbol in defined[r]]
            if not owners or rank in owners:
                continue
            if library == kernel or min(owners) > rank:
                problems.append((names[rank], member, symbol, names[min(owners)]))
    if problems:
        shown = demangle([p[2] for p in problems])
        for (lib, member, _, owner), name in zip(problems, shown):
            print(f"{lib}({member}) needs {name}, defined in {owner}, which is not below it")
    print(f"{len(libraries)} libraries checked, {len(problems)} symbols from above")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
