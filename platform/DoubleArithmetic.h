// Every result is an IEEE double rounded once per operation, in the order the
// code gives, and the last bit decides the floored humidity. The x87's 80-bit
// registers round twice: 11.0 / 3.5 ℃ would read 18 % instead of 19 %. A
// build that evaluates doubles in wider registers (32-bit x86 without
// -msse2 -mfpmath=sse) is refused here rather than shipped with wrong results.
#pragma once

#include <cfloat>

#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "doubles must be computed as doubles: on 32-bit x86 build with -msse2 -mfpmath=sse"
#endif
