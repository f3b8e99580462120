#include "server/Handouts.h"

#include "engine/base/Format.h"
#include "engine/system/Resources.h"

namespace server {

Handouts::Handouts(const Resources& resources) {
    constexpr std::string_view Folder = "server/", Extension = ".json";
    for (const std::string& path : resources.List("server", Extension)) {
        try {
            _files[path.substr(Folder.size(), path.size() - Folder.size() - Extension.size())] =
                Json::Parse(resources.Load(path));
        } catch (const JsonError& error) {
            Fail("{}: {}", path, error.what());
        }
    }
}

Json Handouts::Get(std::string_view name, const Json& groups) const {
    Json result;
    const auto merge = [&](std::string_view file) {
        if (const auto found = _files.find(file); found != _files.end())
            result.Merge(found->second);
    };
    merge(name);
    for (const Json& group : groups.Items())
        merge(Format("groups/{}/{}", group.TryString(), name));
    return result;
}

} // namespace server
