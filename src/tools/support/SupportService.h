#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"

#include <functional>
#include <string>

class IServer;
class JsonMapper;

enum class SupportType { Regular, PurchaseFailure, ReportUser };

/// What is wrong with a support form.
enum class SupportDataValid { Valid, Email, Length };

struct SupportData {
    static constexpr size_t MinLength = 10;

    std::string Email;
    std::string Message;
    SupportType Type = SupportType::Regular;

    SupportDataValid IsDataValid() const;
    /// A report needs no address.
    bool IsValidEmail() const;

    void Map(JsonMapper& m);
};

class SupportService : public Owner {
public:
    static constexpr const char* SupportUrl = "proc/support_submit";

    /// Answers false, and sends nothing, for an invalid form. The callback hears once whether the server took it.
    bool SendMessage(const SupportData& data, std::function<void(bool)> callback);

private:
    void Finish(bool accepted);

    Inject<IServer> _server;
    std::function<void(bool)> _callback;
};
