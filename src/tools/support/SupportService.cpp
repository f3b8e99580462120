/*
 * Checks a support form, uploads it and reports the outcome through a callback. The answer and the
 * error handler of the request both end in Finish, so a refused message and a lost connection look
 * the same to the caller.
 */
#include "tools/support/SupportService.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/base/Utf8.h"
#include "engine/di/Service.h"
#include "net/requests/IServer.h"

REGISTER_SERVICE(SupportService);

SupportDataValid SupportData::IsDataValid() const {
    if (!IsValidEmail())
        return SupportDataValid::Email;
    // The minimum is inclusive: a length of 10 passes, 9 does not. The address is checked first,
    // so a form with both faults reports Email.
    return Utf8::Length(Message) < MinLength ? SupportDataValid::Length : SupportDataValid::Valid;
}

bool SupportData::IsValidEmail() const {
    return Type == SupportType::ReportUser || NumberExtensions::IsValidEmail(Email);
}

void SupportData::Map(JsonMapper& m) {
    m("Email", Email);
    m("Message", Message);
    m("Type", Type);
}

bool SupportService::SendMessage(const SupportData& data, std::function<void(bool)> callback) {
    if (data.IsDataValid() != SupportDataValid::Valid)
        return false;
    _callback = std::move(callback);
    UploadObjectRequest request(data);
    request.OnRequestCompleted(this, [this](int64_t status) { Finish(status >= 200 && status < 300); });
    request.OnRequestError(this, [this] { Finish(false); });
    // The player is told of a failure and sends again, so a silent repeat would file the message twice.
    request.Resend = false;
    _server->Send(RequestAddress::Put(SupportUrl), std::move(request));
    return true;
}

void SupportService::Finish(bool accepted) {
    // The field is emptied before the call, so the callback may start another SendMessage without
    // losing the new callback.
    if (const auto callback = std::exchange(_callback, nullptr))
        callback(accepted);
}
