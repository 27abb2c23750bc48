#!/usr/bin/env python3
"""Checks that Windows binaries import nothing from Windows that Windows 7 SP1 lacks.

  check_imports.py derive HEADERS SUPPLEMENT OUT
      Writes to OUT the functions that came after Windows 7: every function
      that the MinGW-w64 headers (HEADERS, /usr/share/mingw-w64/include)
      declare only where _WIN32_WINNT, WINVER or NTDDI_VERSION is required to
      be Windows 8 (0x0602) or later, and those of SUPPLEMENT: functions of
      Windows 8 and later that the headers declare with no version guard at
      all, one a line, each with where it comes from.
  check_imports.py check LIST BINARY...
      Lists every function that each binary imports from a DLL that is not one
      of the binaries, that is from Windows, and fails on any that is in LIST.
      Only the import tables are read: a function that a binary loads with
      GetProcAddress at run time is not in them.
"""
import os
import re
import struct
import sys

WIN7 = 0x0601
NAMED_VERSIONS = {
    "_WIN32_WINNT_NT4": 0x0400, "_WIN32_WINNT_WIN2K": 0x0500, "_WIN32_WINNT_WINXP": 0x0501,
    "_WIN32_WINNT_WS03": 0x0502, "_WIN32_WINNT_VISTA": 0x0600, "_WIN32_WINNT_LONGHORN": 0x0600,
    "_WIN32_WINNT_WS08": 0x0600, "_WIN32_WINNT_WIN7": 0x0601, "_WIN32_WINNT_WIN8": 0x0602,
    "_WIN32_WINNT_WINBLUE": 0x0603, "_WIN32_WINNT_WINTHRESHOLD": 0x0A00,
    "_WIN32_WINNT_WIN10": 0x0A00,
}
VERSION_TEST = re.compile(
    r"\b(?:_WIN32_WINNT|WINVER|NTDDI_VERSION)\s*>=\s*\(?\s*(0x[0-9A-Fa-f]+|\w+)")
DECLARATION = re.compile(r"\b(?:WINAPI|NTAPI|APIENTRY|WINAPIV|STDAPICALLTYPE)\s+(\w+)\s*\(")


def required_version(condition):
    """The Windows version an #if condition requires, or None when it requires none."""
    if "||" in condition or "!" in condition.replace("!=", ""):
        return None  # an alternative or a negation requires nothing for certain
    required = None
    for match in VERSION_TEST.finditer(condition):
        token = match.group(1)
        if token.startswith("0x"):
            value = int(token, 16)
            if value > 0xFFFF:  # an NTDDI value: 0xMMmm0000
                value >>= 16
        elif token in NAMED_VERSIONS:
            value = NAMED_VERSIONS[token]
        elif token.startswith("NTDDI_WIN") or token.startswith("_WIN32_WINNT_WIN10"):
            value = 0x0A00 if "WIN10" in token else NAMED_VERSIONS.get(
                "_WIN32_WINNT_" + token[len("NTDDI_"):], None)
            if value is None:
                continue
        else:
            continue
        required = max(required or 0, value)
    return required


def header_versions(folder):
    """For each function declared in the headers, the lowest version it is declared for."""
    lowest = {}
    for root, _, files in os.walk(folder):
        for name in files:
            if not name.endswith(".h"):
                continue
            stack = []  # per open #if: the version its active branch requires
            with open(os.path.join(root, name), encoding="latin-1") as header:
                for line in header:
                    directive = line.strip()
                    if directive.startswith("#"):
                        words = directive[1:].strip()
                        if words.startswith(("if ", "if(", "ifdef", "ifndef")):
                            stack.append(required_version(words[2:]) if words.startswith("if") and
                                         not words.startswith(("ifdef", "ifndef")) else None)
                        elif words.startswith("elif"):
                            if stack:
                                stack[-1] = required_version(words[4:])
                        elif words.startswith("else"):
                            if stack:
                                stack[-1] = None
                        elif words.startswith("endif"):
                            if stack:
                                stack.pop()
                        continue
                    for match in DECLARATION.finditer(line):
                        version = max([v for v in stack if v is not None], default=0)
                        function = match.group(1)
                        lowest[function] = min(lowest.get(function, version), version)
    return lowest


def derive(headers, supplement, out):
    versions = header_versions(headers)
    from_headers = {f for f, v in versions.items() if v > WIN7}
    with open(supplement) as f:
        extra = {line.split("#")[0].strip() for line in f} - {""}
    unknown = sorted(extra - versions.keys())
    if unknown:
        print(f"the supplement names functions the headers do not declare: {unknown}")
        return 1
    unavailable = sorted(from_headers | extra)
    with open(out, "w") as listing:
        listing.write("\n".join(unavailable) + "\n")
    print(f"{len(unavailable)} functions after Windows 7: {len(from_headers)} from the headers' "
          f"version guards, {len(extra - from_headers)} more from the supplement")
    return 0


class PeFile:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        if self.data[:2] != b"MZ":
            raise ValueError(f"{path}: not a Windows binary")
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[pe:pe + 4] != b"PE\0\0":
            raise ValueError(f"{path}: not a Windows binary")
        sections, optional_size = struct.unpack_from("<H12xH", self.data, pe + 6)
        optional = pe + 24
        magic = struct.unpack_from("<H", self.data, optional)[0]
        self.pe32plus = magic == 0x20B
        directories = optional + (112 if self.pe32plus else 96)
        self.import_rva = struct.unpack_from("<I", self.data, directories + 8)[0]
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            size, rva, raw_size, raw = struct.unpack_from("<IIII", self.data, table + 40 * i + 8)
            self.sections.append((rva, max(size, raw_size), raw))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"address {rva:#x} is in no section")

    def string(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode("latin-1")

    def imports(self):
        """(dll, function) for every function imported by name."""
        result = []
        if not self.import_rva:
            return result
        at = self.offset(self.import_rva)
        while True:
            lookup, _, _, name, thunks = struct.unpack_from("<IIIII", self.data, at)
            if not name:
                break
            dll = self.string(name)
            entry = self.offset(lookup or thunks)
            width, ordinal_flag = (8, 1 << 63) if self.pe32plus else (4, 1 << 31)
            while True:
                value = int.from_bytes(self.data[entry:entry + width], "little")
                if not value:
                    break
                if not value & ordinal_flag:
                    result.append((dll, self.string(value + 2)))
                entry += width
            at += 20
        return result


def check(listing, binaries):
    with open(listing) as f:
        unavailable = {line.strip() for line in f if line.strip()}
    shipped = {os.path.basename(b).lower() for b in binaries}
    failures = 0
    for binary in binaries:
        from_windows = [(dll, fn) for dll, fn in PeFile(binary).imports()
                        if dll.lower() not in shipped]
        missing = [(dll, fn) for dll, fn in from_windows if fn in unavailable]
        dlls = sorted({dll.lower() for dll, _ in from_windows})
        print(f"{os.path.basename(binary)}: {len(from_windows)} functions from Windows "
              f"({', '.join(dlls)})")
        for dll, fn in missing:
            print(f"  not in Windows 7: {fn} ({dll})")
        failures += len(missing)
    if failures:
        print(f"{failures} imported functions that Windows 7 SP1 does not have")
        return 1
    print(f"every function that the {len(binaries)} binaries import from Windows is in Windows 7")
    return 0


def main(argv):
    if len(argv) == 4 and argv[0] == "derive":
        return derive(argv[1], argv[2], argv[3])
    if len(argv) >= 3 and argv[0] == "check":
        return check(argv[1], argv[2:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
