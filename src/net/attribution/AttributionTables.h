#pragma once

#include <string>

class JsonMapper;

/// The tokens that the attribution service has assigned to an event.
struct SonderConstData {
    int ID = 0;
    std::string EventName;
    std::string TokenIos;
    std::string TokenAndroid;

    void Map(JsonMapper& m);
};

namespace Attribution {

/// A device whose events are kept out of the real figures. An id that holds "bot" stands for every device.
struct TestDevice {
    int ID = 0;
    std::string Description;
    std::string MPID2;

    void Map(JsonMapper& m);
};

} // namespace Attribution
