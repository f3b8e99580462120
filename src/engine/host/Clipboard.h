#pragma once

#include <string>
#include <string_view>

/// The system's clipboard. Without a window, as in a test, it is the program's own.
namespace Clipboard {

void Copy(std::string_view text);
/// What was copied last in this program.
const std::string& LastCopied();

} // namespace Clipboard
