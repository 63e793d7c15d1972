#include "posix/command_line.h"

#include <string_view>

namespace aimchart::platform {

namespace {

constexpr std::string_view Version = "aimchart 1.0\n";

constexpr std::string_view Help =
    "Usage: aimchart [--help | --version]\n"
    "\n"
    "Prints the antenna pointing chart of a satellite earth station. Answer the\n"
    "prompts with the site's name, its latitude (North) and its longitude (West)\n"
    "in degrees, minutes and seconds (for example 38,0,0); the azimuth and\n"
    "elevation of 32 geostationary satellites then go to the printer.\n"
    "\n"
    "The screen needs a terminal of at least 80 columns and 24 rows. Standard\n"
    "input may also be a file of keys, one answer a line, to script a session.\n"
    "\n"
    "Environment:\n"
    "  AIMCHART_PRINTER  where the chart goes: a file or device, appended to and\n"
    "                    created when missing; or |command, run through /bin/sh\n"
    "                    with the chart on its standard input (e.g. \"|lp -o raw\").\n"
    "                    Unset or empty: the file chart.prn in the working\n"
    "                    directory.\n"
    "\n"
    "Exit status:\n"
    "  0           normal end\n"
    "  2           usage error, or a terminal smaller than 80 x 24\n"
    "  3           the keyboard input ended\n"
    "  5, 6, 11    numeric fault: invalid operation, overflow, division by zero\n"
    "  24, 27, 57  printer fault: time-out, out of paper, input/output error\n"
    "  128+N       stopped by signal N (Ctrl+C 130, SIGHUP 129, SIGTERM 143)\n";

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
  if (argc <= 1) return {};
  const std::string_view first = argv[1];
  if (argc == 2 && first == "--help") return {CommandLine::Action::Help, std::string(Help)};
  if (argc == 2 && first == "--version")
    return {CommandLine::Action::Version, std::string(Version)};
  const std::string_view wrong =
      argc == 2 || (first != "--help" && first != "--version") ? first : std::string_view(argv[2]);
  return {CommandLine::Action::UsageError,
          "aimchart: unexpected argument \"" + std::string(wrong) +
              "\"; the program takes none (see aimchart --help)\n"};
}

}  // namespace aimchart::platform
