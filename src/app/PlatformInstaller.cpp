#include "app/PlatformInstaller.h"

#include "engine/di/Container.h"

class DesktopAttribution;
class DesktopHaptics;
class DesktopPUID;
class DesktopServiceSuite;

void PlatformInstaller::InstallBindings(Container& container) {
    container.Bind<DesktopPUID>();
    container.Bind<DesktopHaptics>();
    container.Bind<DesktopServiceSuite>();
    container.Bind<DesktopAttribution>();
}
