#include "core/single_store.h"

#include <cfloat>
#include <cmath>

#include "core/fault.h"

namespace aimchart {

float storeSingle(long double value, int location) {
  if (std::isnan(value)) raiseFault(RunTimeErrorCode::InvalidOperation, location);
  const float stored = static_cast<float>(value);
  if (std::isinf(stored) && !std::isinf(value)) raiseFault(RunTimeErrorCode::Overflow, location);
  return stored;
}

float storeTypedSingle(long double value) {
  if (value > static_cast<long double>(FLT_MAX) || value < -static_cast<long double>(FLT_MAX)) {
    // Rounding could still bring a value just above FLT_MAX back into range.
    const float stored = static_cast<float>(value);
    if (!std::isinf(stored)) return stored;
    return std::signbit(value) ? -INFINITY : INFINITY;
  }
  return static_cast<float>(value);
}

long double checkedQuotient(long double numerator, long double denominator, int location) {
  if (denominator == 0) raiseFault(RunTimeErrorCode::DivisionByZero, location);
  return numerator / denominator;
}

long double checkedSquareRoot(long double value, int location) {
  if (value < 0) raiseFault(RunTimeErrorCode::InvalidOperation, location);
  return std::sqrt(value);
}

}  // namespace aimchart
