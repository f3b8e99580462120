#pragma once

#include "engine/base/TypeId.h"
#include "server/Backend.h"
#include "server/Hub.h"
#include "server/Limits.h"
#include "server/Request.h"

#include <vector>

namespace server {

struct Player;

/// What one file of features/ adds to the server. It ends with `REGISTER_SERVER_FEATURE(.Routes = {...})`.
struct Feature {
    struct Route {
        std::string_view Method;
        /// A "*" stands for anything.
        std::string_view Path;
        Answer (*Handler)(Backend& backend, const Request& request);
        /// A larger body is refused before the handler sees it.
        size_t BodyLimit = Limits::RequestBytes;
    };

    /// A key of the profile answer. Null leaves it out.
    struct Section {
        std::string_view Key;
        Json (*Read)(Backend& backend, const Player& player);
        bool InSmallAnswer = false;
    };

    /// SQL that runs at every start, so it says IF NOT EXISTS.
    const char* Tables = "";
    std::vector<Route> Routes;
    std::vector<Section> Sections;
    /// Sees each uploaded profile, in the transaction that stores it.
    void (*OnUpload)(Backend& backend, const Player& player, const Json& profile) = nullptr;
    /// Runs once when the server starts, after every feature's tables, in a transaction of its own: for a change to
    /// what is stored.
    void (*OnStart)(Backend& backend) = nullptr;
    /// The realtime hub's methods that the feature serves (see Hub.h).
    std::vector<HubMethod> HubMethods;
    /// Does what is due by the server's clock, in a transaction of its own, before each request and once a second.
    void (*OnClock)(Backend& backend) = nullptr;

    static std::vector<Feature>& All() {
        static std::vector<Feature> features;
        return features;
    }
};

} // namespace server

#define REGISTER_SERVER_FEATURE(...) RUN_AT_STARTUP(server::Feature::All().push_back({__VA_ARGS__}))
