/*
 * Binds the desktop classes that stand behind the platform's interfaces. `Game::Start` runs it
 * after the overrides, whose bindings take precedence, and before `ProjectInstaller`, so these
 * services come ahead of that installer's in the binding order.
 */
#include "app/PlatformInstaller.h"

#include "engine/di/Container.h"

class ApiHosts;
class DesktopShareSheet;
class DeviceIdentity;
class DesktopToast;
class LinkInbox;
class LoopbackFacebookLogin;
class MessengerShare;
class DesktopAdsConsent;
class DesktopAdsMediation;
class DesktopLocalNotifications;
class LocalServerPushMessaging;
class DesktopAttribution;
class DesktopBrowser;
class DesktopHaptics;
class DesktopPUID;
class DesktopSafeArea;
class DesktopServiceSuite;
class NativeStoreReview;
class SecretFile;
class TestStore;

void PlatformInstaller::InstallBindings(Container& container) {
    // `Game` asks for this as `PUID` before the services start, when it replaces a lost device
    // secret. The identifier must therefore be available without `Initialize`.
    container.Bind<DesktopPUID>();
    container.Bind<DesktopSafeArea>();
    container.Bind<DesktopHaptics>();
    container.Bind<DesktopBrowser>();
    container.Bind<DesktopServiceSuite>();
    container.Bind<DesktopAttribution>();
    // The network login keeps its token sealed.
    container.Bind<SecretFile>();
    container.Bind<ApiHosts>();
    container.Bind<DeviceIdentity>();
    container.Bind<LoopbackFacebookLogin>();
    container.Bind<DesktopShareSheet>();
    container.Bind<MessengerShare>();
    // Receives the link from the command line, once the project's services have started.
    container.Bind<LinkInbox>();
    container.Bind<DesktopAdsConsent>();
    container.Bind<DesktopAdsMediation>();
    container.Bind<DesktopLocalNotifications>();
    container.Bind<LocalServerPushMessaging>();
    container.Bind<NativeStoreReview>();
    container.Bind<DesktopToast>();
    container.Bind<TestStore>();
}
