#pragma once

#include "net/hub/HubEnums.h"
#include "net/hub/HubRecord.h"
#include "net/hub/SimpleServerResponseObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the hub's methods answer inside their envelope, as its `Result`.

struct SendChatResponse {
    int64_t MessageId = 0;
    HUB_RECORD(SendChatResponse, MessageId);
};

struct PleadResponse {
    int64_t PleadId = 0;
    HUB_RECORD(PleadResponse, PleadId);
};

struct DonateResponse {
    int64_t RemainingDonations = 0;
    HUB_RECORD(DonateResponse, RemainingDonations);
};

struct CreateTeamResponse {
    int64_t TeamId = 0;
    HUB_RECORD(CreateTeamResponse, TeamId);
};

struct JoinTeamResponse {
    JoinTeamResult Result{};
    HUB_RECORD(JoinTeamResponse, Result);
};

struct InviteToTeamResponse {
    int64_t InviteId = 0;
    HUB_RECORD(InviteToTeamResponse, InviteId);
};

struct SendDmResponse {
    int64_t DmId = 0;
    HUB_RECORD(SendDmResponse, DmId);
};

struct TeamDmInfo {
    int64_t DmId = 0;
    std::string ReceiverUserId;
    HUB_RECORD(TeamDmInfo, DmId, ReceiverUserId);
};

struct SendTeamDmResponse {
    std::vector<TeamDmInfo> Dms;
    HUB_RECORD(SendTeamDmResponse, Dms);
};

/// An envelope with the method's own reply, when there is one.
template <class T>
struct TypedServerResponseObject {
    bool Success = false;
    int64_t Code = 0;
    std::string Message;
    std::optional<T> Result;

    template <class Mapper>
    void Map(Mapper& m) {
        m("Success", Success);
        m("Code", Code);
        m("Message", Message);
        m("Result", Result);
    }

    auto Deconstruct() const { return std::pair(Success, Result); }
    /// The envelope without its `Result`, for those that want only that.
    explicit operator SimpleServerResponseObject() const { return {Success, Code, Message}; }
};
