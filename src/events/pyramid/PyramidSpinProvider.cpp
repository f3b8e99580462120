/*
 * Deals spin results from a queue of batches and refills it from the server. GetNext takes the
 * front result and asks for a batch when none is left for the current mission; the answer or the
 * error comes back later and either queues the server's batch or a locally made one. The request's
 * state allows one request at a time, and its ID ties an answer to the request it belongs to. The
 * generator fills in the request from the profile and the mission, counts the coins bet, and
 * restarts the queue when the bet changes.
 */
#include "events/pyramid/PyramidSpinProvider.h"

#include "data/Library.h"
#include "data/profile/PyramidData.h"
#include "economy/signals/SpinSignals.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/system/IClock.h"
#include "engine/system/Random.h"
#include "events/pyramid/PyramidService.h"
#include "net/requests/IServer.h"

#include <array>

REGISTER_SERVICE(PyramidSpinProvider);
REGISTER_SERVICE(PyramidSpinGenerator);

namespace {

struct FakeCandidate {
    SpinResult Reels;
    // The pay table entry that prices this result; null means it pays nothing.
    double PyramidSpinRewards::* Multiplier = nullptr;
};

/// None of these pays a mummy or a cleo prize, or starts the bonus wheel.
constexpr std::array<FakeCandidate, 8> FakeCandidates{{
    {{SpinResultType::BonusWheel, SpinResultType::Cleo, SpinResultType::Spade}},
    {{SpinResultType::Diamond, SpinResultType::Heart, SpinResultType::Spade}, &PyramidSpinRewards::DiamondHeartSpade},
    {{SpinResultType::Diamond, SpinResultType::Cleo, SpinResultType::Diamond}},
    {{SpinResultType::Spade, SpinResultType::Cleo, SpinResultType::Spade}},
    {{SpinResultType::BonusWheel, SpinResultType::Heart, SpinResultType::Heart}},
    {SpinResult::Diamonds(), &PyramidSpinRewards::Diamonds3},
    {SpinResult::Spades(), &PyramidSpinRewards::Spades3},
    {{SpinResultType::BonusWheel, SpinResultType::BonusWheel, SpinResultType::Cleo}},
}};

} // namespace

// A batch emptied here stays in the queue until the next call removes it. With one batch of 5,
// five calls deal its results, and the sixth drops the batch and sends a request.
std::optional<SpinResultBonus> PyramidSpinProvider::GetNext() {
    if (_request.RequestState == SpinRequestState::AwaitingResponse)
        return std::nullopt;
    std::erase_if(_batches, [](const PyramidSpinData& batch) { return batch.Spins.empty(); });
    if (ShouldRequestMoreGen())
        RequestSpins(false);
    for (PyramidSpinData& batch : _batches) {
        if (batch.Spins.empty())
            continue;
        SpinResultBonus next = batch.Spins.front();
        batch.Spins.erase(batch.Spins.begin());
        return next;
    }
    return std::nullopt;
}

// Forcing skips the check for results still held, but not the one for a request in flight. A
// mission without a configuration sends nothing and leaves the state as it was.
void PyramidSpinProvider::RequestSpins(bool force) {
    if ((!force && !ShouldRequestMoreGen()) || _request.RequestState == SpinRequestState::AwaitingResponse)
        return;
    const int missionId = _pyramid->GetCurrentMissionStage();
    if (!_pyramid->GetMissionConfig(missionId))
        return;
    PyramidRequest request{.ID = NewRequestId(), .Data = _generator->CreateRequest(missionId)};
    // Both are set before sending: the first is compared with the answer's ID and cleared by
    // Reset, the second survives Reset so that NewRequestId can avoid it.
    _request.ID = _lastId = request.ID;
    _request.RequestState = SpinRequestState::AwaitingResponse;
    NativeJsonRequest<PyramidResponse> send(ToJson(request).ToText());
    send.OnRequestCompleted(this, &PyramidSpinProvider::OnRequestCompleted)
        .OnRequestError(this, &PyramidSpinProvider::OnRequestError);
    // The provider counts the failures and asks again at the next spin itself.
    send.Resend = false;
    _server->Send(Api::SpinGenPyramid, std::move(send), true);
}

int PyramidSpinProvider::NewRequestId() const {
    const auto ticks = static_cast<uint64_t>(_clock->LocalNow().Ticks());
    // Folds the 64-bit tick count into 32 bits by combining its halves: an upper half of 1 and a
    // lower half of 5 give 4. The result can be negative.
    const int id = static_cast<int>(static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32));
    // A request made at the same tick as the last must still not take the answer meant for that one.
    return id == _lastId ? id + 1 : id;
}

// Batches of other missions do not count, so a change of mission leads to a new request even while
// older results are still queued.
bool PyramidSpinProvider::ShouldRequestMoreGen() const {
    const int missionId = _pyramid->GetCurrentMissionStage();
    return std::ranges::none_of(_batches, [missionId](const PyramidSpinData& batch) {
        return batch.MissionIndex == missionId && !batch.Spins.empty();
    });
}

// Clearing the ID makes the answer to an earlier request fail the comparison in
// OnRequestCompleted. The failure count is kept.
void PyramidSpinProvider::Reset() {
    _batches.clear();
    _request.RequestState = SpinRequestState::None;
    _request.ID = 0;
}

std::optional<PyramidSpinData> PyramidSpinProvider::GetCurrentSpinGenData() const {
    return _batches.empty() ? std::nullopt : std::optional(_batches.front());
}

void PyramidSpinProvider::OnRequestCompleted(const std::optional<PyramidResponse>& response) {
    // An answer to a request made before a reset.
    if (!response || response->ID != _request.ID)
        return;
    _request.Retries = 0;
    _request.RequestState = SpinRequestState::Ready;
    // An answer without results still counts as a success, so the local batch is made at once
    // instead of after more tries.
    if (!response->SpinData || response->SpinData->Spins.empty())
        AddFakeSpins();
    else
        _batches.push_back(*response->SpinData);
}

void PyramidSpinProvider::OnRequestError(const RequestError& error) {
    Log::Warning("The pyramid's spins failed: {} {}", error.Code, error.Message);
    _request.RequestState = SpinRequestState::Error;
    // Failures 1 to 4 only leave the Error state, which lets the next GetNext ask again. The fifth
    // makes 5 > 4 and brings a local batch, which also sets the count back to 0.
    if (++_request.Retries > MaxRetries)
        AddFakeSpins();
}

void PyramidSpinProvider::AddFakeSpins() {
    const int64_t bet = _pyramid->GetBetValue();
    const PyramidSpinRewards& rewards = _pyramid->GetRewardMultipliers();
    PyramidSpinData batch{.MissionIndex = _pyramid->GetCurrentMissionStage()};
    for (int made = 0; made < FakeBatchSize; ++made) {
        const FakeCandidate& candidate = FakeCandidates[_random->Next(static_cast<int>(FakeCandidates.size()))];
        SpinResult reels = candidate.Reels;
        // Swaps each position with a randomly picked one, so the symbols change places but stay
        // the same and the candidate's multiplier still fits. With position 0 and other 2, Diamond
        // Heart Spade becomes Spade Heart Diamond.
        for (int position = 0; position < 3; ++position) {
            const int other = _random->Next(3);
            const SpinResultType held = reels.GetByIndex(position);
            reels.SetByIndex(position, reels.GetByIndex(other));
            reels.SetByIndex(other, held);
        }
        // The cast cuts off fractions: at a bet of 25, a multiplier of 0.5 gives 12.5 and pays 12.
        const int64_t coins =
            candidate.Multiplier ? static_cast<int64_t>(rewards.*candidate.Multiplier * static_cast<double>(bet)) : 0;
        batch.Spins.push_back({.Result = reels, .BonusIndex = 0, .CoinsEarned = coins});
    }
    _batches.push_back(std::move(batch));
    _request.RequestState = SpinRequestState::Ready;
    _request.Retries = 0;
}

// The generator

void PyramidSpinGenerator::Initialize() {
    _signals->Subscribe<SpinBetChanged>(this, &PyramidSpinGenerator::OnSpinBetChanged);
    _signals->Subscribe<SpinSignal>(this, &PyramidSpinGenerator::OnSpin);
}

PyramidRequestData PyramidSpinGenerator::CreateRequest(int stage) const {
    const auto data = _data->Get<PyramidData>();
    const auto config = _pyramid->GetMissionConfig(stage);
    if (!data || !config)
        return {};
    // The player's stage comes from the profile and the configured stage from the argument;
    // RequestSpins passes the current mission for the latter.
    return {.PlayerStageData = {.StageIndex = data->MissionId,
                                .Progress = data->MissionProgress,
                                .CoinsSpent = data->CoinsSpent},
            .ShouldFinish = false,
            .BetValue = _pyramid->GetBetValue(),
            .Rewards = _pyramid->GetRewardMultipliers(),
            .StageConfig = {.StageIndex = stage,
                            .Target = config->MissionTarget,
                            .Probabilities = config->Probabilities,
                            .CoinsToEarn = 0,
                            .CoinsToSpend = 0},
            .PlayerCoinsLeft = 0};
}

void PyramidSpinGenerator::OnSpin(const SpinSignal& signal) {
    if (signal.Type != SpinnerType::Pyramid)
        return;
    // Adds the bet as it stands when the signal arrives; the running sum goes to the server with
    // the next request.
    if (const auto data = _data->Get<PyramidData>())
        data->CoinsSpent += _pyramid->GetBetValue();
}

void PyramidSpinGenerator::OnSpinBetChanged(const SpinBetChanged& signal) {
    if (signal.Type != SpinnerType::Pyramid)
        return;
    // Reset must come first: it ends the waiting state, which would otherwise make RequestSpins
    // return at once and let the answer for the old bet into the queue.
    _provider->Reset();
    _provider->RequestSpins(true);
}
