#include "pointing/pointing_constants.h"

#include "core/single_store.h"

namespace aimchart {

namespace {
// Fault locations of the constants' stores.
constexpr int PiStoreLocation = 2001;
constexpr int OrbitHeightStoreLocation = 2002;
}  // namespace

void initPointingConstants(PointingConstants& constants) {
  // Both literals enter with their double value and are stored as the nearest float.
  constants.Pi = storeSingle(3.141592654, PiStoreLocation);
  constants.OrbitHeight = storeSingle(5.62168309325, OrbitHeightStoreLocation);
}

}  // namespace aimchart
