#include "net/requests/DeviceSecret.h"

#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/system/IFileSystem.h"
#include "net/requests/SecretFile.h"

REGISTER_SERVICE(DeviceSecret);

void DeviceSecret::OnInjected() {
    // Without it the device asks for a new one.
    const std::optional<std::string> secret = _file->Read(FileName);
    _value = secret.value_or("");
    _lost = !secret && _file->Exists(FileName);
}

void DeviceSecret::ReplaceLost(const std::string& secret) {
    if (!_lost || secret.empty())
        return;
    try {
        _file->Write(FileName, secret);
    } catch (const FileError&) {
        Log::Warning("The device's secret could not be saved");
    }
    // Used even unsaved: the server has taken it for good, and this run can still show it.
    _value = secret;
    _lost = false;
}

void DeviceSecret::Adopt(const std::string& issued, const std::string& sentWith) {
    if (issued.empty() || issued == _value || sentWith != _value)
        return;
    // Used only once it is saved: the server takes it for good when a request shows it, and a device that then lost
    // it could never log in again.
    try {
        _file->Write(FileName, issued);
        _value = issued;
    } catch (const FileError&) {
        Log::Warning("The device's secret could not be saved");
    }
}
