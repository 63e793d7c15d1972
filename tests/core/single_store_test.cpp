#include "core/single_store.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "textio/fatal_error.h"

namespace aimchart {
namespace {

RunTimeErrorCode faultOf(void (*operation)()) {
  try {
    operation();
  } catch (const FatalFault& fault) {
    return fault.code;
  }
  ADD_FAILURE() << "no fault raised";
  return RunTimeErrorCode::InvalidOperation;
}

TEST(SingleStore, RoundsOnceToNearestFloat) {
  EXPECT_EQ(storeSingle(3.141592654L, 1), 3.14159274101257324f);
  EXPECT_EQ(storeSingle(0.1L, 1), 0.1f);
  // Just past FLT_MAX but rounding back to it is no overflow.
  EXPECT_EQ(storeSingle(static_cast<long double>(FLT_MAX) * (1 + 1e-9L), 1), FLT_MAX);
}

TEST(SingleStore, ComputedFaults) {
  EXPECT_EQ(faultOf([] { storeSingle(1e39L, 1); }), RunTimeErrorCode::Overflow);
  EXPECT_EQ(faultOf([] { storeSingle(-1e39L, 1); }), RunTimeErrorCode::Overflow);
  EXPECT_EQ(faultOf([] { storeSingle(NAN, 1); }), RunTimeErrorCode::InvalidOperation);
  EXPECT_EQ(faultOf([] { checkedQuotient(1, 0, 1); }), RunTimeErrorCode::DivisionByZero);
  EXPECT_EQ(faultOf([] { checkedQuotient(0, 0, 1); }), RunTimeErrorCode::DivisionByZero);
  EXPECT_EQ(faultOf([] { checkedQuotient(0, -0.0L, 1); }), RunTimeErrorCode::DivisionByZero);
  EXPECT_EQ(faultOf([] { checkedSquareRoot(-1e-30L, 1); }), RunTimeErrorCode::InvalidOperation);
}

TEST(SingleStore, FaultCarriesItsLocation) {
  try {
    checkedQuotient(1, 0, 4711);
    FAIL();
  } catch (const FatalFault& fault) {
    EXPECT_EQ(fault.location, 4711);
  }
}

TEST(SingleStore, TypedNumbersBeyondRangeBecomeInfinities) {
  EXPECT_EQ(storeTypedSingle(1e39L), INFINITY);
  EXPECT_EQ(storeTypedSingle(-1e39L), -INFINITY);
  EXPECT_EQ(storeTypedSingle(3e38L), 3e38f);
  EXPECT_EQ(storeTypedSingle(41), 41.0f);
}

TEST(SingleStore, SquareRootAndQuotientOfValidArguments) {
  EXPECT_EQ(checkedSquareRoot(0, 1), 0);
  EXPECT_EQ(checkedSquareRoot(2.25L, 1), 1.5L);
  EXPECT_EQ(checkedQuotient(1, 4, 1), 0.25L);
}

}  // namespace
}  // namespace aimchart
