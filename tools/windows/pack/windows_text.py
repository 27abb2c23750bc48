#!/usr/bin/env python3
"""windows_text.py IN... OUT: the UTF-8 texts IN, one after the other, as
Windows' own editors read a text everywhere, Notepad of Windows 7 included
(and the installer's licence page): with a byte-order mark and CRLF line
ends."""
import sys


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    text = ""
    for name in argv[:-1]:
        with open(name, encoding="utf-8") as f:
            text += f.read()
    lines = text.replace("\r\n", "\n").split("\n")
    with open(argv[-1], "w", encoding="utf-8-sig", newline="") as f:
        f.write("\r\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
