/*
 * Holds the table's untemplated part, so that the header needs no logging include.
 */
#include "data/repositories/StructReadOnlyRepository.h"

#include "engine/base/Log.h"

void StructReadOnlyBaseRepository::LogRepeatedKey(int index) {
    Log::Warning("Row {} of a table repeats a key and cannot be found by it", index);
}
