#include "batch/ordered_run.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace aimchart::batch {
namespace {

struct Chunk {
  int number = -1;
  std::string result;
};

// Chunks 0 .. count-1, each worked on for a time that varies so that later
// chunks often finish first; the order delivered, and the most chunks that
// existed at once.
struct Outcome {
  std::vector<std::string> delivered;
  int mostAlive = 0;
};

Outcome runNumbers(unsigned jobs, int count) {
  Outcome outcome;
  int next = 0;
  std::atomic<int> alive{0};
  runInOrder<Chunk>(
      jobs,
      [&](Chunk& chunk) {
        if (next == count) return false;
        chunk.number = next++;
        outcome.mostAlive = std::max(outcome.mostAlive, ++alive);
        return true;
      },
      [](Chunk& chunk, unsigned worker) {
        std::this_thread::sleep_for(std::chrono::microseconds((chunk.number * 37) % 500));
        chunk.result = std::to_string(chunk.number * chunk.number);
        (void)worker;
      },
      [&](Chunk& chunk) {
        outcome.delivered.push_back(chunk.result);
        --alive;
      });
  return outcome;
}

TEST(OrderedRun, ResultsComeInTheOrderMadeForAnyNumberOfJobs) {
  std::vector<std::string> expected;
  for (int i = 0; i < 200; ++i) expected.push_back(std::to_string(i * i));
  for (const unsigned jobs : {1u, 2u, 3u, 8u, 16u}) {
    const Outcome outcome = runNumbers(jobs, 200);
    EXPECT_EQ(outcome.delivered, expected) << jobs;
    // Memory stays bounded: never more than two chunks a job at once.
    EXPECT_LE(outcome.mostAlive, static_cast<int>(std::max(2u * jobs, 1u))) << jobs;
  }
  EXPECT_TRUE(runNumbers(4, 0).delivered.empty());
}

TEST(OrderedRun, AFailureAnywhereStopsTheRunAndComesBack) {
  for (const unsigned jobs : {1u, 4u}) {
    for (const char* where : {"fill", "work", "deliver"}) {
      int made = 0;
      int delivered = 0;
      try {
        runInOrder<Chunk>(
            jobs,
            [&](Chunk& chunk) {
              if (std::string(where) == "fill" && made == 50) throw std::runtime_error(where);
              chunk.number = made++;
              return made <= 1000;
            },
            [&](Chunk& chunk, unsigned) {
              if (std::string(where) == "work" && chunk.number == 50)
                throw std::runtime_error(where);
            },
            [&](Chunk& chunk) {
              if (std::string(where) == "deliver" && chunk.number == 50)
                throw std::runtime_error(where);
              ++delivered;
            });
        ADD_FAILURE() << where << " did not fail";
      } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), where);
      }
      // Nothing after the failing chunk is delivered; the run stops soon.
      EXPECT_LE(delivered, 50) << where << " " << jobs;
      EXPECT_LT(made, 1000) << where << " " << jobs;
    }
  }
}

}  // namespace
}  // namespace aimchart::batch
