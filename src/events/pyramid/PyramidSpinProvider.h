#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "events/pyramid/PyramidSpins.h"

#include <deque>
#include <optional>

class IClock;
class IServer;
class Library;
class PyramidService;
class Random;
class SignalBus;
struct RequestError;
struct SpinBetChanged;
struct SpinSignal;

/// Where a pending request to the server stands.
enum class SpinRequestState { None = 0, Requesting = 1, AwaitingResponse = 2, Ready = 3, Error = 4 };

struct PyramidSpinRequest {
    SpinRequestState RequestState = SpinRequestState::None;
    int ID = 0;
    /// Failures in a row.
    int Retries = 0;
};

/// Deals the pyramid's results. The server makes them in batches for the player's mission, bet and progress; a
/// batch is asked for only when a spin finds none left, and the game makes a small one of its own when the server
/// fails five times in a row or answers with none, so that the machine never stops.
class PyramidSpinProvider : public Owner {
public:
    /// The failures in a row after which the game makes its own batch.
    static constexpr int MaxRetries = 4;
    static constexpr int FakeBatchSize = 5;

    /// Nothing while a request is in flight or no result of the mission is left.
    std::optional<SpinResultBonus> GetNext();
    void RequestSpins(bool force);
    bool ShouldRequestMoreGen() const;
    void Reset();
    bool IsLoading() const { return _request.RequestState == SpinRequestState::AwaitingResponse; }
    /// The oldest batch held.
    std::optional<PyramidSpinData> GetCurrentSpinGenData() const;
    void OnRequestCompleted(const std::optional<PyramidResponse>& response);
    void OnRequestError(const RequestError& error);
    void AddFakeSpins();

    const PyramidSpinRequest& Request() const { return _request; }
    const std::deque<PyramidSpinData>& Batches() const { return _batches; }

private:
    int NewRequestId() const;

    Inject<IServer> _server;
    Inject<IClock> _clock;
    Inject<Random> _random;
    Inject<PyramidService> _pyramid;
    Inject<class PyramidSpinGenerator> _generator;

    PyramidSpinRequest _request;
    /// The id of the last request sent, kept through resets.
    int _lastId = 0;
    std::deque<PyramidSpinData> _batches;
};

/// Builds what the server needs for a batch, and keeps the coins bet in the current mission.
class PyramidSpinGenerator : public Owner, public IInitializable {
public:
    void Initialize() override;
    /// All zero without a configuration for the mission.
    PyramidRequestData CreateRequest(int stage) const;
    void OnSpin(const SpinSignal& signal);
    /// Results made for another bet are never dealt: the queue is dropped and asked for again.
    void OnSpinBetChanged(const SpinBetChanged& signal);

private:
    Inject<Library> _data;
    Inject<PyramidService> _pyramid;
    Inject<PyramidSpinProvider> _provider;
    Inject<SignalBus> _signals;
};
