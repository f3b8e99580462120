#include "server/Feature.h"

namespace server {
namespace {

/// `Resources` knows its files by name and never follows a path, so no request can leave the folder.
Answer DownloadContent(Backend& backend, const Request& request) {
    std::optional<std::string> file = backend.Files.TryLoad("remote" + request.Path.substr(0, request.Path.find('?')));
    if (!file)
        throw Refusal(404, "No such file");
    return Answer::File(std::move(*file));
}

} // namespace

REGISTER_SERVER_FEATURE(.Routes = {{"GET", "/content/*", DownloadContent}});

} // namespace server
