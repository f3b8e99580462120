#pragma once

class JsonMapper;

/// Tells the server, inside the saved profile, which device saved it. Nothing is read back.
struct DeviceInfo {
    void Map(JsonMapper& m);
};
