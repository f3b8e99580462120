#include "app/PlatformInstaller.h"

#include "engine/di/Container.h"

class AndroidToast;
class DesktopAdsConsent;
class DesktopAttribution;
class DesktopBrowser;
class DesktopFacebookLogin;
class DesktopHaptics;
class DesktopPUID;
class DesktopSafeArea;
class DesktopServiceSuite;
class NativeStoreReview;
class TestStore;

void PlatformInstaller::InstallBindings(Container& container) {
    container.Bind<DesktopPUID>();
    container.Bind<DesktopSafeArea>();
    container.Bind<DesktopHaptics>();
    container.Bind<DesktopBrowser>();
    container.Bind<DesktopServiceSuite>();
    container.Bind<DesktopAttribution>();
    container.Bind<DesktopFacebookLogin>();
    container.Bind<DesktopAdsConsent>();
    container.Bind<NativeStoreReview>();
    container.Bind<AndroidToast>();
    container.Bind<TestStore>();
}
