#pragma once

#include "engine/assets/Bundle.h"

#include <functional>
#include <future>
#include <memory>
#include <mutex>

class PictureWorkers;

/// A bundle that is being opened, to be polled once a frame. Dropping it early waits for the work to end.
class BundleLoad {
public:
    struct Outcome {
        /// Null when the bundle could not be opened.
        BundlePtr Opened;
        std::string Error;
    };

    /// `workers`, if any, are kept for as long as the load may need them.
    explicit BundleLoad(std::shared_future<Outcome> outcome, std::shared_ptr<PictureWorkers> workers = nullptr);

    bool IsDone() const;
    /// Waits if the load is not done.
    const Outcome& Result() const { return _outcome.get(); }

private:
    /// The last copy of a load waits for its work, which may still use what it was given.
    struct Awaited {
        std::shared_future<Outcome> Outcome;
        std::shared_ptr<PictureWorkers> Workers;
        ~Awaited();
    };

    std::shared_future<Outcome> _outcome;
    std::shared_ptr<const Awaited> _awaited;
};

/// Reads and checks bundles away from the frame, on a few threads of its own: the start opens some hundred at once.
class BundleDecoder {
public:
    /// On a virtual clock, where seconds pass in no time, choose `Inline`: the load is then done when first polled.
    enum class Mode { Background, Inline };

    explicit BundleDecoder(Mode mode = Mode::Background);
    /// A load that was started goes on: it keeps the threads.
    ~BundleDecoder();
    BundleDecoder(const BundleDecoder&) = delete;
    BundleDecoder& operator=(const BundleDecoder&) = delete;

    /// `read` gives the file's bytes or throws; it may run on another thread. A `crc` of 0 accepts any sound bundle.
    BundleLoad Start(std::function<std::string()> read, uint32_t crc, Bundle::Pages pages = Bundle::Pages::Lazy) const;
    /// `open` gives the bundle or throws, as `Bundle::OpenFile` does; it may run on another thread.
    BundleLoad Start(std::function<BundlePtr()> open) const;
    /// Then nothing is gained by starting a load early.
    bool IsInline() const { return _mode == Mode::Inline; }

private:
    const std::shared_ptr<PictureWorkers>& Workers() const;

    Mode _mode;
    /// Made by the first load in the background.
    mutable std::shared_ptr<PictureWorkers> _workers;
    mutable std::once_flag _workersMade;
};
