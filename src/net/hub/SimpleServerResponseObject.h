#pragma once

#include <cstdint>
#include <string>

/// A reply of the realtime hub: its envelope, without the method's own reply.
struct SimpleServerResponseObject {
    bool Success = false;
    /// Of the table of errors; on a refusal it tells why.
    int64_t Code = 0;
    std::string Message;

    template <class Mapper>
    void Map(Mapper& m) {
        m("Success", Success);
        m("Code", Code);
        m("Message", Message);
    }
};
