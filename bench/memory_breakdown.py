#!/usr/bin/env python3
"""Splits a process's resident memory by what its mappings hold.

Usage:
  memory_breakdown.py split SMAPS             one line of "category kB" per category
  memory_breakdown.py summary RESULT...       median, lowest and highest per variant
  memory_breakdown.py median VARIANT RESULT... the median resident kB of one variant

SMAPS is a copy of /proc/PID/smaps. A RESULT file holds lines "variant NAME", "rss KB",
"max KB", "threads N" and "CATEGORY KB" lines from "split", one file per run.

Anonymous memory cannot say who asked for it; it is split by the shape glibc and the
kernel give it: the main heap ([heap]), the heaps of glibc's other malloc arenas (aligned
to 64 MiB, one per thread that allocated while the others were busy), thread stacks (8 MiB
mappings behind a guard page), executable anonymous memory (code generated at run time:
the JavaScript engine's and llvmpipe's), and the rest (large allocations that malloc maps
on their own, the JavaScript engine's heap, pixel buffers).
"""
import re
import statistics
import sys

GL = re.compile(r"(libLLVM|_dri\.so|libgallium|libGL|libglapi|libEGL|libdrm|libgbm|libvulkan)")
FONT = re.compile(r"(\.ttf|\.otf|\.ttc|\.pfb|\.pcf(\.gz)?|fontconfig/.*cache)", re.I)
ARENA_ALIGN = 64 * 1024 * 1024
ORDER = ["heap", "arenas", "anon-other", "anon-exec", "stacks", "shm", "gl-libs", "qt-libs",
         "other-libs", "program", "fonts", "other-files"]


def mappings(path):
    current = None
    with open(path) as f:
        for line in f:
            head = re.match(r"^([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \d+\s*(.*)$", line)
            if head:
                if current:
                    yield current
                current = {"start": int(head.group(1), 16), "end": int(head.group(2), 16),
                           "perms": head.group(3), "path": head.group(4).strip(), "rss": 0}
            elif current and line.startswith("Rss:"):
                current["rss"] = int(line.split()[1])
    if current:
        yield current


def category(m, program):
    path, perms = m["path"], m["perms"]
    size_kb = (m["end"] - m["start"]) // 1024
    if path == "[heap]":
        return "heap"
    if path == "[stack]":
        return "stacks"
    if path.startswith("/SYSV") or path.startswith("/dev/shm") or path.startswith("/memfd:"):
        return "shm"
    if path.startswith("["):
        return "other-files" if path in ("[vdso]", "[vvar]", "[vsyscall]") else "anon-other"
    if not path:
        if "x" in perms:
            return "anon-exec"
        if m["start"] % ARENA_ALIGN == 0 and "rw" in perms:
            return "arenas"
        if "rw" in perms and 8180 <= size_kb <= 8192:
            return "stacks"
        return "anon-other"
    if path == program or path.endswith("/varnelvpn"):
        return "program"
    if GL.search(path):
        return "gl-libs"
    if FONT.search(path):
        return "fonts"
    if "libQt5" in path:
        return "qt-libs"
    if ".so" in path:
        return "other-libs"
    return "other-files"


def split(path, program=""):
    totals = {name: 0 for name in ORDER}
    for m in mappings(path):
        totals[category(m, program)] += m["rss"]
    return totals


def read_runs(files):
    runs = {}
    for name in files:
        values = {}
        variant = "default"
        with open(name) as f:
            for line in f:
                key, _, value = line.strip().partition(" ")
                if key == "variant":
                    variant = value
                elif value:
                    values[key] = int(value)
        runs.setdefault(variant, []).append(values)
    return runs


def summary(files):
    runs = read_runs(files)
    for variant, items in runs.items():
        rss = [v["rss"] for v in items]
        print("memory: %-12s %d runs: median %.1f MB (lowest %.1f, highest %.1f, highest "
              "during idle %.1f), threads %d" % (
                  variant, len(rss), statistics.median(rss) / 1024, min(rss) / 1024,
                  max(rss) / 1024, max(v["max"] for v in items) / 1024,
                  statistics.median(v.get("threads", 0) for v in items)))
        if all("trimmed" in v for v in items):
            print("memory: %-12s median after malloc_trim(0): %.1f MB" % (
                variant, statistics.median(v["trimmed"] for v in items) / 1024))
        parts = []
        for name in ORDER:
            med = statistics.median(v.get(name, 0) for v in items)
            parts.append("%s %.1f" % (name, med / 1024))
        print("memory: %-12s median MB by kind: %s" % (variant, ", ".join(parts)))


if __name__ == "__main__":
    if sys.argv[1] == "split":
        for key, value in split(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else "").items():
            print(key, value)
    elif sys.argv[1] == "median":
        print(int(statistics.median(v["rss"] for v in read_runs(sys.argv[3:])[sys.argv[2]])))
    else:
        summary(sys.argv[2:])
