#!/usr/bin/env python3
"""Turns the gLabels template database into Kartelon's label stock file.

    scripts/glabels_stok.py [TEMPLATE_DIR] [OUT_FILE]

TEMPLATE_DIR defaults to /usr/share/libglabels-3.0/templates (Debian package glabels-data, needed
only to make the file again; the build uses the committed output); OUT_FILE to
resources/stock/etiket_stoklari.tsv. Only rectangular labels on a single grid (one
<Label-rectangle> with one <Layout>) are kept; equivalent parts ("equiv") become rows of their
own. Lengths are whole hundredths of a millimetre, computed exactly from the templates' units.
Rows whose labels do not fit the paper, or whose gaps are negative, are left out and counted on
standard error.

The output is what src/printing/etiket_stoku.cpp reads: '#' comment lines, then one product a
line, fields separated by tabs:

    brand part description paper paper_width paper_height across down label_width label_height
    left_margin top_margin gap_across gap_down corner_radius

`paper` is the design's paper name ("A4", "Letter", "A3", "A5") when the printing layer knows
that paper at exactly this size, else "Custom" (the size fields then carry the paper).
"""

import glob
import os
import re
import sys
import xml.etree.ElementTree as ET
from fractions import Fraction

DEFAULT_DIR = "/usr/share/libglabels-3.0/templates"
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "resources", "stock", "etiket_stoklari.tsv")

# Hundredths of a millimetre per unit (gLabels' units; a bare number is points).
UNITS = {
    "": Fraction(2540, 72),
    "pt": Fraction(2540, 72),
    "in": Fraction(2540),
    "mm": Fraction(100),
    "cm": Fraction(1000),
    "pc": Fraction(2540, 6),
}

# gLabels paper ids whose size the printing layer (src/printing/kagit.cpp) knows under a design
# paper name, with that size in hundredths of a millimetre. Any other paper is "Custom".
PAPER_NAMES = {
    "A4": ("A4", 21000, 29700),
    "US-Letter": ("Letter", 21590, 27940),
    "A3": ("A3", 29700, 42000),
    "A5": ("A5", 14800, 21000),
    "US-Legal": ("Legal", 21590, 35560),
}

LICENSE = """\
Label stock converted from the gLabels template database (glabels-data), whose licence follows.

Copyright (c) 2001-2009 Jim Evins

Permission is hereby granted, free of charge, to any person
obtaining a copy of this software and associated documentation
files (the "Software"), to deal in the Software without
restriction, including without limitation the rights to use,
copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the
Software is furnished to do so, subject to the following
conditions:

The above copyright notice and this permission notice shall be
included in all copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES
OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT
HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY,
WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR
OTHER DEALINGS IN THE SOFTWARE.
"""

LENGTH = re.compile(r"^\s*([-+]?(?:\d+\.?\d*|\.\d+))\s*([a-z]*)\s*$")


def length(text, default="0"):
    """A gLabels length as an exact Fraction of hundredths of a millimetre."""
    m = LENGTH.match(text if text is not None else default)
    if not m or m.group(2) not in UNITS:
        raise ValueError("bad length %r" % text)
    return Fraction(m.group(1)) * UNITS[m.group(2)]


def whole(f):
    """Nearest whole hundredth, halves away from zero."""
    return int(f + Fraction(1, 2)) if f >= 0 else -int(-f + Fraction(1, 2))


def floor(f):
    return f.numerator // f.denominator if isinstance(f, Fraction) else int(f)


def fits(pw, ph, across, down, w, h, left, top, dx, dy):
    """Every label of the grid on the paper."""
    return (across >= 1 and down >= 1 and w > 0 and h > 0 and left >= 0 and top >= 0
            and left + (across - 1) * dx + w <= pw and top + (down - 1) * dy + h <= ph)


def clean(text):
    return " ".join((text or "").split())


def read_papers(folder):
    papers = {}
    for p in ET.parse(os.path.join(folder, "paper-sizes.xml")).getroot().iter("Paper-size"):
        papers[p.get("id")] = (length(p.get("width")), length(p.get("height")))
    return papers


class Counts:
    def __init__(self):
        self.templates = 0
        self.not_rectangle = 0
        self.not_single_grid = 0
        self.not_fitting = 0
        self.negative_gap = 0
        self.duplicate = 0
        self.unresolved = 0
        self.unreadable = 0


def convert(folder):
    papers = read_papers(folder)
    counts = Counts()
    templates = {}  # (brand, part) -> element, for equivalents
    order = []
    for path in sorted(glob.glob(os.path.join(folder, "*-templates.xml"))):
        for t in ET.parse(path).getroot().iter("Template"):
            counts.templates += 1
            key = (t.get("brand"), t.get("part"))
            templates.setdefault(key, t)
            order.append(t)

    rows = {}
    for t in order:
        try:
            row = convert_one(t, templates, papers, counts)
        except ValueError:  # a length that is no length: the template cannot be trusted
            counts.unreadable += 1
            continue
        if row is None:
            continue
        key = (row[0].lower(), row[1].lower())
        if key in rows:
            counts.duplicate += 1
            continue
        rows[key] = row
    return [rows[k] for k in sorted(rows)], counts


def convert_one(t, templates, papers, counts):
    """The row of one template, or None when it is left out (and counted)."""
    brand, part = t.get("brand"), t.get("part")
    source = t
    seen = set()
    while source.get("equiv"):  # an equivalent part: the same product under another code
        ref = (brand, source.get("equiv"))
        if ref in seen or ref not in templates:
            source = None
            break
        seen.add(ref)
        source = templates[ref]
    if source is None:
        counts.unresolved += 1
        return None
    frames = [c for c in source if c.tag.startswith("Label-")]
    if len(frames) != 1 or frames[0].tag != "Label-rectangle":
        counts.not_rectangle += 1
        return None
    frame = frames[0]
    layouts = frame.findall("Layout")
    if len(layouts) != 1:
        counts.not_single_grid += 1
        return None
    layout = layouts[0]

    size = source.get("size")
    if size in (None, "", "Other"):
        pw, ph = length(source.get("width")), length(source.get("height"))
    elif size in papers:
        pw, ph = papers[size]
    else:
        counts.unresolved += 1
        return None
    pw, ph = whole(pw), whole(ph)
    name = "Custom"
    if size in PAPER_NAMES and PAPER_NAMES[size][1:] == (pw, ph):
        name = PAPER_NAMES[size][0]

    across, down = int(layout.get("nx")), int(layout.get("ny"))
    w, h = length(frame.get("width")), length(frame.get("height"))
    left, top = length(layout.get("x0")), length(layout.get("y0"))
    # Gaps follow from the pitch, so the last label lands where the template puts it.
    dx = length(layout.get("dx")) if across > 1 else w
    dy = length(layout.get("dy")) if down > 1 else h
    radius = whole(length(frame.get("round")))

    if dx < w or dy < h:
        counts.negative_gap += 1
        return None
    # Whole hundredths to the nearest; where that would push the last label over the paper's
    # edge (a sheet filled to the edge, 11/15 inch written as 0.7333in), sizes and pitches are
    # rounded down instead, which moves no label by more than 0.01 mm per step. What still does
    # not fit is left out.
    for r in (whole, floor):
        v = [r(w), r(h), whole(left), whole(top), r(dx), r(dy)]
        if fits(pw, ph, across, down, *v):
            break
    else:
        counts.not_fitting += 1
        return None
    w, h, left, top, dx, dy = v
    gx, gy = dx - w, dy - h

    description = clean(source.get("_description") or source.get("description")
                        or source.get("name"))
    return [clean(brand), clean(part), description, name, pw, ph, across, down, w, h,
            left, top, gx, gy, radius]


def main(argv):
    folder = argv[1] if len(argv) > 1 else DEFAULT_DIR
    out = argv[2] if len(argv) > 2 else DEFAULT_OUT
    rows, c = convert(folder)
    summary = ("%d templates read; %d rows written; left out: %d not rectangular, %d with more "
               "than one grid, %d not fitting the paper, %d with negative gaps, %d duplicates, "
               "%d unresolved, %d unreadable" % (
                   c.templates, len(rows), c.not_rectangle, c.not_single_grid, c.not_fitting,
                   c.negative_gap, c.duplicate, c.unresolved, c.unreadable))
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        for line in LICENSE.splitlines():
            f.write(("# " + line).rstrip() + "\n")
        f.write("#\n# Made by scripts/glabels_stok.py; lengths in hundredths of a millimetre.\n")
        f.write("# " + summary + ".\n")
        f.write("# brand\tpart\tdescription\tpaper\tpaper_width\tpaper_height\tacross\tdown\t"
                "label_width\tlabel_height\tleft_margin\ttop_margin\tgap_across\tgap_down\t"
                "corner_radius\n")
        for r in rows:
            f.write("\t".join(str(v) for v in r) + "\n")
    print(summary, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
