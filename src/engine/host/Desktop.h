#pragma once

#include "engine/host/IApplication.h"

#include <memory>
#include <string>

namespace Desktop {

/// Runs an application in a window until that is closed, and answers the program's exit code.
/// What keeps it from starting, or stops it (`Lifecycle::Fail`), is explained on the console. An empty `dataFolder`
/// means the user's own.
int Run(const std::string& title, const std::string& dataFolder, std::unique_ptr<IApplication> application);

} // namespace Desktop
