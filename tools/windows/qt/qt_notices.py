#!/usr/bin/env python3
"""The third-party components compiled into the Qt that we ship, and their notices.

  qt_notices.py collect-ninja SRC BUILD OUT SHIPPED QT_MAJOR
      For a Qt built with CMake and Ninja. The Qt files that SHIPPED (the
      shipped-files list as resolve_shipped.py resolved it) names, and the
      entry-point library linked into quorvane.exe, are found among the
      build's outputs; every source file and header that went into their
      objects, and into the objects of the static libraries they link, is
      read from Ninja's dependency log.
  qt_notices.py collect-make SRC BUILD OUT SHIPPED QT_MAJOR
      For a Qt built with qmake (for Windows, with the entry-point library,
      or for Linux): the Makefiles that build those files give
      the compile commands, which the compiler runs again to list what each
      object reads, and the Makefiles of the static libraries they link.
  Both then keep every component of Qt's qt_attribution.json files whose files
  are among those, and write OUT/components.json and OUT/texts/ (each
  licence text once, under its LicenseId). A shipped file the build does not
  make, a Makefile that cannot be read, no component at all, or a component
  without a licence text is an error.

  qt_notices.py notices COMPONENTS OUT
      Writes OUT/THIRD-PARTY-NOTICES.txt (each component with its version,
      copyright lines and licence) and one licence file for each licence,
      OUT/<LicenseId>.txt.
  qt_notices.py check COMPONENTS LICENSES
      Fails when a component compiled in has no notice in LICENSES, or when
      the notices name a component that is not compiled in.
"""
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

# Folders of Qt's source whose attribution files describe no code of the
# binaries; matched against paths inside the source only.
SKIPPED_FOLDERS = ("tests", "examples", "util", "cmake", "coin")
# The entry-point library that quorvane.exe links, by Qt major version: not a
# shipped file of its own, but code of Qt's in the program.
ENTRY_POINTS = {"6": "lib/libQt6EntryPoint.a", "5": "libqtmain.a"}


class NoticeError(Exception):
    pass


def shipped_qt_files(resolved_path):
    """The Qt files of the resolved shipped list, as (kind, path in the package)."""
    files = []
    with open(resolved_path, encoding="utf-8") as f:
        for line in f:
            row = line.rstrip("\n").split("\t")
            if len(row) != 3:
                raise NoticeError(f"{resolved_path}: cannot read the line {line.strip()!r}")
            if row[0] in ("qt", "plugin"):
                files.append((row[0], row[2]))
    if not files:
        raise NoticeError(f"{resolved_path} names no Qt file")
    return files


def read_attributions(path):
    """Qt's attribution files repeat keys (the last one counts) and break lines in strings."""
    with open(path, encoding="utf-8") as f:
        data = json.loads(f.read(), strict=False)
    return data if isinstance(data, list) else [data]


def components_of(src, used):
    """The attributed components with a file among the used ones."""
    kept = []
    for root, _, files in os.walk(src):
        inside = os.path.relpath(root, src).split(os.sep)
        if "qt_attribution.json" not in files or any(s in inside for s in SKIPPED_FOLDERS):
            continue
        for entry in read_attributions(os.path.join(root, "qt_attribution.json")):
            if entry.get("Id") is None:
                continue
            # "Files" names the files of a component, "Path" its file or folder;
            # with neither, the component is the folder of its attribution file.
            listed = entry.get("Files", "").split()
            if not all(re.match(r"^[\w./+-]+$", name) for name in listed):
                listed = []
            listed += entry.get("Path", "").split()
            if listed:
                paths = [os.path.normpath(os.path.join(root, name)) for name in listed]
                hit = any(p in used or any(u.startswith(p + "/") for u in used) for p in paths)
            else:
                hit = any(u.startswith(root + "/") for u in used)
            if hit:
                entry["_folder"] = root
                kept.append(entry)
    return kept


def write_components(components, out):
    if not components:
        raise NoticeError("no third-party component found in the shipped files: "
                          "the collection is broken, not the Qt")
    os.makedirs(os.path.join(out, "texts"), exist_ok=True)
    result = []
    for entry in sorted(components, key=lambda e: e["Id"]):
        texts = []
        license_files = entry.get("LicenseFile", "").split()
        if not license_files and entry.get("License") == "Public Domain" and entry.get("Copyright"):
            # Code in the public domain has no licence text: its dedication,
            # which Qt keeps as its copyright, is the text shipped.
            name = re.sub(r"[^\w.-]", "_", f"{entry['Id']}-PUBLIC-DOMAIN.txt")
            with open(os.path.join(out, "texts", name), "w", encoding="utf-8") as f:
                f.write(entry["Copyright"].strip() + "\n")
            texts.append(name)
        elif not license_files:
            raise NoticeError(f"{entry['Id']} ({entry['_folder']}) names no licence text")
        for license_file in license_files:
            source = os.path.join(entry["_folder"], license_file)
            name = re.sub(r"[^\w.-]", "_", f"{entry['Id']}-{os.path.basename(license_file)}")
            shutil.copyfile(source, os.path.join(out, "texts", name))
            texts.append(name)
        result.append({key: entry.get(key, "") for key in
                       ("Id", "Name", "Version", "License", "LicenseId", "Copyright", "Homepage")}
                      | {"Texts": texts})
    with open(os.path.join(out, "components.json"), "w", encoding="utf-8") as f:
        json.dump(result, f, indent=1, ensure_ascii=False)
    print(f"{len(result)} components: {', '.join(c['Id'] for c in result)}")


def used_files_ninja(build, shipped, major):
    outputs = [("bin/" if kind == "qt" else "plugins/") + path for kind, path in shipped]
    outputs.append(ENTRY_POINTS[major])
    with open(os.path.join(build, "build.ninja"), encoding="utf-8") as f:
        text = f.read().replace("$\n", "")
    edges = {}
    for line in text.splitlines():
        if line.startswith("build "):
            head, _, rest = line[6:].partition(": ")
            inputs = rest.split(" ", 1)[1] if " " in rest else ""
            explicit, _, implicit = inputs.partition(" | ")
            implicit = implicit.partition(" || ")[0]
            for out in head.split(" | ")[0].split():
                edges[out] = (explicit.split(), implicit.split())
    missing = [o for o in outputs if o not in edges]
    if missing:
        raise NoticeError(f"{build}/build.ninja builds none of {', '.join(missing)}")
    objects, seen, pending = set(), set(), list(outputs)
    while pending:
        target = pending.pop()
        if target in seen or target not in edges:
            continue
        seen.add(target)
        explicit, implicit = edges[target]
        objects.update(i for i in explicit if i.endswith(".obj"))
        pending.extend(i for i in explicit + implicit if i.endswith(".a"))
    deps = subprocess.run(["ninja", "-C", build, "-t", "deps", *sorted(objects)],
                          capture_output=True, text=True, check=True).stdout
    return {os.path.normpath(line.strip()) for line in deps.splitlines()
            if line.startswith("    ")}


def release_makefiles(folder, files):
    """The Makefiles of a folder that build release objects: Makefile.Release
    where qmake writes one for each configuration (Windows), else every
    Makefile and Makefile.NAME (a folder of several projects, on Linux)."""
    if "Makefile.Release" in files:
        return [os.path.join(folder, "Makefile.Release")]
    return [os.path.join(folder, name) for name in files
            if re.match(r"^Makefile(\.[\w-]+)?$", name) and name != "Makefile.Debug"]


def makefiles_of(build, names):
    """The Makefile that makes each of the files named (by any of its names:
    a Linux library's Makefile names its file and each of its links)."""
    targets = {}
    for root, _, files in os.walk(os.path.join(build, "src")):
        for path in release_makefiles(root, files):
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    match = re.match(r"^(?:DESTDIR_)?TARGET[0-9D]?\s*=\s*(\S+)\s*$", line)
                    if match:
                        targets.setdefault(re.split(r"[\\/]", match.group(1))[-1], set()).add(path)
    found = []
    for name in names:
        paths = targets.get(name, set())
        if len(paths) != 1:
            raise NoticeError(f"{len(paths)} Makefiles in {build}/src make {name}: {sorted(paths)}")
        found.append(os.path.relpath(paths.pop(), build))
    return found


def used_files_make(build, shipped, major):
    """Asks the compiler which files each object of the Makefiles reads: make
    prints every compile command (-n -B), and each runs again with -M instead
    of writing its object. qmake's own dependency lines would not do: they
    ignore #if and so name headers of other platforms."""
    names = [os.path.basename(path) for _, path in shipped]
    # The entry-point library that a Windows program links.
    if any(path.endswith(".dll") for _, path in shipped):
        names.append(ENTRY_POINTS[major])
    commands, pending, seen = [], makefiles_of(build, names), set()
    while pending:
        makefile = os.path.normpath(os.path.join(build, pending.pop()))
        if makefile in seen:
            continue
        if not os.path.exists(makefile):
            raise NoticeError(f"{makefile} is missing")
        seen.add(makefile)
        folder = os.path.dirname(makefile)
        # (-o: a Linux Makefile's own rule to run qmake again, which make
        # would run even under -n.)
        name = os.path.basename(makefile)
        made = subprocess.run(["make", "-n", "-B", "-o", name, "-f", name],
                              cwd=folder, capture_output=True, text=True)
        if made.returncode:
            raise NoticeError(f"make -n -f {makefile} failed: {made.stderr[-2000:]}")
        printed = made.stdout
        for line in printed.replace("\\\n", " ").splitlines():
            words = shlex.split(line) if " -c " in line else []
            if "-o" in words and "-x" not in words:
                at = words.index("-o")
                commands.append((folder, words[:at] + words[at + 2:] + ["-M", "-MG"]))
        with open(makefile, encoding="utf-8", errors="replace") as f:
            for line in f:
                # Qt's bundled libraries are linked as lib/libqtpcre2.a and the like.
                for name in re.findall(r"\blibqt(\w+)\.a\b", line) if line.startswith("LIBS") else []:
                    for folder_name in (name, name + "-ng"):
                        folder3 = os.path.join(build, "src/3rdparty", folder_name)
                        if os.path.isdir(folder3):
                            pending.extend(os.path.relpath(candidate, build) for candidate in
                                           release_makefiles(folder3, os.listdir(folder3)))

    def dependencies(job):
        folder, words = job
        result = subprocess.run(words, cwd=folder, capture_output=True, text=True)
        if result.returncode:
            raise RuntimeError(f"{' '.join(words)} in {folder}: {result.stderr[-2000:]}")
        found = result.stdout.replace("\\\n", " ").split(":", 1)[1].split()
        return {os.path.normpath(os.path.join(folder, d)) for d in found}

    used = set()
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        for files in pool.map(dependencies, commands):
            used |= files
    print(f"{len(commands)} compiled files read {len(used)} files")
    return used


def notices(components_dir, out):
    with open(os.path.join(components_dir, "components.json"), encoding="utf-8") as f:
        components = json.load(f)
    os.makedirs(out, exist_ok=True)
    lines = ["Third-party components compiled into the Qt libraries and plugins shipped with",
             "Quorvane, as Qt's own attribution files describe them. Each licence text is in",
             "the file named after it in this folder.", ""]
    for c in components:
        lines += [f"{c['Name']} ({c['Id']})" + (f", version {c['Version']}" if c["Version"] else ""),
                  f"  Licence: {c['License']} ({c['LicenseId']})"]
        lines += [f"  {line.strip()}" for line in c["Copyright"].splitlines() if line.strip()]
        lines += [f"  Licence texts: {', '.join(c['Texts'])}" if c["Texts"] else "", ""]
        for text in c["Texts"]:
            shutil.copyfile(os.path.join(components_dir, "texts", text), os.path.join(out, text))
    with open(os.path.join(out, "THIRD-PARTY-NOTICES.txt"), "w", encoding="utf-8",
              newline="\r\n") as f:
        f.write("\n".join(line for line in lines) + "\n")


def check(components_dir, licenses):
    with open(os.path.join(components_dir, "components.json"), encoding="utf-8") as f:
        components = json.load(f)
    with open(os.path.join(licenses, "THIRD-PARTY-NOTICES.txt"), encoding="utf-8") as f:
        noticed = set(re.findall(r"^\S.* \(([\w.+-]+)\)(?:, version .*)?$", f.read(), re.M))
    built = {c["Id"] for c in components}
    problems = ["the collection lists no component: it cannot be right"] if not built else []
    problems += [f"compiled in, but no notice: {i}" for i in sorted(built - noticed)]
    problems += [f"a notice, but not compiled in: {i}" for i in sorted(noticed - built)]
    for c in components:
        problems += [f"{c['Id']}: no licence text"] if not c["Texts"] else []
        problems += [f"{c['Id']}: licence text {t} missing" for t in c["Texts"]
                     if not os.path.exists(os.path.join(licenses, t))]
    for problem in problems:
        print(problem)
    print(f"{len(built)} components compiled in, {len(noticed)} with notices")
    return 1 if problems else 0


def main(argv):
    if len(argv) == 6 and argv[0] in ("collect-ninja", "collect-make") and argv[5] in ENTRY_POINTS:
        src, build, out, major = os.path.abspath(argv[1]), argv[2], argv[3], argv[5]
        try:
            shipped = shipped_qt_files(argv[4])
            used = (used_files_ninja if argv[0] == "collect-ninja" else used_files_make)(
                build, shipped, major)
            used = {os.path.normpath(os.path.join(build, u)) if not os.path.isabs(u) else u
                    for u in used}
            write_components(components_of(src, used), out)
        except NoticeError as error:
            print(f"qt_notices.py: {error}", file=sys.stderr)
            return 1
        return 0
    if len(argv) == 3 and argv[0] == "notices":
        notices(argv[1], argv[2])
        return 0
    if len(argv) == 3 and argv[0] == "check":
        return check(argv[1], argv[2])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
