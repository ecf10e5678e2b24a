#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks that every file says its licence (reuse lint), then runs clang-tidy
# over the project's own sources, each once, with the default build's compile
# commands; any warning fails.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
reuse lint
[ -f build/default/compile_commands.json ] || cmake --preset default >/dev/null
# The moc sources must exist for the files that include them.
cmake --build --preset default -j "$(nproc)" >/dev/null
# The same commands without the precompiled Qt headers, which are GCC's and
# which clang cannot read: each file then includes all it uses itself, as
# clang-tidy checks.
mkdir -p build/lint
python3 - build/default/compile_commands.json build/lint/compile_commands.json <<'PY'
import json, shlex, sys
with open(sys.argv[1], encoding="utf-8") as commands:
    entries = json.load(commands)
for entry in entries:
    words, kept = shlex.split(entry["command"]), []
    while words:
        word = words.pop(0)
        if word == "-include" and words and words[0].endswith("cmake_pch.hxx"):
            words.pop(0)
        elif word != "-Winvalid-pch":
            kept.append(word)
    entry["command"] = shlex.join(kept)
with open(sys.argv[2], "w", encoding="utf-8") as commands:
    json.dump(entries, commands, indent=2)
PY
run-clang-tidy -quiet -p build/lint -j "$(nproc)" \
    "^$ROOT/(sorting|widgets|sound|charttools|mainwindow|tests|bench)/[^/]+(/[^/]+)?\.cpp\$"
