// The batch commands as the real program runs them: a stop signal ends a
// long run soon with 128 + the signal, and the progress line stays off the
// standard error of a script.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/tmux_terminal.h"

namespace aimchart::e2e {
namespace {

class BatchRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder for each test: ctest runs them at the same time.
    folder_ = std::filesystem::path(::testing::TempDir()) /
              (std::string("aimchart-batch-") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::ofstream sites(folder_ / "sites.csv");
    sites << "name,latitude,longitude\n";
    for (int i = 0; i < 200000; ++i)
      sites << "Site " << i << "," << i % 70 << "," << 60 + i % 100 << "\n";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string in(const std::string& name) const { return shellQuoted((folder_ / name).string()); }

  std::filesystem::path folder_;
};

TEST_F(BatchRun, AStopSignalEndsALongRunSoon) {
  const std::string command = "timeout --preserve-status -s INT 0.5 " +
                              shellQuoted(AIMCHART_BINARY) + " chart --sites " + in("sites.csv") +
                              " --jobs 2 --printer " + in("charts.prn") + " 2>" + in("errors");
  const auto start = std::chrono::steady_clock::now();
  const CommandResult result = runCommand({"/bin/sh", "-c", command});
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(result.status, 128 + 2);
  EXPECT_LT(took, std::chrono::seconds(3));
  // What was printed stays: whole charts.
  EXPECT_GT(std::filesystem::file_size(folder_ / "charts.prn"), 0u);
}

TEST_F(BatchRun, NoProgressLineWhenStandardErrorIsNotATerminal) {
  const std::string command = shellQuoted(AIMCHART_BINARY) + " chart --sites " + in("sites.csv") +
                              " --printer /dev/null 2>&1";
  const CommandResult result = runCommand({"/bin/sh", "-c", command});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "aimchart: 200000 charts printed, 0 rows rejected\n");
}

}  // namespace
}  // namespace aimchart::e2e
