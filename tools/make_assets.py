#!/usr/bin/env python3
"""Writes the client's asset files into a folder: the twelve background tiles (qvb1.dat-
qvb12.dat), the 24 sprite sheets (qvg1.dat-qvg24.dat), the kit templates (qvga.dat-qvgo.dat and
qvg4a.dat-qvg4d.dat) and the two font files (qvfnb.dat, qvfni.dat, copied from the DejaVu fonts
installed on the machine). Every picture is drawn here; what each sprite cell holds is the table
in assets/sheets.py.

--debug-cells writes sprite sheets in which every used cell is one flat colour of its own (for
checking where the program takes its cells from).
"""
import argparse
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assets import background, build, files, flags, kits  # noqa: E402

FONT_FILES = {
    "qvfnb.dat": "DejaVuSansCondensed-Bold.ttf",
    "qvfni.dat": "DejaVuSansCondensed-Oblique.ttf",
}
FONT_FOLDERS = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                "/usr/local/share/fonts", "/usr/share/fonts"]


def find_font(name):
    for folder in FONT_FOLDERS:
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            return path
    for folder in FONT_FOLDERS:
        for root, _, names in os.walk(folder):
            if name in names:
                return os.path.join(root, name)
    return None


def copy_fonts(out):
    for target, name in FONT_FILES.items():
        source = find_font(name)
        if source is None:
            raise SystemExit("make_assets: the font %s was not found (Debian packages fonts-dejavu-core and "
                             "fonts-dejavu-extra provide it)" % name)
        with open(source, "rb") as f:
            files.write_atomically(os.path.join(out, target), f.read())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True, help="folder to write the files into")
    parser.add_argument("--debug-cells", action="store_true", help="flat-coloured used cells instead of the art")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    try:
        flags.check_layout()
        sheets = build.build_sheets(debug=args.debug_cells)
        for sheet in flags.LAYOUT:
            sheets[sheet] = flags.flag_sheet(sheet)
            flags.check_opaque(sheet, sheets[sheet])
        for name, pattern in kits.TEMPLATES:
            rgba = kits.template(pattern)
            kits.check_template(name, rgba)
            files.write_atomically(os.path.join(args.out, name), files.sprite_file(rgba))
    except (build.AssetError, ValueError) as e:
        raise SystemExit("make_assets: %s" % e)
    for n, image in sheets.items():
        files.write_atomically(os.path.join(args.out, "qvg%d.dat" % n), files.sprite_file(image.rgba_bytes()))
    for n in range(1, 13):
        files.write_atomically(os.path.join(args.out, "qvb%d.dat" % n), background.tile(n))
    copy_fonts(args.out)


if __name__ == "__main__":
    main()
