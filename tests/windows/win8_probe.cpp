// A program that calls a Windows 8 function directly, which the Windows 7
// import check must flag. MinGW-w64's headers declare this function for every
// Windows version, so it builds even for Windows 7.
#include <windows.h>

int main() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return now.dwLowDateTime == 0;
}
