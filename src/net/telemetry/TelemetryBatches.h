#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "net/telemetry/TelemetryGameEvent.h"

class IFileSystem;
class IServer;
class Library;
class PersistentFolder;
struct BuildInfo;
struct RequestError;

/// Uploads the events of `EventQueue`, one batch at a time. A batch lies in a file until the server has confirmed it.
class TelemetryBatches final : public Owner {
public:
    /// A larger batch that fails is not tried again in this run.
    static constexpr size_t LargestRequeuedBatch = 200;

    void Add(TelemetryGameEvent event) {
        if (!_forgotten)
            _queue.push_back(std::move(event));
    }
    /// Queues the batch that an earlier run left behind, and returns its size.
    size_t RecoverUnsent();
    void Send();
    /// The player was deleted on purpose: what waits is dropped, and from now until the game quits nothing is sent
    /// or kept for a later run, which would send it as another player's.
    void ForgetThePlayer();

private:
    std::string LocalStoragePath() const;
    Json GameEventData() const;
    void OnRequestCompleted();
    void OnRequestError(const RequestError& error);

    Inject<IServer> _server;
    Inject<Library> _data;
    Inject<IFileSystem> _files;
    Inject<PersistentFolder> _folder;
    Inject<BuildInfo> _build;

    std::vector<TelemetryGameEvent> _queue;
    /// Empty while no batch is in flight.
    std::vector<TelemetryGameEvent> _inFlight;
    bool _forgotten = false;
};
