/*
 * Opens bundles on shared workers, or at once on the calling thread when inline, and gives back a
 * load to poll. Failures derived from std::exception arrive as a null bundle with a message.
 */
#include "engine/assets/BundleDecoder.h"

#include "engine/render/PictureWorkers.h"

// The first use must copy the future, since the second moves it away.
BundleLoad::BundleLoad(std::shared_future<Outcome> outcome, std::shared_ptr<PictureWorkers> workers)
    : _outcome(outcome), _awaited(std::make_shared<const Awaited>(std::move(outcome), std::move(workers))) {}

BundleLoad::Awaited::~Awaited() {
    // The wait runs before the members are destroyed, so the workers outlive the task.
    if (Outcome.valid())
        Outcome.wait();
}

bool BundleLoad::IsDone() const {
    return _outcome.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

BundleDecoder::BundleDecoder(Mode mode) : _mode(mode) {}

BundleDecoder::~BundleDecoder() = default;

const std::shared_ptr<PictureWorkers>& BundleDecoder::Workers() const {
    // Start is const and may be called from several threads; the workers are still fetched once.
    std::call_once(_workersMade, [this] { _workers = PictureWorkers::Shared(); });
    return _workers;
}

BundleLoad BundleDecoder::Start(std::function<std::string()> read, uint32_t crc, Bundle::Pages pages) const {
    return Start([read = std::move(read), crc, pages] { return Bundle::Open(read(), crc, pages); });
}

BundleLoad BundleDecoder::Start(std::function<BundlePtr()> open) const {
    auto outcome = [open = std::move(open)]() -> BundleLoad::Outcome {
        try {
            return {open()};
        } catch (const std::exception& error) {
            return {nullptr, error.what()};
        }
    };
    if (_mode == Mode::Inline) {
        BundleLoad load(std::async(std::launch::deferred, std::move(outcome)));
        // A deferred task runs on the first wait, so this does the work here.
        load.Result();
        return load;
    }
    // A thread for each load cost the start a few milliseconds of the frame's own time in making them.
    auto task = std::make_shared<std::packaged_task<BundleLoad::Outcome()>>(std::move(outcome));
    BundleLoad load(task->get_future().share(), Workers());
    Workers()->Post([task] { (*task)(); });
    return load;
}
