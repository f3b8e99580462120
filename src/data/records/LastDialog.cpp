/*
 * Maps the playing story, its address and its step to JSON.
 */
#include "data/records/LastDialog.h"

#include "engine/json/JsonMapper.h"

void DialogAddress::Map(JsonMapper& m) {
    m("Task", TaskAddress);
    m.Declared("Type", Type);
}

void LastDialog::Map(JsonMapper& m) {
    m.Declared("Type", Type);
    m("Address", Address);
    m("Key", Key);
    m("Index", Index);
}
