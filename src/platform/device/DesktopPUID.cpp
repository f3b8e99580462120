#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/di/Service.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "platform/device/PUID.h"

#include <random>

/// A random id, made once for each data folder. It says nothing about the machine.
class DesktopPUID final : public PUID {
public:
    void OnInjected() {
        // In a folder of its own, which a wipe of the game's data leaves alone.
        const std::string path = _folder->PathOf("Device/id");
        if (_files->Exists(path))
            _id = Strings::Trim(_files->Read(path));
        if (_id.empty()) {
            std::random_device entropy;
            _id = Format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
            _files->CreateFolder(_folder->PathOf("Device"));
            _files->WriteAtomically(path, _id);
        }
    }

    std::string GetPUID() const override { return _id; }
    std::string DeviceUniqueIdentifier() const override { return _id; }

private:
    Inject<IFileSystem> _files;
    Inject<PersistentFolder> _folder;
    std::string _id;
};

REGISTER_SERVICE(DesktopPUID, PUID);
