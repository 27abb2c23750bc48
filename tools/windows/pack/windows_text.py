#!/usr/bin/env python3
"""windows_text.py IN OUT: the UTF-8 text IN as Windows' own editors read it
everywhere, Notepad of Windows 7 included: with a byte-order mark and CRLF
line ends."""
import sys


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[0], encoding="utf-8") as f:
        text = f.read()
    lines = text.replace("\r\n", "\n").split("\n")
    with open(argv[1], "w", encoding="utf-8-sig", newline="") as f:
        f.write("\r\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
