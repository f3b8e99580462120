#include "server/LocalServer.h"

#include "engine/base/Format.h"

#include <filesystem>

namespace server {

std::string LocalServer::DatabaseBeside(const std::string& dataFolder) {
    const std::filesystem::path folder = (std::filesystem::absolute(dataFolder) / "").lexically_normal().parent_path();
    return folder.string() + "-server/pairtile.db";
}

LocalServer::LocalServer(const std::string& databaseFile, const std::string& address, uint16_t port)
    : _server(databaseFile, _clock), _listener(_server, address, port) {
    const bool isIpV6 = address.find(':') != std::string::npos;
    _url = Format("http://{}:{}", isIpV6 ? "[" + address + "]" : address, Port());
}

} // namespace server
