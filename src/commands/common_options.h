#pragma once

namespace aimchart::commands {

// How a report is written.
enum class ReportFormat { Text, Csv, Json };

// Where a report or picture goes: a file, or standard output for "-".
inline constexpr const char* StandardOutputName = "-";

// The settings every batch command shares: worker threads (0: one per core)
// and whether the progress line is wanted.
struct BatchSettings {
  unsigned jobs = 0;   // --jobs
  bool quiet = false;  // --quiet
};

}  // namespace aimchart::commands
