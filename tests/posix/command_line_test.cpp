#include "posix/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace aimchart::platform {
namespace {

CommandLine parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "aimchart");
  return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, Actions) {
  using Action = CommandLine::Action;
  struct Case {
    std::vector<const char*> arguments;
    Action action;
  };
  for (const Case& c :
       {Case{{}, Action::Run}, Case{{"--help"}, Action::Help}, Case{{"--version"}, Action::Version},
        Case{{"-h"}, Action::UsageError}, Case{{"--HELP"}, Action::UsageError},
        Case{{""}, Action::UsageError}, Case{{"chart.prn"}, Action::UsageError},
        Case{{"--help", "--version"}, Action::UsageError},
        Case{{"--version", "x"}, Action::UsageError}}) {
    std::string shown;
    for (const char* argument : c.arguments) shown += std::string(argument) + " ";
    EXPECT_EQ(parse(c.arguments).action, c.action) << shown;
  }
}

TEST(CommandLine, UsageErrorNamesTheArgument) {
  EXPECT_EQ(parse({"-x"}).text,
            "aimchart: unexpected argument \"-x\"; the program takes none (see aimchart --help)\n");
  EXPECT_EQ(
      parse({"--help", "more"}).text,
      "aimchart: unexpected argument \"more\"; the program takes none (see aimchart --help)\n");
}

TEST(CommandLine, HelpListsPrinterAndExitStatuses) {
  const std::string help = parse({"--help"}).text;
  for (const char* part : {"Usage: aimchart", "AIMCHART_PRINTER", "|lp -o raw", "chart.prn",
                           "80 columns and 24 rows", "24, 27, 57", "128+N", "  3  "}) {
    EXPECT_NE(help.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(parse({"--version"}).text, "aimchart 1.0\n");
}

}  // namespace
}  // namespace aimchart::platform
