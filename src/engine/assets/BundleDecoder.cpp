#include "engine/assets/BundleDecoder.h"

bool BundleLoad::IsDone() const {
    return _outcome.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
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
    BundleLoad load(std::async(_mode == Mode::Inline ? std::launch::deferred : std::launch::async, std::move(outcome)));
    if (_mode == Mode::Inline)
        load.Result();
    return load;
}
