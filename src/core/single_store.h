#pragma once

namespace aimchart {

// Every number the program keeps is a float. Each assignment is evaluated in
// long double and rounded to the nearest float once, when it is stored. These
// helpers are the checked operations of such an evaluation.

// Rounds a computed value to float. A finite value beyond the float range is
// the overflow fault (code 6); a NaN is an invalid operation (code 5).
float storeSingle(long double value, int location);

// Rounds a typed number to float. A magnitude beyond the float range becomes
// the infinity of its sign instead of a fault, so that the station dialogue's
// range tests reject it like any other out-of-range answer.
float storeTypedSingle(long double value);

// numerator / denominator; a zero denominator (zero by zero included) is the
// division-by-zero fault (code 11).
long double checkedQuotient(long double numerator, long double denominator, int location);

// Square root; a negative argument is an invalid operation (code 5).
long double checkedSquareRoot(long double value, int location);

}  // namespace aimchart
