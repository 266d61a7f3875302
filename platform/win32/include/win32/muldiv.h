#pragma once
// Scaling a 32-bit number by a fraction without intermediate overflow.

#include "win32/types.h"

extern "C" {

// number × numerator / denominator, computed in 64 bits and rounded to the nearest
// integer, halves away from zero. -1 when the denominator is 0 or the result does not
// fit in 32 bits.
int MulDiv(int number, int numerator, int denominator);
}
