#include "commands/magnetic_model_file.h"

#include "posix/data_files.h"

namespace aimchart::commands {

std::string magneticModelFile() {
  using namespace aimchart::platform;
  return dataFilePath(findDataFile(MagneticModelFile), MagneticModelFile).string();
}

}  // namespace aimchart::commands
