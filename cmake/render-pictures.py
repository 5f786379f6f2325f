#!/usr/bin/env python3
"""Builds the picture and font resources of the program into a folder of the build tree.

  --list    (configure time) writes the resource collection file (--qrc) and prints
            every file the render step makes, one a line, for the build's dependencies.
  --render  (build time) makes those files: the SVG flags of flag-icons, the interface
            icons of the Tabler set and our own brand pictures become PNG through
            rsvg-convert (1x and @2x), the interface font and the licences are copied.

Inputs: the unpacked npm tarballs (--npm-root holds flag-icons/ and tabler-icons/), our
own pictures and lists under resources/ (--source-root), the static Inter fonts
(--fonts-dir) and the edition's application name (--app-name) for the logos.
"""
import argparse
import concurrent.futures
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import zlib
from xml.sax.saxutils import escape

FLAG_SIZE = (32, 24)  # flag-icons' 4x3 set, drawn at 1x
FONT_FILES = ["Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf"]

# Colours filled into our own pictures ({{token}}) and into the icons (currentColor).
MODES = {
    "lightmode": {"ink": "#081c37", "paper": "#ffffff", "paper2": "#e9f1f8", "glow": "#2d7cbb"},
    "darkmode": {"ink": "#ffffff", "paper": "#133054", "paper2": "#0b1f3a", "glow": "#5ebee1"},
}
# The pictures without a mode folder look like the dark mode, the default of a fresh start.
NEUTRAL_MODE = "darkmode"


class Job:
    """One file of the output: rendered from an SVG, or copied, or written directly."""

    def __init__(self, out, svg=None, size=None, colours=None, copy=None, data=None, same_as=None):
        self.group = None
        self.out = out
        self.same_as = same_as
        self.svg = svg
        self.size = size
        self.colours = colours or {}
        self.copy = copy
        self.data = data


def read_list(path):
    rows = []
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            rows.append(line.split())
    return rows


def svg_size(path):
    head = path.read_text(encoding="utf-8")[:400]
    width = re.search(r'\bwidth="(\d+)"', head)
    height = re.search(r'\bheight="(\d+)"', head)
    if not width or not height:
        sys.exit(f"render-pictures: {path} has no width and height in pixels")
    return int(width.group(1)), int(height.group(1))


def transparent_png(width, height):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    raw = b"".join(b"\x00" + b"\x00\x00\x00\x00" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def twins(out, svg, size, colours):
    """The 1x picture and its @2x twin."""
    stem = out[:-len(".png")]
    return [Job(out, svg, size, colours),
            Job(stem + "@2x.png", svg, (size[0] * 2, size[1] * 2), colours)]


def in_every_mode(name, svg, size):
    """n/lightmode/NAME.png, n/darkmode/NAME.png and the neutral n/NAME.png (a copy)."""
    jobs = []
    for mode, colours in MODES.items():
        jobs += twins(f"resources/icons/n/{mode}/{name}.png", svg, size, colours)
    neutral = [job for job in jobs if f"/{NEUTRAL_MODE}/" in job.out]
    for job in neutral:
        jobs.append(Job(job.out.replace(f"/{NEUTRAL_MODE}/", "/"), same_as=job.out))
    return jobs


def grouped(group, jobs):
    for job in jobs:
        job.group = group
    return jobs


def plan(args):
    src = pathlib.Path(args.source_root) / "resources"
    npm = pathlib.Path(args.npm_root)
    fonts = pathlib.Path(args.fonts_dir)
    return (grouped("flags", plan_flags(src, npm)) + grouped("icons", plan_icons(src, npm))
            + grouped("brands", plan_brand(src)) + grouped("fonts", plan_fonts(src, fonts)))


def plan_flags(src, npm):
    """Every 4x3 flag of the set under its code, then the additions of flags.txt."""
    jobs = []
    flag_dir = npm / "flag-icons" / "flags" / "4x3"
    flags = {p.stem: p for p in sorted(flag_dir.glob("*.svg"))}
    if len(flags) < 250:
        sys.exit(f"render-pictures: only {len(flags)} flags in {flag_dir}")
    for code, picture in read_list(src / "icons" / "flags" / "flags.txt"):
        flags[code] = src / "icons" / "flags" / picture if picture.endswith(".svg") else flags[picture]
    for code, svg in sorted(flags.items()):
        jobs += twins(f"resources/icons/flags/{code}.png", svg, FLAG_SIZE, {})
    jobs.append(Job("resources/icons/flags/LICENSE.flag-icons",
                    copy=src / "icons" / "flags" / "LICENSE.flag-icons"))
    return jobs


def plan_icons(src, npm):
    """Interface icons in the ink of each mode."""
    jobs = []
    tabler = npm / "tabler-icons" / "icons"
    for name, source, size in read_list(src / "icons" / "n" / "icons.txt"):
        svg = tabler / f"{source}.svg"
        if not svg.is_file():
            sys.exit(f"render-pictures: no icon {source} in {tabler}")
        jobs += in_every_mode(name, svg, (int(size), int(size)))
    jobs.append(Job("resources/icons/n/LICENSE.tabler-icons",
                    copy=src / "icons" / "n" / "LICENSE.tabler-icons"))
    jobs.append(Job("resources/icons/n/empty.png", data=transparent_png(1, 1)))
    return jobs


def plan_brand(src):
    """Our own brand pictures."""
    jobs = []
    for svg in sorted((src / "icons" / "n" / "brand").glob("*.svg")):
        jobs += in_every_mode(svg.stem, svg, svg_size(svg))
    jobs += twins("resources/icons/vpn.png", src / "icons" / "vpn.svg", svg_size(src / "icons" / "vpn.svg"), {})
    jobs.append(Job("resources/icons/app/app.png", src / "icons" / "app" / "app.svg",
                    svg_size(src / "icons" / "app" / "app.svg"), {}))
    return jobs


def plan_fonts(src, fonts):
    """The interface font (static instances only) and its licence."""
    jobs = []
    for font in FONT_FILES:
        jobs.append(Job(f"resources/fonts/{font}", copy=fonts / font))
    jobs.append(Job("resources/fonts/LICENSE.inter", copy=src / "fonts" / "LICENSE.inter"))
    return jobs


def write_qrc(jobs, path):
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    lines += [f"    <file>{escape(job.out)}</file>" for job in jobs]
    lines += ["</qresource>", "</RCC>", ""]
    text = "\n".join(lines)
    path = pathlib.Path(path)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def render(job, out_root, app_name):
    out = out_root / job.out
    out.parent.mkdir(parents=True, exist_ok=True)
    if job.data is not None:
        out.write_bytes(job.data)
        return None
    if job.copy is not None:
        if not job.copy.is_file():
            return f"{job.copy} is missing"
        shutil.copyfile(job.copy, out)
        return None
    text = job.svg.read_text(encoding="utf-8")
    text = text.replace("{{app_name}}", escape(app_name))
    for token, colour in job.colours.items():
        text = text.replace("{{" + token + "}}", colour)
    if "ink" in job.colours:
        text = text.replace("currentColor", job.colours["ink"])
    if "{{" in text:
        return f"{job.svg} has a token without a value"
    # The picture comes back on standard output: rsvg-convert --output syncs every file
    # to disk, which makes hundreds of small files slow on a busy machine.
    result = subprocess.run(
        ["rsvg-convert", "--format", "png", "--width", str(job.size[0]), "--height", str(job.size[1])],
        input=text.encode("utf-8"), capture_output=True, check=False)
    if result.returncode != 0 or not result.stdout.startswith(b"\x89PNG"):
        return f"rsvg-convert failed for {job.svg}: {result.stderr.decode(errors='replace').strip()}"
    out.write_bytes(result.stdout)
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-root", required=True)
    parser.add_argument("--npm-root", required=True)
    parser.add_argument("--fonts-dir", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--qrc")
    parser.add_argument("--app-name", default="")
    parser.add_argument("--group", choices=["flags", "icons", "brands", "fonts"])
    parser.add_argument("--jobs", type=int, default=8)
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("--list", action="store_true")
    action.add_argument("--render", action="store_true")
    args = parser.parse_args()

    jobs = plan(args)
    out_root = pathlib.Path(args.out)
    if args.list and args.qrc:
        write_qrc(jobs, args.qrc)
    if args.group:
        jobs = [job for job in jobs if job.group == args.group]
    if args.list:
        print(";".join(str(out_root / job.out) for job in jobs))
        return 0

    # The pictures are small: several rsvg-convert processes at once keep both cores busy.
    copies = [job for job in jobs if job.same_as]
    jobs = [job for job in jobs if not job.same_as]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        errors = [e for e in pool.map(lambda job: render(job, out_root, args.app_name), jobs) if e]
    for job in copies:
        shutil.copyfile(out_root / job.same_as, out_root / job.out)
    for error in errors:
        print(f"render-pictures: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
