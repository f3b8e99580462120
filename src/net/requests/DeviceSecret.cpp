#include "net/requests/DeviceSecret.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/di/Service.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"

REGISTER_SERVICE(DeviceSecret);

void DeviceSecret::OnInjected() {
    try {
        if (_files->Exists(Path()))
            _value = Strings::Trim(_files->Read(Path()));
    } catch (const FileError&) {
        // The file's name, which the error holds, is no secret; the device asks for a new one.
        Log::Warning("The device's secret could not be read");
    }
}

void DeviceSecret::Adopt(const std::string& issued, const std::string& sentWith) {
    if (issued.empty() || issued == _value || sentWith != _value)
        return;
    // Used only once it is saved: the server takes it for good when a request shows it, and a device that then lost
    // it could never log in again.
    try {
        _files->CreateFolder(_folder->PathOf("Device"));
        _files->WriteAtomically(Path(), issued);
        _value = issued;
    } catch (const FileError&) {
        Log::Warning("The device's secret could not be saved");
    }
}

std::string DeviceSecret::Path() const {
    return _folder->PathOf("Device/secret");
}
