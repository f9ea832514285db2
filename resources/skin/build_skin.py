#!/usr/bin/env python3
"""Builds the skin's resource file from this folder's style sheets, palette and picture tables (docs/skin.md)."""

import argparse
import hashlib
import math
import re
import shlex
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from xml.sax.saxutils import escape

SOURCE = Path(__file__).resolve().parent
GLYPH_GRID = 16
FRAME_RATE = 25
FRAME_COUNT = 25
# FFmpeg renders SVG with premultiplied alpha, which in a PNG would darken whatever is translucent.
STRAIGHT_ALPHA = ["-vf", "format=gbrap,unpremultiply=inplace=1"]
STATE_COLOURS = {"n": "icon-normal", "h": "brand-fg-hover", "p": "brand-fg-active", "d": "neutral-fg-disabled"}


class SkinError(Exception):
    pass


def read_palette():
    return dict(re.findall(r"^([\w-]+)\s*=\s*(\S+)", (SOURCE / "palette.ini").read_text(), re.MULTILINE))


PALETTE = read_palette()


def fill_in_palette(text, where):
    def value(match):
        if match[1] not in PALETTE:
            raise SkinError(f"{where}: palette.ini has no '{match[1]}'")
        return PALETTE[match[1]]

    return re.sub(r"@([a-z][\w-]*)", value, text)


@dataclass
class Row:
    path: str
    width: int
    height: int
    kind: str
    name: str
    colour: str


def expand_braces(path):
    match = re.search(r"\{([^}]*)\}", path)
    if not match:
        return [path]
    return [each for word in match[1].split(",") for each in expand_braces(path.replace(match[0], word, 1))]


def read_rows(table):
    for line in table.read_text().splitlines():
        # Quotes keep a file name that holds a blank in one field.
        fields = shlex.split(line.partition("#")[0])
        if not fields:
            continue
        if len(fields) not in (3, 4):
            raise SkinError(f"{table.name}: expected 'file size picture [colour]' in '{line}'")
        width, _, height = fields[1].partition("x")
        kind, name = fields[2].split(":", 1) if ":" in fields[2] else ("icon", fields[2])
        picture = (int(width), int(height or width), kind, name)
        for path in expand_braces(fields[0]):
            if "*" in path:
                yield from (Row(path.replace("*", state), *picture, colour) for state, colour in STATE_COLOURS.items())
            else:
                yield Row(path, *picture, fields[3] if len(fields) == 4 else "icon-normal")


class Artist:
    """Draws a row as SVG text. Each draw_<kind> is one kind of picture; `phase` runs from 0 to 1 in an animation."""

    def __init__(self, glyph_folder):
        self.glyph_folder = glyph_folder

    def svg(self, row, phase=0.0):
        draw = getattr(self, "draw_" + row.kind, None)
        if not draw:
            raise SkinError(f"{row.path}: no picture kind '{row.kind}'")
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{row.width}" height="{row.height}" '
                f'viewBox="0 0 {row.width} {row.height}">{draw(row, phase)}</svg>\n')
        return fill_in_palette(text.replace("currentColor", "@" + row.colour), row.path)

    def embed(self, row, file, side=None):
        """A file's drawing in the middle of the row's picture: `side` wide, or as large as fits."""
        if not file.is_file():
            raise SkinError(f"{row.path}: there is no {file}")
        box, body = re.search(r'<svg[^>]*viewBox="([^"]*)"[^>]*>(.*)</svg>', file.read_text(), re.DOTALL).groups()
        width, height = map(float, box.split()[2:])
        scale = side / width if side else min(row.width / width, row.height / height)
        left, top = (row.width - width * scale) / 2, (row.height - height * scale) / 2
        return f'<g transform="translate({left:g} {top:g}) scale({scale:g})" fill="currentColor">{body}</g>'

    def glyph(self, row, side):
        own = SOURCE / "pictures" / f"{row.name}.svg"
        return self.embed(row, own if own.is_file() else self.glyph_folder / f"{row.name}.svg", side)

    def draw_icon(self, row, _phase):
        # Glyphs are sharp at their own grid, so small icons keep it and only gain a margin.
        side = min(row.width, row.height)
        return self.glyph(row, min(side, GLYPH_GRID) if side <= 20 else round(side * 0.375) * 2)

    def draw_full(self, row, _phase):
        return self.glyph(row, None)

    def draw_bold(self, row, phase):
        return f'<g stroke="currentColor" stroke-width="0.7" stroke-linejoin="round">{self.draw_icon(row, phase)}</g>'

    def draw_off(self, row, phase):
        line = f'd="M{row.width * 0.15:g} {row.height * 0.15:g}L{row.width * 0.85:g} {row.height * 0.85:g}"'
        return self.draw_icon(row, phase) + f'<path {line} stroke="currentColor" stroke-width="1.4" stroke-linecap="round"/>'

    def draw_dot(self, row, phase):
        return self.draw_icon(row, phase) + f'<circle cx="{row.width - 3.5:g}" cy="3.5" r="3" fill="@error-bg-hover"/>'

    def draw_text(self, row, _phase):
        size = min(12.0, row.width / (0.55 * len(row.name)))
        return (f'<text x="{row.width / 2:g}" y="{row.height / 2 + size * 0.36:.1f}" font-family="Lato" '
                f'font-weight="bold" font-size="{size:.1f}" text-anchor="middle" fill="currentColor">'
                f'{escape(row.name)}</text>')

    def draw_rect(self, row, _phase):
        return f'<rect width="{row.width}" height="{row.height}" rx="{row.name}" fill="currentColor"/>'

    def draw_disc(self, row, _phase, fill="@neutral-bg-3-normal"):
        side = min(row.width, row.height)
        disc = f'<circle cx="{row.width / 2:g}" cy="{row.height / 2:g}" r="{side * 0.45:g}" fill="{fill}"/>'
        return disc + self.glyph(row, round(side * 0.21) * 2)

    def draw_plate(self, row, _phase):
        plate = f'<rect width="{row.width}" height="{row.height}" fill="@neutral-bg-3-normal"/>'
        return plate + self.glyph(row, round(min(row.width, row.height) * 0.25) * 2)

    def draw_spin(self, row, phase):
        return f'<g transform="rotate({360 * phase:g} {row.width / 2:g} {row.height / 2:g})">{self.glyph(row, None)}</g>'

    def draw_pulse(self, row, phase):
        radius = min(row.width, row.height) * (0.43 + 0.05 * math.sin(2 * math.pi * phase))
        centre = f'cx="{row.width / 2:g}" cy="{row.height / 2:g}"'
        return (f'<circle {centre} r="{radius:g}" fill="@brand-bg-subtle"/>'
                f'<circle {centre} r="{min(row.width, row.height) * 0.33:g}" fill="@brand-bg-normal"/>'
                + self.glyph(row, min(row.width, row.height) * 0.3))

    def draw_card(self, row, phase):
        side = min(row.width, row.height)
        centre = f'cx="{row.width / 2:g}" cy="{row.height / 2:g}"'
        # Each ring travels to where the next one started, so the loop has no seam.
        ages = [(ring + phase) / 3 for ring in range(3)]
        rings = "".join(f'<circle {centre} r="{side * (0.22 + 0.28 * age):g}" fill="@brand-bg-hover" '
                        f'opacity="{0.2 * (1 - age):.3f}"/>' for age in ages)
        return rings + f'<circle {centre} r="{side * 0.24:g}" fill="@brand-bg-normal"/>' + self.glyph(row, side * 0.24)


def rasterise(ffmpeg, frames, suffix, cache):
    """The PNG, animated PNG or GIF of some SVG frames. Results are kept, named after their contents."""
    folder = cache / hashlib.sha1("".join(frames + [suffix] + STRAIGHT_ALPHA).encode()).hexdigest()
    result = folder / ("picture" + suffix)
    if result.exists():
        return result

    folder.mkdir(parents=True, exist_ok=True)
    for number, frame in enumerate(frames):
        (folder / f"{number:02}.svg").write_text(frame)
    if suffix == ".gif":
        encoding = ["-vf", "split[a][b];[a]palettegen[p];[b][p]paletteuse=dither=none", "-gifflags", "0", "-f", "gif"]
    elif len(frames) > 1:
        encoding = [*STRAIGHT_ALPHA, "-plays", "0", "-f", "apng"]
    else:
        encoding = [*STRAIGHT_ALPHA, "-c:v", "png", "-f", "image2pipe"]
    subprocess.run([ffmpeg, "-v", "error", "-nostdin", "-y", "-framerate", str(FRAME_RATE), "-i", "%02d.svg",
                    *encoding, "partial"], cwd=folder, check=True)
    return (folder / "partial").rename(result)


def make_picture(row, artist, options):
    suffix = Path(row.path).suffix
    if suffix in (".svg", ""):  # a picture named without a suffix is a drawing too
        return artist.svg(row).encode()
    count = FRAME_COUNT if row.kind in ("spin", "pulse", "card") and "_Normal." not in row.path else 1
    frames = [artist.svg(row, number / count) for number in range(count)]
    return rasterise(options.ffmpeg, frames, suffix, options.work / "cache" / row.path).read_bytes()


def collect_files(options):
    rows = {row.path: row for table in sorted(SOURCE.rglob("*.icons")) for row in read_rows(table)}
    artist = Artist(options.glyphs)
    with ThreadPoolExecutor(4) as pool:
        files = dict(zip(rows, pool.map(lambda row: make_picture(row, artist, options), rows.values())))
    files["palette.ini"] = (SOURCE / "palette.ini").read_bytes()

    for sheet in sorted(SOURCE.rglob("*.[cq]ss")):
        name = str(sheet.relative_to(SOURCE))
        text = fill_in_palette(re.sub(r"/\*.*?\*/", "", sheet.read_text(), flags=re.DOTALL), name)
        for picture in re.findall(r"url\(\"?:/?([^)\"]+)", text):
            if picture not in rows:
                raise SkinError(f"{name}: no .icons table has a row for {picture}")
        files[name] = text.encode()
    return files


def pack(files, options):
    stage = options.work / "stage"
    shutil.rmtree(stage, ignore_errors=True)
    for name, content in files.items():
        (stage / name).parent.mkdir(parents=True, exist_ok=True)
        (stage / name).write_bytes(content)
    entries = "".join(f"<file>{escape(name)}</file>\n" for name in files)
    (stage / "skin.qrc").write_text(f"<RCC><qresource>\n{entries}</qresource></RCC>\n")

    # A running client has the old file mapped, so it is replaced rather than overwritten.
    options.output.parent.mkdir(parents=True, exist_ok=True)
    partial = options.output.with_suffix(".partial")
    subprocess.run([options.rcc, "--binary", "--no-compress", stage / "skin.qrc", "-o", partial], check=True)
    partial.replace(options.output)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("glyphs", "ffmpeg", "rcc", "work", "output"):
        parser.add_argument("--" + name, type=Path, required=True)
    options = parser.parse_args()
    try:
        pack(collect_files(options), options)
    except SkinError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
