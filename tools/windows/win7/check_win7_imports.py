#!/usr/bin/env python3
"""Checks that Windows binaries import nothing that Windows 7 SP1 lacks.

  check_win7_imports.py derive HEADERS SUPPLEMENT OUT
      Writes to OUT the functions that came after Windows 7, one a line with
      where that comes from: every function that the MinGW-w64 headers
      (HEADERS, /usr/share/mingw-w64/include) declare only where _WIN32_WINNT,
      WINVER or NTDDI_VERSION is required to be Windows 8 or later, and those
      of SUPPLEMENT: functions of Windows 8 and later that the headers declare
      with no version guard at all.
  check_win7_imports.py check [--shipped LIST] FUNCTIONS BINARY...
      Reads the import tables of each binary (PE32 or PE32+), ordinary and
      delay-loaded, and fails on every import
        - from a DLL that is neither one of ours (the binaries themselves and
          the files that LIST, the shipped-files list as resolve_shipped.py
          resolved it for the build, names) nor
          one that Windows 7 SP1 has (windows7-dlls.txt beside this script;
          API sets, api-ms-win-* and ext-ms-win-*, are all refused);
        - of a function in FUNCTIONS (what derive wrote) from a Windows DLL;
        - by ordinal from a Windows DLL, which cannot be checked by name.
      Only the import tables are read: a function that a binary loads with
      GetProcAddress at run time is not in them.

Exit status: 0 when every import is in Windows 7, 1 when any is not, 2 when
the command line or an input file is wrong.
"""
import argparse
import os
import re
import struct
import sys

WIN7 = 0x0601
RELEASES = {0x0602: "Windows 8", 0x0603: "Windows 8.1", 0x0A00: "Windows 10"}
VERSION_MACROS = {"_WIN32_WINNT", "WINVER", "NTDDI_VERSION"}
HERE = os.path.dirname(os.path.abspath(__file__))
WINDOWS7_DLLS = os.path.join(HERE, "windows7-dlls.txt")


class UsageError(Exception):
    pass


# ---------------------------------------------------------------- headers

# A declaration is a calling convention, or an API macro that carries one
# (STDAPI, STDAPI_(type), LWSTDAPI, WINOLEAPI_(type), WSAAPI, NTAPI, ...),
# followed by the function's name and its parameter list, possibly on later
# lines. Pointer typedefs, "(WINAPI *name)(", do not match.
DECLARATION = re.compile(
    r"\b(?:[A-Z][A-Z0-9_]*APIV?(?:_\s*\([^()]*\))?|APIENTRY|STDAPICALLTYPE|NET_API_FUNCTION"
    r"|RPC_ENTRY|CALLBACK|__stdcall)\s+(\w+)\s*\(")
# Comments go, string literals stay: "*/*" in a header is a MIME type, not a comment.
COMMENT_OR_STRING = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|/\*.*?\*/|//[^\n]*',
                               re.S)
TOKEN = re.compile(r"\s*(\|\||&&|>=|<=|==|!=|[()!<>,]|0[xX][0-9A-Fa-f]+|\d+|\w+|\S)")


def strip_comments(text):
    def blank(match):
        token = match.group(0)
        return token if token[0] in "\"'" else "\n" * token.count("\n") + " "
    return COMMENT_OR_STRING.sub(blank, text)


def version_names(headers):
    """The values of the version names that sdkddkver.h defines (NTDDI_WIN8, _WIN32_WINNT_WIN8, ...)."""
    path = os.path.join(headers, "sdkddkver.h")
    try:
        with open(path, encoding="latin-1") as f:
            text = strip_comments(f.read())
    except OSError as error:
        raise UsageError(f"{path}: {error.strerror}")
    raw = dict(re.findall(r"^\s*#\s*define\s+((?:NTDDI|_WIN32_WINNT)_\w+)\s+(\w+)\s*$", text, re.M))
    values = {}
    for name in raw:
        seen, value = set(), raw[name]
        while value in raw and value not in seen:  # NTDDI_LONGHORN -> NTDDI_VISTA -> NTDDI_WIN6
            seen.add(value)
            value = raw[value]
        if re.fullmatch(r"0[xX][0-9A-Fa-f]+|\d+", value):
            values[name] = int(value, 0)
    if "_WIN32_WINNT_WIN8" not in values or "NTDDI_WIN8" not in values:
        raise UsageError(f"{path}: no Windows 8 version names")
    return values


class Condition:
    """The lowest Windows version that an #if condition being true (or false) implies."""

    def __init__(self, text, names):
        """text None: a condition on something other than the version (#ifdef, #ifndef)."""
        self.names = names
        self.tokens = [t for t in TOKEN.findall(text or "?") if t]
        self.at = 0
        try:
            self.tree = self.either()
            if self.at != len(self.tokens):
                self.tree = ("unknown",)
        except IndexError:
            self.tree = ("unknown",)

    def peek(self):
        return self.tokens[self.at] if self.at < len(self.tokens) else None

    def take(self):
        self.at += 1
        return self.tokens[self.at - 1]

    def either(self):
        terms = [self.both()]
        while self.peek() == "||":
            self.take()
            terms.append(self.both())
        return ("or", terms) if len(terms) > 1 else terms[0]

    def both(self):
        terms = [self.unary()]
        while self.peek() == "&&":
            self.take()
            terms.append(self.unary())
        return ("and", terms) if len(terms) > 1 else terms[0]

    def unary(self):
        if self.peek() == "!":
            self.take()
            return ("not", self.unary())
        if self.peek() == "(":
            self.take()
            inner = self.either()
            if self.take() != ")":
                raise IndexError
            return self.compared(inner)
        if self.peek() == "defined":
            self.take()
            if self.take() == "(":
                self.take()
                self.take()
            return ("unknown",)
        return self.compared(self.operand())

    def operand(self):
        token = self.take()
        if self.peek() == "(":  # a function-like macro: WINAPI_FAMILY_PARTITION(...)
            depth = 0
            while True:
                t = self.take()
                depth += {"(": 1, ")": -1}.get(t, 0)
                if depth == 0:
                    break
            return ("unknown",)
        if token in VERSION_MACROS:
            return ("macro", token)
        if re.fullmatch(r"0[xX][0-9A-Fa-f]+|\d+", token):
            return ("value", int(token, 0))
        if token in self.names:
            return ("value", self.names[token])
        return ("unknown",)

    def compared(self, left):
        if self.peek() not in (">=", ">", "<=", "<", "==", "!="):
            return left
        op = self.take()
        right = self.operand()
        if left[0] == "value" and right[0] == "macro":  # 0x0602 <= _WIN32_WINNT
            left, right = right, left
            op = {">=": "<=", ">": "<", "<=": ">=", "<": ">"}.get(op, op)
        if left[0] == "macro" and right[0] == "value":
            return ("test", op, right[1])
        return ("unknown",)

    def lowest(self, negated=False):
        return self._lowest(self.tree, negated)

    def _lowest(self, tree, negated):
        kind = tree[0]
        if kind == "not":
            return self._lowest(tree[1], not negated)
        if kind in ("and", "or"):
            found = [self._lowest(t, negated) for t in tree[1]]
            if (kind == "and") != negated:  # every term holds: the strictest one counts
                known = [v for v in found if v is not None]
                return max(known) if known else None
            # one of the terms holds: only a version that all of them imply counts
            return None if None in found else min(found)
        if kind == "test":
            _, op, value = tree
            if negated:
                op = {">=": "<", ">": "<=", "<=": ">", "<": ">=", "==": "!=", "!=": "=="}[op]
            if op == ">":
                value += 1
            elif op not in (">=", "=="):
                return None
            return value >> 16 if value > 0xFFFF else value  # NTDDI values are 0xMMmm0000
        return None


def header_versions(folder):
    """For each function the headers declare: the lowest version it is declared for, and where."""
    names = version_names(folder)
    lowest = {}
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if not name.endswith(".h"):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="latin-1") as header:
                text = strip_comments(header.read()).replace("\\\n", " ")
            where = os.path.relpath(path, folder)
            groups = []  # per open #if: the conditions seen so far and the active branch's version
            code = []

            def declare():
                version = max([g[1] for g in groups if g[1] is not None], default=0)
                for match in DECLARATION.finditer("\n".join(code)):
                    function = match.group(1)
                    if function not in lowest or version < lowest[function][0]:
                        lowest[function] = (version, where)
                code.clear()

            for line in text.split("\n"):
                directive = re.match(r"\s*#\s*(\w+)(.*)", line)
                if not directive:
                    code.append(line)
                    continue
                declare()
                word, rest = directive.groups()
                if word in ("if", "ifdef", "ifndef"):
                    condition = Condition(rest if word == "if" else None, names)
                    groups.append([[condition], condition.lowest()])
                elif word == "elif" and groups:
                    condition = Condition(rest, names)
                    groups[-1][0].append(condition)
                    groups[-1][1] = condition.lowest()
                elif word == "else" and groups:
                    # every earlier branch was false
                    implied = [c.lowest(negated=True) for c in groups[-1][0]]
                    known = [v for v in implied if v is not None]
                    groups[-1][1] = max(known) if known else None
                elif word == "endif" and groups:
                    groups.pop()
            declare()
    return lowest


def release(version):
    return RELEASES.get(version, f"_WIN32_WINNT {version:#06x}")


def derive(headers, supplement, out):
    versions = header_versions(headers)
    later = {f: f"{where} declares it for {release(v)} and later"
             for f, (v, where) in versions.items() if v > WIN7}
    extra = {}
    try:
        with open(supplement) as f:
            for line in f:
                function, _, note = line.partition("#")
                if function.strip():
                    extra[function.strip()] = f"{os.path.basename(supplement)}: {note.strip()}"
    except OSError as error:
        raise UsageError(f"{supplement}: {error.strerror}")
    unknown = sorted(extra.keys() - versions.keys())
    if unknown:
        print(f"the supplement names functions the headers do not declare: {unknown}",
              file=sys.stderr)
        return 1
    listed = {**extra, **later}
    with open(out, "w") as listing:
        listing.writelines(f"{f}\t{listed[f]}\n" for f in sorted(listed))
    print(f"{len(listed)} functions after Windows 7: {len(later)} from the headers' "
          f"version guards, {len(extra.keys() - later.keys())} more from the supplement")
    return 0


# ---------------------------------------------------------------- binaries

class PeFile:
    def __init__(self, path):
        try:
            with open(path, "rb") as f:
                self.data = f.read()
        except OSError as error:
            raise UsageError(f"{path}: {error.strerror}")
        try:
            self._read_headers()
        except (struct.error, ValueError):
            raise UsageError(f"{path}: not a Windows binary")

    def _read_headers(self):
        if self.data[:2] != b"MZ":
            raise ValueError
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[pe:pe + 4] != b"PE\0\0":
            raise ValueError
        sections, optional_size = struct.unpack_from("<H12xH", self.data, pe + 6)
        optional = pe + 24
        magic = struct.unpack_from("<H", self.data, optional)[0]
        if magic not in (0x10B, 0x20B):
            raise ValueError
        self.pe32plus = magic == 0x20B
        if self.pe32plus:
            self.image_base = struct.unpack_from("<Q", self.data, optional + 24)[0]
        else:
            self.image_base = struct.unpack_from("<I", self.data, optional + 28)[0]
        self.image_size = struct.unpack_from("<I", self.data, optional + 56)[0]
        count_at = optional + (108 if self.pe32plus else 92)
        count = struct.unpack_from("<I", self.data, count_at)[0]
        self.directories = [struct.unpack_from("<II", self.data, count_at + 4 + 8 * i)
                            for i in range(min(count, 16))]
        self.directories += [(0, 0)] * (16 - len(self.directories))
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            name = self.data[table + 40 * i:table + 40 * i + 8].rstrip(b"\0").decode("latin-1")
            size, rva, raw_size, raw = struct.unpack_from("<IIII", self.data, table + 40 * i + 8)
            self.sections.append((name, rva, max(size, raw_size), raw, raw_size))
        self.width, self.ordinal_flag = (8, 1 << 63) if self.pe32plus else (4, 1 << 31)

    def offset(self, rva):
        for _, start, size, raw, raw_size in self.sections:
            if start <= rva < start + size and rva - start < raw_size:
                return raw + rva - start
        raise ValueError(f"address {rva:#x} is in no section")

    def string(self, rva):
        at = self.offset(rva)
        end = self.data.index(b"\0", at)
        return self.data[at:end].decode("latin-1")

    def thunks(self, rva, address_base=0):
        """The names (or "#ordinal"s) of a lookup table's entries."""
        at = self.offset(rva)
        names = []
        while True:
            value = int.from_bytes(self.data[at:at + self.width], "little")
            if not value:
                return names
            if value & self.ordinal_flag:
                names.append(f"#{value & 0xFFFF}")
            else:
                names.append(self.string((value - address_base) + 2))
            at += self.width

    def imports(self):
        """(dll, function or "#ordinal", delay-loaded) for every import."""
        result = []
        rva = self.directories[1][0]
        while rva:
            lookup, _, _, name, addresses = struct.unpack_from("<IIIII", self.data, self.offset(rva))
            if not name:
                break
            dll = self.string(name)
            result += [(dll, f, False) for f in self.thunks(lookup or addresses)]
            rva += 20
        for dll, lookup, base in self.delay_descriptors():
            result += [(dll, f, True) for f in self.thunks(lookup, base)]
        return result

    def delay_descriptors(self):
        """(dll, name table RVA, address base) of each delay-load descriptor."""
        rva, size = self.directories[13]
        if rva:
            found = []
            # up to a descriptor of zeros or the directory's end, whichever comes first
            for at in range(rva, rva + (size or 1 << 20) - 31, 32):
                fields = struct.unpack_from("<8I", self.data, self.offset(at))
                if not fields[1]:
                    break
                # Attributes bit 0 clear: an old linker's descriptor, of addresses instead of RVAs
                base = 0 if fields[0] & 1 else self.image_base
                found.append((self.string(fields[1] - base), fields[4] - base, base))
            return found
        # GNU ld (2.40 at least) leaves the delay-load directory empty for
        # dlltool's delay-import libraries, whose descriptors the program's own
        # helper reads: find them by their shape.
        return [d for d in (self.gnu_delay_descriptor(at) for at in self.candidates()) if d]

    def candidates(self):
        for name, _, _, raw, raw_size in self.sections:
            if name.startswith(".debug") or not raw_size:
                continue
            at = self.data.find(b"\1\0\0\0", raw, raw + raw_size - 32)
            while at != -1:
                if (at - raw) % 4 == 0:
                    yield at
                at = self.data.find(b"\1\0\0\0", at + 1, raw + raw_size - 32)

    def gnu_delay_descriptor(self, at):
        _, name, handle, addresses, lookup, bound, unload, stamp = struct.unpack_from(
            "<8I", self.data, at)
        if stamp or bound or unload or not all(0 < v < self.image_size
                                               for v in (name, handle, addresses, lookup)):
            return None
        try:
            dll = self.string(name)
            if not re.fullmatch(r"[\w.+-]+\.(?:dll|drv|exe|ocx|cpl)", dll, re.I):
                return None
            functions = self.thunks(lookup)
            self.offset(handle)
            self.offset(addresses + self.width * len(functions))
        except ValueError:
            return None
        if not functions or not all(re.fullmatch(r"#\d+|[A-Za-z_?@$][\w?@$]*", f)
                                    for f in functions):
            return None
        return dll, lookup, 0


def windows7_dlls():
    with open(WINDOWS7_DLLS) as f:
        return {line.split("#")[0].strip().lower() for line in f} - {""}


def shipped_names(path):
    """The lower-case file names of the shipped files, from the resolved list."""
    names = set()
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
    except OSError as error:
        raise UsageError(f"{path}: {error.strerror}")
    for number, line in enumerate(lines, 1):
        fields = line.rstrip("\n").split("\t")
        if len(fields) != 3:
            raise UsageError(f"{path}:{number}: not 'KIND<tab>FILE<tab>PATH IN THE PACKAGE'")
        names.add(fields[2].replace("\\", "/").rsplit("/", 1)[-1].lower())
    return names


def read_listing(path):
    unavailable = {}
    try:
        with open(path) as f:
            for line in f:
                function, _, where = line.rstrip("\n").partition("\t")
                if function.strip():
                    unavailable[function.strip()] = where.strip() or os.path.basename(path)
    except OSError as error:
        raise UsageError(f"{path}: {error.strerror}")
    return unavailable


def check(listing, binaries, shipped):
    unavailable = read_listing(listing)
    ours = {os.path.basename(b).lower() for b in binaries}
    if shipped:
        ours |= shipped_names(shipped)
    windows = windows7_dlls()
    tables = {}
    for binary in binaries:
        try:
            tables[binary] = PeFile(binary).imports()
        except (ValueError, struct.error) as error:
            raise UsageError(f"{binary}: import tables unreadable: {error}")
    failures = 0
    for binary, imports in tables.items():
        shown = os.path.basename(binary)
        from_others = [(dll.lower(), f, delayed) for dll, f, delayed in imports
                       if dll.lower() not in ours]
        dlls = sorted({dll for dll, _, _ in from_others})
        print(f"{shown}: {len(from_others)} imports from {len(dlls)} DLLs not ours "
              f"({', '.join(dlls)})")
        problems = []
        for dll in dlls:
            if dll.startswith(("api-ms-win-", "ext-ms-win-")):
                problems.append(f"{shown}: {dll}: an API set, refused for Windows 7 "
                                f"(see {os.path.basename(WINDOWS7_DLLS)})")
            elif dll not in windows:
                problems.append(f"{shown}: {dll}: no such DLL in Windows 7")
        for dll, function, delayed in from_others:
            if dll not in windows:
                continue  # already failed as a whole
            note = "; delay-loaded" if delayed else ""
            if function.startswith("#"):
                problems.append(f"{shown}: {dll}!{function}: imported by ordinal from Windows, "
                                f"which cannot be checked by name against Windows 7{note}")
            elif function in unavailable:
                problems.append(f"{shown}: {dll}!{function}: not in Windows 7 "
                                f"({unavailable[function]}{note})")
        for problem in problems:
            print(problem)
        failures += len(problems)
    if failures:
        print(f"{failures} reasons for Windows 7 SP1 to refuse these binaries")
        return 1
    print(f"every import is in Windows 7 SP1 ({len(binaries)} "
          f"{'binary' if len(binaries) == 1 else 'binaries'})")
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    derived = commands.add_parser("derive")
    derived.add_argument("headers")
    derived.add_argument("supplement")
    derived.add_argument("out")
    checked = commands.add_parser("check")
    checked.add_argument("--shipped", metavar="LIST")
    checked.add_argument("functions")
    checked.add_argument("binaries", nargs="+", metavar="binary")
    args = parser.parse_args(argv)  # exits with status 2 on a wrong command line
    try:
        if args.command == "derive":
            return derive(args.headers, args.supplement, args.out)
        return check(args.functions, args.binaries, args.shipped)
    except UsageError as error:
        print(f"check_win7_imports.py: {error}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
