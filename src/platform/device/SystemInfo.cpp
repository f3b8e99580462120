/*
 * Describes the machine from uname and the locale variables of the environment, read afresh at
 * each call.
 */
#include "platform/device/SystemInfo.h"

#include "engine/base/Format.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include <sys/utsname.h>

namespace {

utsname KernelNames() {
    // Zeroed, so that the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

std::string_view MessageLocale() {
    // In the order of POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty variable
    // counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale)
            return locale;
    }
    return "C";
}

} // namespace

std::string SystemInfo::DeviceModel() {
    return Format("PC ({})", KernelNames().machine);
}

std::string SystemInfo::OperatingSystem() {
    const utsname names = KernelNames();
    return Format("{} {}", names.sysname, names.release);
}

std::string SystemInfo::SystemLanguage() {
    static constexpr std::pair<std::string_view, const char*> languages[] = {
        {"C", "English"},  {"POSIX", "English"}, {"en", "English"},  {"de", "German"},     {"es", "Spanish"},
        {"fr", "French"},  {"it", "Italian"},    {"nl", "Dutch"},    {"pt", "Portuguese"}, {"pl", "Polish"},
        {"ru", "Russian"}, {"tr", "Turkish"},    {"ja", "Japanese"}, {"ko", "Korean"},     {"zh", "Chinese"}};
    const std::string_view locale = MessageLocale();
    for (const auto& [code, name] : languages) {
        // Drops country, encoding and modifier, so "de_DE.UTF-8" is compared as "de" and gives
        // "German". Without such a mark the whole text is compared, as for "POSIX".
        if (code == locale.substr(0, locale.find_first_of("_.@")))
            return name;
    }
    return "Unknown";
}
