#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Adds the licence header to every tracked file that lacks one, in the comment syntax of its
# kind; run it in the repository root after adding files, then check with `reuse lint`.
import subprocess, sys
TAG = "SPDX-"  # split, so that the tags below are not read as this file's own
HOLDER = TAG + "FileCopyrightText: 2026 Velmiro-Entwickler"
GPL = TAG + "License-Identifier: GPL-3.0-or-later"
CC0 = TAG + "License-Identifier: CC0-1.0"
SKIP = {"LICENSE", ".reuse/dep5", "CMakePresets.json", "docs/screenshot.png", "resources/app.svg",
        "packaging/changelog.in", "packaging/copyright.in", "packaging/lintian-overrides"}
files = subprocess.run(["git", "ls-files"], capture_output=True, text=True, check=True).stdout.split()
for path in files:
    if path in SKIP or path.startswith("LICENSES/"):
        continue
    try:
        text = open(path, encoding="utf-8").read()
    except UnicodeDecodeError:
        continue  # an image or other binary file: .reuse/dep5 names it
    if any(TAG + "License-Identifier" in line for line in text.split("\n")[:5]):
        continue
    lines = text.split("\n")
    name = path.rsplit("/", 1)[-1]
    first = []
    if lines[0].startswith("#!"):
        first, lines = [lines[0]], lines[1:]
    if path.endswith((".cpp", ".h", ".h.in")):
        header = [f"// {HOLDER}", f"// {GPL}", ""]
    elif path.endswith(".xml.in"):
        first, lines = [lines[0]], lines[1:]  # the XML declaration stays first
        header = [f"<!-- {HOLDER} -->", f"<!-- {CC0} -->", ""]
    elif path.endswith(".conf"):
        first, lines = lines[:2], lines[2:]  # the XML declaration and doctype stay first
        header = [f"<!-- {HOLDER} -->", f"<!-- {GPL} -->"]
    elif path.endswith(".md"):
        header = [f"<!-- {HOLDER} -->", f"<!-- {GPL} -->", ""]
    elif path.endswith(".1.in"):
        first, lines = [lines[0]], lines[1:]  # man-db reads the coding line first
        header = [f'.\\" {HOLDER}', f'.\\" {GPL}']
    elif (name in ("CMakeLists.txt", ".gitignore", ".clang-format", "run") or
          path.endswith((".cmake", ".sh", ".py", ".supp", ".desktop.in"))):
        header = [f"# {HOLDER}", f"# {GPL}", ""]
    else:
        sys.exit(f"no comment syntax known for {path}")
    open(path, "w", encoding="utf-8").write("\n".join(first + header + lines))
    print("header:", path)
