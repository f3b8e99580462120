#pragma once

#include "engine/assets/Bundle.h"

#include <functional>
#include <future>

/// A bundle that is being opened, to be polled once a frame. Dropping it early waits for the work to end.
class BundleLoad {
public:
    struct Outcome {
        /// Null when the bundle could not be opened.
        BundlePtr Opened;
        std::string Error;
    };

    explicit BundleLoad(std::shared_future<Outcome> outcome) : _outcome(std::move(outcome)) {}

    bool IsDone() const;
    /// Waits if the load is not done.
    const Outcome& Result() const { return _outcome.get(); }

private:
    std::shared_future<Outcome> _outcome;
};

/// Reads and checks bundles away from the frame.
class BundleDecoder {
public:
    /// On a virtual clock, where seconds pass in no time, choose `Inline`: the load is then done when first polled.
    enum class Mode { Background, Inline };

    explicit BundleDecoder(Mode mode = Mode::Background) : _mode(mode) {}

    /// `read` gives the file's bytes or throws; it may run on another thread. A `crc` of 0 accepts any sound bundle.
    BundleLoad Start(std::function<std::string()> read, uint32_t crc, Bundle::Pages pages = Bundle::Pages::Lazy) const;
    /// `open` gives the bundle or throws, as `Bundle::OpenFile` does; it may run on another thread.
    BundleLoad Start(std::function<BundlePtr()> open) const;
    /// Then nothing is gained by starting a load early.
    bool IsInline() const { return _mode == Mode::Inline; }

private:
    Mode _mode;
};
