/*
 * Moves events from a waiting queue into one batch in flight, uploads that batch as JSON, and
 * keeps both lists in a file meanwhile. `Send` takes the batch and writes the file before the
 * request leaves; success clears the batch and rewrites the file, while failure puts the batch
 * back into the queue. A filled `_inFlight` blocks the next upload until one of the two handlers
 * has emptied it. Once the player is forgotten, `Send` and both handlers return at once.
 */
#include "net/telemetry/TelemetryBatches.h"

#include "core/BuildInfo.h"
#include "core/serialization/JsonCollectionDeserializer.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/profile/MeUserData.h"
#include "engine/di/Service.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "net/requests/IServer.h"
#include "platform/device/SystemInfo.h"

REGISTER_SERVICE(TelemetryBatches);

namespace {

/// Only the status tells whether the batch was stored: a damaged answer must not send its events twice.
using GameEventRequest = UploadTextRequest;
using EventsFile = JsonCollectionDeserializer<TelemetryGameEvent>;

/// Telemetry never stops the game.
template <class Action>
void TryEventsFile(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Info("The file of unsent telemetry is of no use: {}", error.what());
    }
}

} // namespace

std::string TelemetryBatches::LocalStoragePath() const {
    return _folder->PathOf("events.json");
}

// The file stays where it is until a later `KeepUnsent` rewrites it, so a second call before that
// would queue the same events twice. A file that cannot be parsed leaves `unsent` empty, and the
// result is 0.
size_t TelemetryBatches::RecoverUnsent() {
    std::vector<TelemetryGameEvent> unsent;
    if (const auto text = _files->TryRead(LocalStoragePath()))
        TryEventsFile([&] { unsent = EventsFile().GetDataFromString(*text); });
    _queue.insert(_queue.end(), unsent.begin(), unsent.end());
    return unsent.size();
}

void TelemetryBatches::ForgetThePlayer() {
    // A request already on its way may still be answered; the flag makes the handlers ignore that
    // answer.
    _forgotten = true;
    _queue.clear();
    _inFlight.clear();
    TryEventsFile([this] {
        if (_files->Exists(LocalStoragePath()))
            _files->Delete(LocalStoragePath());
    });
}

void TelemetryBatches::TakeBatch() {
    size_t taken = 0;
    size_t bytes = 0;
    // `taken` also counts the events left out as too large, so the erase at the end removes them
    // along with the moved ones.
    for (; taken < _queue.size() && _inFlight.size() < LargestBatch; ++taken) {
        TelemetryGameEvent& event = _queue[taken];
        const size_t size = ToJson(event).ToText().size();
        if (size > LargestEventBytes) {
            Log::Error("A telemetry event of {} bytes is too large to be sent, and is left out: {}", size, event.Key);
            continue;
        }
        // Only the events' own text is counted. With events of 4000 bytes, 65 make 260000 and fit;
        // one more would make 264000, above 262144, and waits for the next batch.
        if (!_inFlight.empty() && bytes + size > LargestBatchBytes)
            break;
        bytes += size;
        _inFlight.push_back(std::move(event));
    }
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(taken));
}

void TelemetryBatches::Send() {
    if (_forgotten || !_inFlight.empty() || _queue.empty())
        return;
    TakeBatch();
    // Nothing is left to upload when all the queued events were too large.
    if (_inFlight.empty())
        return;
    KeepUnsent();

    GameEventRequest request(GameEventData().ToText());
    Log::Info("{}", request.Body);
    // A failed batch goes back into the queue; sending it again as well would deliver its events twice.
    request.Resend = false;
    request.OnRequestCompleted(this, &TelemetryBatches::OnRequestCompleted)
        .OnRequestError(this, &TelemetryBatches::OnRequestError);
    _server->Send(Api::Telemetry, std::move(request), false);
}

// Reads the batch in flight, so `TakeBatch` must have run. Without a profile the upload still
// goes, with "error" as `MpId` and "default" as `AbGroup`; of several test groups only the first
// is sent.
Json TelemetryBatches::GameEventData() const {
    const auto profile = _data->Get<ProfileData>();
    const auto me = profile ? profile->UserData : nullptr;
    const auto stats = profile ? profile->GameStats : nullptr;
    return Json::Object({{"HasFacebook", me && me->LoggedIn()},
                         {"MpId", me ? me->UserId() : "error"},
                         {"Version", _build->Version},
                         {"DeviceModel", SystemInfo::DeviceModel()},
                         {"OperatingSystem", SystemInfo::OperatingSystem()},
                         {"SystemLanguage", SystemInfo::SystemLanguage()},
                         {"AbGroup", stats && !stats->TestGroups.empty() ? stats->TestGroups.front() : "default"},
                         {"UtcOffsetMillis", ServerTime::DeviceUtcOffset().Ticks() / TimeSpan::TicksPerMillisecond},
                         {"Events", ToJson(_inFlight)}});
}

void TelemetryBatches::OnRequestCompleted() {
    if (_forgotten)
        return;
    _inFlight.clear();
    KeepUnsent();
}

void TelemetryBatches::KeepUnsent() {
    // The batch in flight and what waits behind it: a game killed now sends them all in its next run.
    std::vector<TelemetryGameEvent> unsent = _inFlight;
    unsent.insert(unsent.end(), _queue.begin(), _queue.end());
    TryEventsFile([&] {
        // With nothing unsent the file has to go, or the next run would send confirmed events
        // again.
        if (!unsent.empty())
            _files->Write(LocalStoragePath(), EventsFile().Serialize(unsent));
        else if (_files->Exists(LocalStoragePath()))
            _files->Delete(LocalStoragePath());
    });
}

void TelemetryBatches::OnRequestError(const RequestError& error) {
    if (_forgotten)
        return;
    // Emptying `_inFlight` here is what lets the next `Send` go ahead. The failed events join the
    // queue behind those that came in meanwhile, so the upload order may differ from the order of
    // their `Time`.
    const std::vector<TelemetryGameEvent> failed = std::exchange(_inFlight, {});
    Log::Error("Failed to send some events: {} {}", error.Code, error.Message);
    Log::Error("Requeuing {} requests", failed.size());
    if (failed.size() <= LargestRequeuedBatch)
        _queue.insert(_queue.end(), failed.begin(), failed.end());
}
