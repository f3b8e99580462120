#pragma once

#include <cstdint>
#include <string>

/// A reply of the realtime hub.
struct SimpleServerResponseObject {
    bool Success = false;
    int64_t Code = 0;
    std::string Message;
};
