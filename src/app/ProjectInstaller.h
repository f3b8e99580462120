#pragma once

#include "engine/system/PersistentFolder.h"

class Container;

/// Binds what lives as long as the process. Services are initialised and ticked in this order.
namespace ProjectInstaller {

void InstallBindings(Container& container);

/// The file that holds room on the disk, until a download needs it.
inline std::string ReservePath(const PersistentFolder& folder) {
    return folder.PathOf("/reserve");
}

} // namespace ProjectInstaller
