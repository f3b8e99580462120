#include "net/telemetry/EventQueue.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(EventQueue);

void EventQueue::Enqueue(std::string_view key, Json data) {
    // TODO(net): stamp the event with the player's state, mirror it to analytics and upload it in batches
    _queue.push_back({std::string(key), std::move(data)});
}
