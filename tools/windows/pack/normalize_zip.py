#!/usr/bin/env python3
"""normalize_zip.py IN OUT: the same zip with its entries sorted by name, each
dated SOURCE_DATE_EPOCH (in UTC), with plain permissions, so that two builds
of one commit give the same bytes."""
import os
import sys
import time
import zipfile

source, target = sys.argv[1:3]
stamp = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
with zipfile.ZipFile(source) as zin, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as zout:
    for info in sorted(zin.infolist(), key=lambda i: i.filename):
        entry = zipfile.ZipInfo(info.filename, date_time=max(stamp, (1980, 1, 1, 0, 0, 0)))
        entry.create_system = 3  # Unix, so that the permissions below count
        entry.external_attr = (0o40755 << 16) | 0x10 if info.is_dir() else 0o100644 << 16
        entry.compress_type = zipfile.ZIP_STORED if info.is_dir() else zipfile.ZIP_DEFLATED
        zout.writestr(entry, zin.read(info.filename), compresslevel=9)
