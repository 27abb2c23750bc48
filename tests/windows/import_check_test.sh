#!/usr/bin/env bash
# The Windows 7 import check can fail, for each reason that Windows 7 refuses
# to start a program: usage: import_check_test.sh CHECKER FUNCTIONS SCRATCH
#   CHECKER    tools/windows/win7/check_win7_imports.py
#   FUNCTIONS  the functions after Windows 7, as "check_win7_imports.py derive" wrote them
#   SCRATCH    a folder for the probes (emptied first)
# First derives the list from a small header written the ways the MinGW-w64
# headers declare functions and guard them. Then builds tiny Windows programs
# with MinGW-w64, each importing one thing that Windows 7 SP1 lacks (and some
# that import nothing of the kind), runs the check on each and wants its exact
# exit status and the line that names what is missing.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 CHECKER FUNCTIONS SCRATCH" >&2; exit 2; }
checker=$(realpath "$1") functions=$(realpath "$2") scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
cd "$scratch"

failed=0
# report OK TEXT...: a failure unless OK is 0.
report() {
    local ok=$1
    shift
    if [ "$ok" -eq 0 ]; then
        printf 'ok   %s\n' "$*"
    else
        printf 'FAIL %s\n' "$*"
        failed=$((failed + 1))
    fi
}

# The list from the headers: which functions count as after Windows 7.
mkdir headers
cat >headers/sdkddkver.h <<'EOF'
#define _WIN32_WINNT_WIN7 0x0601
#define _WIN32_WINNT_WIN8 0x0602
#define NTDDI_WIN7 0x06010000
#define NTDDI_WIN8 0x06020000
#define NTDDI_WINBLUE 0x06030000
EOF
cat >headers/declarations.h <<'EOF'
#if NTDDI_VERSION >= NTDDI_WIN8
STDAPI StdApi8(int a);
STDAPI_(BOOL) StdApiType8(int a);
WINBASEAPI BOOL WINAPI
Split8 (
    int a);
#ifdef UNICODE
WINOLEAPI Nested8(void);
#endif
#endif
#if (_WIN32_WINNT >= _WIN32_WINNT_WIN7)
WINUSERAPI UINT WINAPI Seven(void);
#endif
#if _WIN32_WINNT < 0x0602
WINBASEAPI VOID WINAPI Before8(void);
#else
WINBASEAPI VOID WINAPI Else8(void);
#endif
#if !(_WIN32_WINNT < 0x0602)
WINBASEAPI VOID WINAPI NotBefore8(void);
#endif
#if (NTDDI_VERSION >= NTDDI_WINBLUE) && !defined(NO_EXTRAS)
int WSAAPI Blue(void);
#endif
#if _WIN32_WINNT >= 0x0602 || defined(EVERYWHERE)
WINBASEAPI VOID WINAPI Either(void);
#endif
WINBASEAPI VOID WINAPI Twice(void);
#if _WIN32_WINNT >= 0x0602
WINBASEAPI VOID WINAPI Twice(void);
#endif
EOF
: >supplement.txt
python3 "$checker" derive headers supplement.txt derived.txt >/dev/null
# NAME LISTED: LISTED 1 when NAME counts as after Windows 7, 0 when not.
for entry in "StdApi8 1" "StdApiType8 1" "Split8 1" "Nested8 1" "Else8 1" "NotBefore8 1" \
             "Blue 1" "Seven 0" "Before8 0" "Either 0" "Twice 0"; do
    read -r name listed <<<"$entry"
    found=0
    cut -f1 derived.txt | grep -qx "$name" && found=1
    report $((found != listed)) "derive $name: listed $found, wanted $listed"
done

# Sources. Windows 8 declarations need _WIN32_WINNT raised; the binary is what counts.
cat >clean.c <<'EOF'
#include <windows.h>
int main(void) { SRWLOCK lock; InitializeSRWLock(&lock); return GetTickCount64() == 0; }
EOF
cat >shcore.c <<'EOF'
#define _WIN32_WINNT 0x0603
#include <windows.h>
#include <shellscalingapi.h>
int main(void) {
    UINT x, y;
    return GetDpiForMonitor(MonitorFromPoint((POINT){0, 0}, 0), MDT_EFFECTIVE_DPI, &x, &y) != 0;
}
EOF
cat >barrier.c <<'EOF'
#include <windows.h>
int main(void) { SYNCHRONIZATION_BARRIER b; return !InitializeSynchronizationBarrier(&b, 1, -1); }
EOF
cat >pointer.c <<'EOF'
#define _WIN32_WINNT 0x0602
#define WINVER 0x0602
#include <windows.h>
int main(void) { POINTER_INPUT_TYPE type; return GetPointerType(1, &type); }
EOF
cat >address.c <<'EOF'
#define _WIN32_WINNT 0x0602
#include <windows.h>
int main(void) { LONG v = 0, c = 1; return !WaitOnAddress(&v, &c, sizeof v, 0); }
EOF
cat >mta.c <<'EOF'
#define _WIN32_WINNT 0x0602
#include <windows.h>
#include <objbase.h>
int main(void) { CO_MTA_USAGE_COOKIE c; return CoIncrementMTAUsage(&c) != S_OK; }
EOF
cat >ordinal.c <<'EOF'
#include <windows.h>
#include <commctrl.h>
int main(void) { InitCommonControls(); return 0; }
EOF
cat >runtime.cpp <<'EOF'
#include <thread>
int main() { int n = 0; std::thread t([&] { n = 1; }); t.join(); return n - 1; }
EOF
cat >coalescable.c <<'EOF'
#include <windows.h>
int main(void) { return (int)SetCoalescableTimer(NULL, 1, 10, NULL, 0); }
EOF
cat >dxgi2.c <<'EOF'
#define COBJMACROS
#include <dxgi1_3.h>
int main(void) { void *factory; return (int)CreateDXGIFactory2(0, &IID_IDXGIFactory2, &factory); }
EOF
# What the package ships, as resolve_shipped.py writes it for a build.
printf 'runtime\t/mingw/%s\t%s\n' libstdc++-6.dll libstdc++-6.dll libgcc_s_dw2-1.dll libgcc_s_dw2-1.dll \
    libwinpthread-1.dll libwinpthread-1.dll >shipped.tsv

# import_library ARCH OUT DEF-LINE... writes an import library from a .def;
# --delay makes it one of delay-loaded imports.
import_library() {
    local arch=$1 out=$2 delay=
    shift 2
    if [ "$1" = --delay ]; then delay=1; shift; fi
    printf '%s\n' "$@" >"$out.def"
    # -k: import by the plain name, as Windows DLLs export it
    if [ -n "$delay" ]; then
        "$arch-w64-mingw32-dlltool" -k -d "$out.def" --output-delaylib "$out"
    else
        "$arch-w64-mingw32-dlltool" -k -d "$out.def" -l "$out"
    fi
}
# i686 names stdcall functions with the size of their arguments.
at() { [ "$1" = i686 ] && echo "@$2"; true; }

# build NAME ARCH: NAME-ARCH.exe
build() {
    local name=$1 arch=$2 exe=$1-$2.exe
    local cc="$arch-w64-mingw32-gcc-posix"
    case $name in
        clean) "$cc" clean.c -o "$exe" ;;
        shcore) "$cc" shcore.c -o "$exe" -lshcore ;;
        barrier) "$cc" barrier.c -o "$exe" ;;
        coalescable) "$cc" coalescable.c -o "$exe" ;;
        dxgi2) "$cc" dxgi2.c -o "$exe" -ldxgi -luuid ;;
        delayed | delayed-directory)
            import_library "$arch" "user32-delay-$arch.a" --delay "LIBRARY user32.dll" EXPORTS \
                "GetPointerType$(at "$arch" 8)"
            "$cc" pointer.c -o "$exe" "user32-delay-$arch.a"
            if [ "$name" = delayed-directory ]; then
                # GNU ld leaves the header's delay-load directory empty: fill it in,
                # as Microsoft's linker and LLD do.
                local descriptor
                descriptor=$("$arch-w64-mingw32-nm" "$exe" | awk '/__DELAY_IMPORT_DESCRIPTOR_/ { print $1 }')
                python3 - "$exe" "$descriptor" <<'EOF'
import struct, sys
path, address = sys.argv[1], int(sys.argv[2], 16)
data = bytearray(open(path, "rb").read())
optional = struct.unpack_from("<I", data, 0x3C)[0] + 24
plus = struct.unpack_from("<H", data, optional)[0] == 0x20B
base = struct.unpack_from("<Q" if plus else "<I", data, optional + (24 if plus else 28))[0]
struct.pack_into("<II", data, optional + (112 if plus else 96) + 13 * 8, address - base, 32)
open(path, "wb").write(data)
EOF
            fi ;;
        apiset)
            import_library "$arch" "synch-$arch.a" "LIBRARY api-ms-win-core-synch-l1-2-0.dll" EXPORTS \
                "WaitOnAddress$(at "$arch" 16)"
            "$cc" address.c -o "$exe" "synch-$arch.a" ;;
        mta)
            import_library "$arch" "ole32-$arch.a" "LIBRARY ole32.dll" EXPORTS \
                "CoIncrementMTAUsage$(at "$arch" 4)"
            "$cc" mta.c -o "$exe" "ole32-$arch.a" ;;
        ordinal)
            import_library "$arch" "comctl32-ordinal-$arch.a" "LIBRARY comctl32.dll" EXPORTS \
                "InitCommonControls$(at "$arch" 0) @17 NONAME"
            "$cc" ordinal.c -o "$exe" "comctl32-ordinal-$arch.a" ;;
        runtime) "$arch-w64-mingw32-g++-posix" runtime.cpp -o "$exe" ;;
    esac
}

# NAME ARCH STATUS|CHECK OPTIONS|LINE: the check of NAME-ARCH.exe exits with
# STATUS (1 a failure, 0 none) and prints LINE, an extended regular expression.
cases=(
    "shcore i686 1||^shcore-i686.exe: shcore.dll: no such DLL in Windows 7$"
    "barrier i686 1||^barrier-i686.exe: kernel32.dll!InitializeSynchronizationBarrier: not in Windows 7 \(.*Windows 8\)$"
    "barrier x86_64 1||^barrier-x86_64.exe: kernel32.dll!InitializeSynchronizationBarrier: not in Windows 7 \(.*Windows 8\)$"
    "mta i686 1||^mta-i686.exe: ole32.dll!CoIncrementMTAUsage: not in Windows 7 \(combaseapi.h declares it for Windows 8 and later\)$"
    "delayed i686 1||^delayed-i686.exe: user32.dll!GetPointerType: not in Windows 7 \(winuser.h .*Windows 8 and later; delay-loaded\)$"
    "delayed-directory x86_64 1||^delayed-directory-x86_64.exe: user32.dll!GetPointerType: not in Windows 7 \(.*; delay-loaded\)$"
    "ordinal i686 1||^ordinal-i686.exe: comctl32.dll!#17: imported by ordinal from Windows"
    "ordinal x86_64 1||^ordinal-x86_64.exe: comctl32.dll!#17: imported by ordinal from Windows"
    "apiset i686 1||^apiset-i686.exe: api-ms-win-core-synch-l1-2-0.dll: an API set, refused for Windows 7"
    "runtime i686 1||^runtime-i686.exe: libstdc\+\+-6.dll: no such DLL in Windows 7$"
    "runtime i686 0|--shipped shipped.tsv|^every import is in Windows 7 SP1 "
    "coalescable i686 1||^coalescable-i686.exe: user32.dll!SetCoalescableTimer: not in Windows 7 \(post-win7-unguarded.txt: user32, Windows 8\)$"
    "dxgi2 x86_64 1||^dxgi2-x86_64.exe: dxgi.dll!CreateDXGIFactory2: not in Windows 7 \(post-win7-unguarded.txt: dxgi, Windows 8.1\)$"
    "clean i686 0||^every import is in Windows 7 SP1 "
    "clean x86_64 0||^every import is in Windows 7 SP1 "
)
for entry in "${cases[@]}"; do
    IFS='|' read -r head options line <<<"$entry"
    read -r name arch status <<<"$head"
    [ -f "$name-$arch.exe" ] || build "$name" "$arch"
    set +e
    # shellcheck disable=SC2086 # options are words
    output=$(python3 "$checker" check $options "$functions" "$name-$arch.exe" 2>&1)
    got=$?
    set -e
    problem=
    if [ "$got" -ne "$status" ]; then
        problem="exit status $got, not $status"
    elif ! grep -Eq -- "$line" <<<"$output"; then
        problem="no line matching: $line"
    fi
    report $((${#problem} > 0)) "check $name $arch $options${problem:+: $problem}"
    [ -z "$problem" ] || printf '%s\n' "$output"
done
[ "$failed" -eq 0 ] || { echo "$failed cases failed"; exit 1; }
echo "every case passed"
