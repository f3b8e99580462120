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
    /// A batch takes no more events than a failure may put back, and stays well within what the server takes of a
    /// body; the rest waits for the next batch.
    static constexpr size_t LargestBatch = LargestRequeuedBatch;
    static constexpr size_t LargestBatchBytes = 256 * 1024;
    /// The server refuses a batch that holds an event of more than 4 KiB as it writes it anew, numbers perhaps a few
    /// digits longer: a larger event is left out, with a line in the log.
    static constexpr size_t LargestEventBytes = 4000;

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
    /// Moves the oldest events that fit into one batch from the queue into the batch in flight.
    void TakeBatch();
    void KeepUnsent();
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
