/*
 * Loads the server's JSON files once, keeps them as checked text and parses them on each Get. An
 * edited copy takes the place of its text from the first Edit on.
 */
#include "server/Handouts.h"

#include "engine/base/Format.h"
#include "engine/json/JsonCheck.h"
#include "engine/system/Resources.h"

namespace server {

Handouts::Handouts(const Resources& resources) {
    constexpr std::string_view Folder = "server/", Extension = ".json";
    for (const std::string& path : resources.List("server", Extension)) {
        std::string text = resources.Load(path);
        try {
            CheckJson(text);
        } catch (const JsonError& error) {
            Fail("{}: {}", path, error.what());
        }
        // Strips 7 characters in front and 5 behind: "server/Service.json" has 19, which leaves
        // the 7 of "Service" as the key.
        _texts[path.substr(Folder.size(), path.size() - Folder.size() - Extension.size())] = std::move(text);
    }
}

Json Handouts::Get(std::string_view name, const Json& groups) const {
    Json result;
    const auto merge = [&](std::string_view file) {
        if (const auto edited = _edited.find(file); edited != _edited.end())
            result.Merge(edited->second);
        else if (const auto text = _texts.find(file); text != _texts.end())
            result.Merge(Json::Parse(text->second));
    };
    merge(name);
    // Groups merge after the base file and in their given order. A name without a file adds
    // nothing, so an unknown one gives an empty result.
    for (const Json& group : groups.Items())
        merge(Format("groups/{}/{}", group.TryString(), name));
    return result;
}

Json& Handouts::Edit(const std::string& name) {
    if (const auto edited = _edited.find(name); edited != _edited.end())
        return edited->second;
    const auto text = _texts.find(name);
    // The text is parsed before the entry is made, so a parse that throws leaves no empty edit
    // behind.
    return _edited[name] = text != _texts.end() ? Json::Parse(text->second) : Json();
}

} // namespace server
