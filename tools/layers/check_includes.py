#!/usr/bin/env python3
"""Checks that every include of the game's folders follows their order.

Reads the order from order.txt (see there), every #include of the .cpp and .h
files of the folders it names, and prints one line per include against it:

    core/Foo.cpp:12: "progression/Bar.h": core is below progression

The allowlist names includes known to break the order (one "file -> header" a
line) that are accepted until their branch removes them. A line there that no
longer matches a breaking include fails too, so the list only ever shrinks.

Exit status: 0 when nothing breaks the order, 1 when something does or the
allowlist is stale, 2 when the order or the allowlist cannot be read.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_ENDINGS = (".cpp", ".h", ".hpp", ".inl")


class TableError(Exception):
    """The order or the allowlist is malformed."""


class Order:
    """The folders' levels (features share one) and where SDL may be included."""

    def __init__(self, levels, sdl_folder):
        self.levels = levels  # folder -> level, 0 at the bottom
        self.sdl_folder = sdl_folder
        counts = {}
        for level in levels.values():
            counts[level] = counts.get(level, 0) + 1
        self.shared_levels = {level for level, count in counts.items() if count > 1}

    @property
    def bottom(self):
        return min(self.levels, key=self.levels.get)

    def folder_of(self, path):
        top = path.split("/", 1)[0]
        return top if top in self.levels else None


def read_order(path):
    levels = {}
    sdl_folder = None
    with open(path, encoding="utf-8") as table:
        for number, raw in enumerate(table, start=1):
            line = raw.split("#", 1)[0].split()
            if not line:
                continue
            kind, names = line[0], line[1:]
            if kind == "layer" and names:
                level = len(set(levels.values()))
                for name in names:
                    if name in levels:
                        raise TableError(f"{path}:{number}: {name} stands on two layers")
                    levels[name] = level
            elif kind == "sdl" and len(names) == 1 and sdl_folder is None:
                sdl_folder = names[0].rstrip("/") + "/"
            else:
                raise TableError(f"{path}:{number}: expected 'layer FOLDER...' or one 'sdl FOLDER'")
    if not levels:
        raise TableError(f"{path}: names no layer")
    if sdl_folder is None:
        raise TableError(f"{path}: names no 'sdl' folder")
    return Order(levels, sdl_folder)


def read_allowlist(path):
    """Returns [(line number, file, header)]."""
    entries = []
    with open(path, encoding="utf-8") as table:
        for number, raw in enumerate(table, start=1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            parts = [part.strip() for part in line.split("->")]
            if len(parts) != 2 or not all(parts):
                raise TableError(f"{path}:{number}: expected 'file -> header'")
            entries.append((number, parts[0], parts[1]))
    return entries


def broken_rule(order, source, quoted, header):
    """Why `source` may not include `header`, or None when it may."""
    if not quoted:
        name = header.rsplit("/", 1)[-1]
        if name.startswith("SDL") and not source.startswith(order.sdl_folder):
            return f"only {order.sdl_folder} includes SDL"
        return None
    mine = order.folder_of(source)
    theirs = order.folder_of(header)
    if theirs is None:
        top = header.split("/", 1)[0]
        if "/" in header and os.path.isdir(top):
            return f"the game never includes {top}/"
        return None
    if theirs == mine:
        return None
    if mine == order.bottom:
        return f"{mine} includes no game header"
    mine_level, their_level = order.levels[mine], order.levels[theirs]
    if their_level > mine_level:
        return f"{mine} is below {theirs} in the order"
    if their_level == mine_level:
        return (f"the feature {mine} includes the feature {theirs}; features meet only "
                "through core/faces/ and core/events/")
    return None


def sources(order):
    for folder in sorted(order.levels):
        for directory, subdirectories, files in os.walk(folder):
            subdirectories.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    yield os.path.join(directory, name).replace(os.sep, "/")


def find_breaks(order):
    """Returns [(file, line number, header, rule)] for every include against the order."""
    breaks = []
    for path in sources(order):
        with open(path, encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                quoted, header = match.group(1) == '"', match.group(2)
                rule = broken_rule(order, path, quoted, header)
                if rule:
                    breaks.append((path, number, header, rule))
    return breaks


def check(root, order_path, allowlist_path, out):
    """Prints what breaks the order; returns the exit status."""
    order = read_order(order_path)
    allowed = read_allowlist(allowlist_path)
    previous = os.getcwd()
    os.chdir(root)
    try:
        breaks = find_breaks(order)
    finally:
        os.chdir(previous)

    allowed_pairs = {(file, header) for _, file, header in allowed}
    failures = 0
    for path, number, header, rule in breaks:
        if (path, header) not in allowed_pairs:
            print(f'{path}:{number}: "{header}": {rule}', file=out)
            failures += 1

    breaking_pairs = {(path, header) for path, _, header, _ in breaks}
    seen = set()
    for number, file, header in allowed:
        if (file, header) in seen:
            print(f"{allowlist_path}:{number}: {file} -> {header} is listed twice", file=out)
            failures += 1
        elif (file, header) not in breaking_pairs:
            print(f"{allowlist_path}:{number}: {file} -> {header} no longer breaks the order; "
                  "remove the line", file=out)
            failures += 1
        seen.add((file, header))

    accepted = len(breaking_pairs & allowed_pairs)
    print(f"includes: {failures} problem(s), {accepted} allowlisted include(s) still to remove",
          file=out)
    return 1 if failures else 0


def prune_allowlist(root, order_path, allowlist_path):
    """Drops the allowlist lines that no longer break the order; never adds one."""
    order = read_order(order_path)
    read_allowlist(allowlist_path)  # refuses a malformed list before rewriting it
    previous = os.getcwd()
    os.chdir(root)
    try:
        breaking = {(path, header) for path, _, header, _ in find_breaks(order)}
    finally:
        os.chdir(previous)
    kept, dropped, seen = [], 0, set()
    with open(allowlist_path, encoding="utf-8") as table:
        for raw in table:
            line = raw.split("#", 1)[0].strip()
            if line:
                pair = tuple(part.strip() for part in line.split("->"))
                if pair not in breaking or pair in seen:
                    dropped += 1
                    continue
                seen.add(pair)
            kept.append(raw)
    with open(allowlist_path, "w", encoding="utf-8") as table:
        table.writelines(kept)
    print(f"includes: {dropped} line(s) dropped, {len(seen)} left")
    return 0


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n", 1)[0])
    parser.add_argument("--root", default=os.path.join(here, "..", ".."),
                        help="the repository (default: two folders up)")
    parser.add_argument("--order", default=os.path.join(here, "order.txt"))
    parser.add_argument("--allowlist", default=os.path.join(here, "allowlist.txt"))
    parser.add_argument("--write-allowlist", action="store_true",
                        help="print today's breaking includes in the allowlist's form")
    parser.add_argument("--prune-allowlist", action="store_true",
                        help="drop the allowlist lines that no longer break the order")
    arguments = parser.parse_args(argv)
    try:
        if arguments.write_allowlist:
            order = read_order(arguments.order)
            os.chdir(arguments.root)
            for line in sorted({f"{path} -> {header}" for path, _, header, _ in find_breaks(order)}):
                print(line)
            return 0
        if arguments.prune_allowlist:
            return prune_allowlist(arguments.root, arguments.order, arguments.allowlist)
        return check(arguments.root, arguments.order, arguments.allowlist, sys.stdout)
    except (TableError, OSError) as error:
        print(f"includes: {error}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
