#include "catalogue/catalogue_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace aimchart::catalogue {
namespace {

TEST(CatalogueFile, AFileThatCannotBeReadIsRefused) {
  const LoadResult missing = loadCatalogueFile("/nonexistent/geo.csv", 0);
  EXPECT_FALSE(missing.ok());
  ASSERT_EQ(missing.problems.size(), 1u);
  EXPECT_EQ(missing.file, "/nonexistent/geo.csv");
  EXPECT_EQ(missing.problems[0].line, 0);
  EXPECT_EQ(missing.problems[0].what, "cannot be read: No such file or directory");

  const LoadResult directory = loadCatalogueFile("/tmp", 0);
  ASSERT_EQ(directory.problems.size(), 1u);
  EXPECT_EQ(directory.problems[0].what, "cannot be read: Is a directory");
}

TEST(CatalogueFile, ReadsAndLoadsAFile) {
  const std::string path =
      ::testing::TempDir() + "catalogue_file_test_" + std::to_string(::getpid()) + ".csv";
  std::ofstream(path) << "name,longitude\nSES-1,101W\n";
  const LoadResult result = loadCatalogueFile(path, 0);
  std::remove(path.c_str());
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.catalogue->source, path);
  EXPECT_EQ(result.catalogue->satellites.at(0).longitudeEast, -101);
}

}  // namespace
}  // namespace aimchart::catalogue
