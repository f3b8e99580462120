#include "core/collections/SharedText.h"

#include "engine/json/JsonMapper.h"

namespace {

/// The text read last on this thread: the rows of a table are read one after another.
thread_local std::shared_ptr<const std::string> lastRead;

} // namespace

SharedText::SharedText(std::string value) {
    if (!value.empty())
        _text = std::make_shared<const std::string>(std::move(value));
}

const std::string& SharedText::Value() const {
    static const std::string none;
    return _text ? *_text : none;
}

Json SharedText::ToJson() const {
    return Value();
}

bool SharedText::ReadJson(const Json& json) {
    std::string value = Value();
    if (!::ReadJson(json, value))
        return false;
    if (value.empty())
        _text.reset();
    else if (value == Value())
        return true;
    else if (lastRead && *lastRead == value)
        _text = lastRead;
    else
        _text = lastRead = std::make_shared<const std::string>(std::move(value));
    return true;
}
