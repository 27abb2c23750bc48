#!/usr/bin/env bash
# Fails when any ELF file under FOLDER needs a C library newer than FLOOR
# (default 2.28): a GLIBC_ version above it among the versions its dynamic
# symbols ask for, as objdump -T lists them (read here with readelf, which
# reads every architecture's files). Prints each file's highest version.
# usage: tests/linux/glibc_floor.sh FOLDER [FLOOR]
set -euo pipefail
folder=${1:?usage: glibc_floor.sh FOLDER [FLOOR]} floor=${2:-2.28}
command -v readelf >/dev/null || { echo "readelf (binutils) is missing"; exit 1; }
# above VERSION: whether VERSION is newer than the floor.
above() { [ "$1" != "$floor" ] && [ "$(printf '%s\n%s\n' "$floor" "$1" | sort -V | tail -n1)" = "$1" ]; }
failed=0 files=0
while IFS= read -r -d '' file; do
    [ "$(head -c4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    files=$((files + 1))
    listed=$(readelf -W --dyn-syms "$file") || { echo "readelf cannot read $file"; exit 1; }
    symbols=$(grep -o '[^ ]*@GLIBC_[0-9.]*' <<<"$listed" | sort -u || true)
    highest=$(sed 's/.*@GLIBC_//' <<<"$symbols" | sort -uV | tail -n1)
    printf '%-8s %s\n' "${highest:-none}" "${file#"$folder"/}"
    while read -r symbol; do
        [ -n "$symbol" ] && above "${symbol##*@GLIBC_}" || continue
        echo "  needs $symbol, above glibc $floor"
        failed=1
    done <<<"$symbols"
done < <(find "$folder" -type f -print0)
[ "$files" -gt 0 ] || { echo "no ELF file under $folder"; exit 1; }
[ "$failed" -eq 0 ] || { echo "FAIL: $folder needs a glibc newer than $floor"; exit 1; }
echo "every ELF file of $folder ($files) runs with glibc $floor"
