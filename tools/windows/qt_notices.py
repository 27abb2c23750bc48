#!/usr/bin/env python3
"""The third-party components compiled into the Qt that we ship, and their notices.

  qt_notices.py collect-ninja SRC BUILD OUT OUTPUT...
      For a Qt built with CMake and Ninja: OUTPUT are the shipped binaries as
      the build names them (bin/Qt6Core.dll, plugins/platforms/qwindows.dll,
      ...). Every source file and header that went into their objects, and
      into the objects of the static libraries they link, is read from
      Ninja's dependency log.
  qt_notices.py collect-make SRC BUILD OUT MAKEFILE...
      For a Qt built with qmake: MAKEFILE are the Makefiles (relative to
      BUILD) of the shipped binaries; their objects' dependency lines and the
      Makefiles of the static libraries they link give the files.
  Both then keep every component of Qt's qt_attribution.json files whose files
  are among those, and write OUT/components.json and OUT/texts/ (each
  licence text once, under its LicenseId).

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

# Attribution files that describe no code of the binaries.
SKIPPED_FOLDERS = ("/tests/", "/examples/", "/util/", "/cmake/", "/coin/")


def read_attributions(path):
    """Qt's attribution files repeat keys (the last one counts) and break lines in strings."""
    with open(path, encoding="utf-8") as f:
        data = json.loads(f.read(), strict=False)
    return data if isinstance(data, list) else [data]


def components_of(src, used):
    """The attributed components with a file among the used ones."""
    kept = []
    for root, _, files in os.walk(src):
        if "qt_attribution.json" not in files or any(s in root + "/" for s in SKIPPED_FOLDERS):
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
    os.makedirs(os.path.join(out, "texts"), exist_ok=True)
    result = []
    for entry in sorted(components, key=lambda e: e["Id"]):
        texts = []
        for license_file in entry.get("LicenseFile", "").split():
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


def used_files_ninja(build, outputs):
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


def used_files_make(build, makefiles):
    """Asks the compiler which files each object of the Makefiles reads: make
    prints every compile command (-n -B), and each runs again with -M instead
    of writing its object. qmake's own dependency lines would not do: they
    ignore #if and so name headers of other platforms."""
    commands, pending, seen = [], list(makefiles), set()
    while pending:
        makefile = os.path.normpath(os.path.join(build, pending.pop()))
        if makefile in seen or not os.path.exists(makefile):
            continue
        seen.add(makefile)
        folder = os.path.dirname(makefile)
        printed = subprocess.run(["make", "-n", "-B", "-f", os.path.basename(makefile)],
                                 cwd=folder, capture_output=True, text=True).stdout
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
                        candidate = os.path.join(build, "src/3rdparty", folder_name, "Makefile.Release")
                        if os.path.exists(candidate):
                            pending.append(os.path.relpath(candidate, build))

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
    problems = [f"compiled in, but no notice: {i}" for i in sorted(built - noticed)]
    problems += [f"a notice, but not compiled in: {i}" for i in sorted(noticed - built)]
    for c in components:
        problems += [f"{c['Id']}: licence text {t} missing" for t in c["Texts"]
                     if not os.path.exists(os.path.join(licenses, t))]
    for problem in problems:
        print(problem)
    print(f"{len(built)} components compiled in, {len(noticed)} with notices")
    return 1 if problems else 0


def main(argv):
    if len(argv) >= 5 and argv[0] in ("collect-ninja", "collect-make"):
        src, build, out, targets = os.path.abspath(argv[1]), argv[2], argv[3], argv[4:]
        used = (used_files_ninja if argv[0] == "collect-ninja" else used_files_make)(build, targets)
        used = {os.path.normpath(os.path.join(build, u)) if not os.path.isabs(u) else u
                for u in used}
        write_components(components_of(src, used), out)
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
