/* Put before every source file of the self-contained Linux packages, Qt's
   and Quorvane's (-include): they are built on Debian 11, whose C library
   (2.31) gave exp, exp2, log, log2 and pow new symbol versions in 2.29, and a
   program that takes those does not start on a system with glibc 2.28
   (UOS V20). These directives bind every call to the versions that glibc
   2.28 has. Both versions run the same code of the system's library; the
   older ones also report range errors through errno, which nothing here
   reads. Any other symbol newer than 2.28 fails the package's check
   (tests/linux/glibc_floor.sh). */
#ifndef __ASSEMBLER__ /* (assembler sources are preprocessed with it too) */
#if defined(__x86_64__)
#define QUORVANE_GLIBC_MATH_VERSION "GLIBC_2.2.5"
#elif defined(__aarch64__)
#define QUORVANE_GLIBC_MATH_VERSION "GLIBC_2.17"
#else
#error "the versions of the math functions are known for x86_64 and aarch64 only"
#endif
__asm__(".symver exp,exp@" QUORVANE_GLIBC_MATH_VERSION);
__asm__(".symver exp2,exp2@" QUORVANE_GLIBC_MATH_VERSION);
__asm__(".symver log,log@" QUORVANE_GLIBC_MATH_VERSION);
__asm__(".symver log2,log2@" QUORVANE_GLIBC_MATH_VERSION);
__asm__(".symver pow,pow@" QUORVANE_GLIBC_MATH_VERSION);
#endif
