#!/usr/bin/env python3
"""Resolves the list of files a Windows or self-contained Linux package ships, for one build.

  resolve_shipped.py LIST OUT --qt-major N --qt-prefix DIR --compiler CXX
                     --translations DIR

LIST is packaging/windows/shipped-files.txt or packaging/linux/shipped-files.txt.
OUT gets one line per shipped file: KIND, the file's path on this machine, and
its path in the package, separated by tabs. This is the one place where the
lists' names are filled in (@QT@, @LIBGCC@) and their kinds turned into
folders; the install rules, the package tests, the Windows 7 import check and
the Qt notices read OUT. A line that cannot be read, a file that is not there
or a list that names nothing is an error (status 1).

For a Linux compiler, Qt's files are named by their path in its prefix (lib/,
plugins/), and the runtime and system libraries are found where the compiler
links them from, as the files their names (sonames) point to.
"""
import argparse
import os
import subprocess
import sys

KINDS = ("qt", "plugin", "runtime", "system", "translation")
# The GCC runtime DLL of each architecture: 64-bit GCC unwinds with SEH,
# 32-bit with DWARF-2.
LIBGCC = {"x86_64": "libgcc_s_seh-1.dll", "i686": "libgcc_s_dw2-1.dll"}


class ListError(Exception):
    pass


def compiler_says(compiler, *args):
    return subprocess.run([compiler, *args], check=True, capture_output=True, text=True).stdout.strip()


def resolve(list_path, qt_major, qt_prefix, compiler, translations):
    machine = compiler_says(compiler, "-dumpmachine")
    arch = machine.split("-")[0]
    linux = "-linux-" in machine
    if not linux and arch not in LIBGCC:
        raise ListError(f"{compiler} builds for {arch}, which has no GCC runtime DLL named here")
    rows = []
    with open(list_path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if len(words) != 2 or words[0] not in KINDS:
                raise ListError(f"{list_path}:{number}: cannot read the line {line.strip()!r}")
            kind = words[0]
            path = words[1].replace("@QT@", str(qt_major))
            if not linux:
                path = path.replace("@LIBGCC@", LIBGCC[arch])
            if "@" in path:
                raise ListError(f"{list_path}:{number}: unknown placeholder in {path!r}")
            if linux and kind in ("qt", "plugin"):
                # The file itself, not the link named by the soname.
                source = os.path.realpath(os.path.join(qt_prefix, path))
            elif linux and kind in ("runtime", "system"):
                found = compiler_says(compiler, f"-print-file-name={os.path.basename(path)}")
                # The compiler echoes a name it cannot find.
                source = os.path.realpath(found) if os.path.isabs(found) else found
            elif kind == "system":
                raise ListError(f"{list_path}:{number}: a Windows package ships no system library")
            elif kind == "qt":
                source = os.path.join(qt_prefix, "bin", path)
            elif kind == "plugin":
                source = os.path.join(qt_prefix, "plugins", path)
            elif kind == "runtime":
                source = compiler_says(compiler, f"-print-file-name={os.path.basename(path)}")
            else:
                # Qt's texts of the very Qt version we build against.
                source = os.path.join(translations, os.path.basename(path))
            if not os.path.isfile(source):
                raise ListError(f"{path}, listed in {list_path}, is not there: {source}")
            rows.append((kind, os.path.abspath(source), path))
    if not rows:
        raise ListError(f"{list_path} names no file")
    return rows


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("list")
    parser.add_argument("out")
    parser.add_argument("--qt-major", required=True, choices=("5", "6"))
    parser.add_argument("--qt-prefix", required=True)
    parser.add_argument("--compiler", required=True)
    parser.add_argument("--translations", required=True)
    args = parser.parse_args(argv)
    try:
        rows = resolve(args.list, args.qt_major, args.qt_prefix, args.compiler, args.translations)
    except (ListError, OSError, subprocess.CalledProcessError) as error:
        print(f"resolve_shipped.py: {error}", file=sys.stderr)
        return 1
    with open(args.out + ".new", "w", encoding="utf-8") as f:
        f.writelines("\t".join(row) + "\n" for row in rows)
    os.replace(args.out + ".new", args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
