#!/usr/bin/env python3
"""Checks that the client's libraries use only the layers below them.

Each folder of the client's code may include headers only from the folders this table allows, and
each library may link only the libraries of those folders. An include or a link that reaches up a
layer (or sideways where the table does not allow it) is reported with its file and line, and the
check fails.

    python3 tools/check_layers.py [source folder]
"""
import os
import re
import sys

# folder: (library, folders it may use besides itself)
LAYERS = {
    "platform": ("qv_platform", []),
    "model": ("qv_model", ["platform"]),
    "match": ("qv_match", ["model", "platform"]),
    "gfx": ("qv_gfx", ["match", "model", "platform"]),
    "store": ("qv_store", ["match", "model", "platform"]),
    "ui": ("qv_ui", ["store", "gfx", "match", "model", "platform"]),
    "screens/shared": ("qv_shared", ["ui", "store", "gfx", "match", "model", "platform"]),
}
for screen in ("shell", "viewer", "squad", "club"):
    LAYERS["screens/" + screen] = ("qv_" + screen, ["screens/shared"] + LAYERS["screens/shared"][1])
LAYERS["app"] = ("qv_app", [f for f in LAYERS])

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
LINK = re.compile(r"^\s*qv_link\(\s*(\w+)\s+([^)]*)\)")


def folder_of_include(path):
    """The layer folder an include names, or None for a header of no layer."""
    parts = path.split("/")
    if len(parts) >= 3 and parts[0] == "screens":
        key = "screens/" + parts[1]
        return key if key in LAYERS else None
    return parts[0] if parts[0] in LAYERS else None


def check_includes(root):
    faults = []
    for folder, (_, allowed) in LAYERS.items():
        directory = os.path.join(root, folder)
        if not os.path.isdir(directory):
            continue
        for name in sorted(os.listdir(directory)):
            if not name.endswith((".h", ".cpp", ".inc")):
                continue
            path = os.path.join(directory, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = folder_of_include(m.group(1))
                    if target is None or target == folder or target in allowed:
                        continue
                    faults.append(f"{folder}/{name}:{number}: includes {m.group(1)} of {target}, "
                                  f"a layer {folder} may not use")
    return faults


def check_links(root):
    library_folder = {library: folder for folder, (library, _) in LAYERS.items()}
    faults = []
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = LINK.match(line)
            if not m or m.group(1) not in library_folder:
                continue
            folder = library_folder[m.group(1)]
            allowed = LAYERS[folder][1]
            for target in m.group(2).split():
                if target in library_folder and library_folder[target] not in allowed:
                    faults.append(f"CMakeLists.txt:{number}: {m.group(1)} links {target}, "
                                  f"a layer {folder} may not use")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    faults = check_includes(root) + check_links(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} use(s) across the layers")
        return 1
    print("layers hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
