#pragma once

class JsonMapper;

/// The telemetry "spin" of one regular spin. It is only ever written: reading it gives an empty record.
struct SpinEventData {
    int Coins = 0;
    int Energy = 0;
    /// Shield minutes.
    int Shields = 0;
    bool Attack = false;
    bool Raid = false;
    /// The bet value, which multiplies the spin.
    int SpinBet = 0;

    void Map(JsonMapper& m);
};

/// A spin that the pyramid spinner has asked the server for.
struct SpinRequest {
    enum class State { None, Requesting, AwaitingResponse, Ready, Error };
    enum class RequestType { Free, Paid };

    State RequestState = State::None;
    int ID = 0;
    RequestType Type = RequestType::Free;
    int Retries = 0;

    /// Keeps `Type` and `Retries`.
    void Reset() {
        RequestState = State::None;
        ID = 0;
    }
};
