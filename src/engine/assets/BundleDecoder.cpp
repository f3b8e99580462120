#include "engine/assets/BundleDecoder.h"

bool BundleLoad::IsDone() const {
    return _outcome.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

BundleLoad BundleDecoder::Start(std::function<std::string()> read, uint32_t crc, Bundle::Pages pages) const {
    auto open = [read = std::move(read), crc, pages]() -> BundleLoad::Outcome {
        try {
            return {Bundle::Open(read(), crc, pages)};
        } catch (const std::exception& error) {
            return {nullptr, error.what()};
        }
    };
    BundleLoad load(std::async(_mode == Mode::Inline ? std::launch::deferred : std::launch::async, std::move(open)));
    if (_mode == Mode::Inline)
        load.Result();
    return load;
}
