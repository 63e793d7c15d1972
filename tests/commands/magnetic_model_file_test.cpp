#include "commands/magnetic_model_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "geometry/magnetic_model.h"

namespace aimchart::commands {
namespace {

// The test binary lies in the build folder, as the program does, so it gets
// the source tree's copy; the installed case is tried by .ci/package.
TEST(MagneticModelFile, FromTheBuildFolderIsTheSourceTreesCopyAndLoads) {
  const std::filesystem::path file = magneticModelFile();
  EXPECT_EQ(file,
            (std::filesystem::path(AIMCHART_SOURCE_DIR) / "data/wmm-2025.json").lexically_normal());
  const geometry::MagneticModel model = geometry::MagneticModel::load(file.string());
  EXPECT_TRUE(model.covers(2027.0));
}

}  // namespace
}  // namespace aimchart::commands
