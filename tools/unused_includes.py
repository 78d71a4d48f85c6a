#!/usr/bin/env python3
"""Finds project includes a source file does not use.

    tools/unused_includes.py BUILD_DIR [--apply] [--engine] [--jobs N] [FILE.cpp ...]

An include of a game header ("game/...", "app/..."; with --engine also "engine/...")
counts as unused
when the file names neither the header's stem (AudioManager for .../AudioManager.h, or a
name that starts with it) nor anything the header declares at file scope, and
still compiles without it, with its own command from BUILD_DIR/compile_commands.json
(syntax only). A file's own header is kept. Without FILEs: every .cpp under game/ and
app/. Prints "file: include" for each; --apply removes them. Exit status 0.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:game|app)/[^"]+)"')
INCLUDE_ALL = re.compile(r'^\s*#\s*include\s+"((?:game|app|engine)/[^"]+)"')


def compile_without(entry, path, lines, drop):
    text = "".join(line for i, line in enumerate(lines) if i != drop)
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    # Compile the edited text in place of the file, syntax only.
    out = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT"):
            skip = True
            continue
        if arg in ("-c", "-MD") or os.path.abspath(os.path.join(entry["directory"], arg)) == path:
            continue
        out.append(arg)
    # Outside the tree, so no build or tool meets it; the includes are from the root.
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as tmp:
        tmp.write(text)
    try:
        result = subprocess.run(out + ["-fsyntax-only", tmp.name], cwd=entry["directory"],
                                capture_output=True)
        return result.returncode == 0
    finally:
        os.unlink(tmp.name)


def declared_names(header):
    """The names a header declares at file scope: types, namespaces, free functions."""
    try:
        with open(header) as f:
            text = f.read()
    except OSError:
        return set()
    names = set(re.findall(r"^(?:template\s*<[^>]*>\s*)?(?:class|struct|enum(?: class)?|"
                           r"namespace|using)\s+(\w+)", text, re.M))
    names |= set(re.findall(r"^(?!\s|#|/)[\w:<>,*& ]*?\b(\w+)\s*\(", text, re.M))
    return names - {"engine", "std", "nlohmann", "operator"}


def check_file(entry, path, pattern):
    with open(path) as f:
        lines = f.readlines()
    own = os.path.splitext(os.path.basename(path))[0] + ".h"
    unused = []
    for i, line in enumerate(lines):
        m = pattern.match(line)
        if not m or os.path.basename(m.group(1)) == own:
            continue
        stem = os.path.splitext(os.path.basename(m.group(1)))[0]
        rest = "".join(l for j, l in enumerate(lines) if j != i)
        # Singleton.h declares Singletons: a name that starts with the stem counts.
        if re.search(r"\b" + re.escape(stem), rest):
            continue
        # A file that names what the header declares uses it, even when another include
        # happens to bring it too.
        root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        names = declared_names(os.path.join(root, m.group(1)))
        if any(re.search(r"\b" + re.escape(n) + r"\b", rest) for n in names):
            continue
        if compile_without(entry, path, lines, i):
            unused.append(i)
    return path, lines, unused


def main():
    argv = sys.argv[1:]
    apply = "--apply" in argv
    pattern = INCLUDE_ALL if "--engine" in argv else INCLUDE
    argv = [a for a in argv if a not in ("--apply", "--engine")]
    jobs = 5
    if "--jobs" in argv:
        k = argv.index("--jobs")
        jobs = int(argv[k + 1])
        del argv[k:k + 2]
    if not argv:
        print(__doc__.strip())
        return 2
    build = argv[0]
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = {os.path.abspath(os.path.join(e["directory"], e["file"])): e
                   for e in json.load(f)}
    files = [os.path.abspath(p) for p in argv[1:]]
    if not files:
        files = [p for p in sorted(entries)
                 if p.startswith((os.path.join(root, "game") + os.sep,
                                  os.path.join(root, "app") + os.sep))]
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        work = [pool.submit(check_file, entries[p], p, pattern) for p in files if p in entries]
        for done in concurrent.futures.as_completed(work):
            path, lines, unused = done.result()
            for i in unused:
                print(f"{os.path.relpath(path, root)}: {lines[i].strip()}", flush=True)
            if apply and unused:
                with open(path, "w") as f:
                    f.writelines(l for j, l in enumerate(lines) if j not in unused)
    return 0


if __name__ == "__main__":
    sys.exit(main())
