/*
 * Answers two plain GET requests without touching stored data: the server's clock as JSON, and a
 * fixed line of text.
 */
#include "server/Feature.h"

namespace server {
namespace {

Answer TellTime(Backend& backend, const Request&) {
    return Answer::Of(Json::Object({{"ServerTime", backend.Now}}));
}

Answer ConfirmAlive(Backend&, const Request&) {
    return Answer::File("live\n");
}

} // namespace

REGISTER_SERVER_FEATURE(.Routes = {{"GET", "/api/time/", TellTime}, {"GET", "/tralvo/live.txt", ConfirmAlive}});

} // namespace server
