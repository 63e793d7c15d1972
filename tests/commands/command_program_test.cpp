#include "commands/command_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/exit_status.h"
#include "commands/memory_output.h"

namespace aimchart::commands {
namespace {

struct ProgramRun {
  int status = -1;
  std::string output;
  std::string error;
  int interactiveRuns = 0;
};

ProgramRun run(std::vector<const char*> arguments, MemoryOutput* output = nullptr) {
  arguments.insert(arguments.begin(), "aimchart");
  MemoryOutput ownOutput;
  MemoryOutput error;
  MemoryOutput& standardOutput = output != nullptr ? *output : ownOutput;
  CommandContext context{standardOutput, error, false,
                         [](std::string_view) { return std::nullopt; }};
  ProgramRun result;
  result.status = runCommandLine(static_cast<int>(arguments.size()), arguments.data(), context,
                                 [&](const InteractiveOptions&) {
                                   ++result.interactiveRuns;
                                   return 0;
                                 });
  result.output = standardOutput.bytes();
  result.error = error.bytes();
  return result;
}

TEST(CommandProgram, StatusesAndStreams) {
  const ProgramRun help = run({"--help"});
  EXPECT_EQ(help.status, ExitNormal);
  EXPECT_EQ(help.output.rfind("Usage: aimchart", 0), 0u);
  EXPECT_EQ(help.error, "");

  const ProgramRun usage = run({"look", "--site", "95N 0E"});
  EXPECT_EQ(usage.status, ExitUsage);
  EXPECT_EQ(usage.output, "");
  EXPECT_EQ(usage.error, "aimchart: --site: latitude 95N is beyond 90\n");

  const ProgramRun classic = run({});
  EXPECT_EQ(classic.interactiveRuns, 1);
  EXPECT_EQ(classic.output + classic.error, "");
  EXPECT_EQ(run({"--version"}).interactiveRuns, 0);
  EXPECT_EQ(run({"--bad"}).interactiveRuns, 0);
}

TEST(CommandProgram, HelpOrVersionThatCannotBeWrittenIsAFailure) {
  for (const std::vector<const char*>& arguments :
       {std::vector<const char*>{"--help"}, {"-V"}, {"sky", "--help"}, {"look", "-h"}}) {
    MemoryOutput full;
    full.failBeyond(10, "standard output");
    const ProgramRun failed = run(arguments, &full);
    EXPECT_EQ(failed.status, ExitInternalFailure) << arguments.front();
    EXPECT_EQ(failed.error, "aimchart: cannot write standard output: No space left on device\n")
        << arguments.front();
  }
}

}  // namespace
}  // namespace aimchart::commands
