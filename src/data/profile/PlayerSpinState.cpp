/*
 * Saves the progress of the spin strategies by nested maps: the outer one handles each strategy's
 * state, which in turn maps its own fields. The keys are written out by hand and some differ from
 * the field names.
 */
#include "data/profile/PlayerSpinState.h"

#include "engine/base/Format.h"
#include "engine/json/JsonMapper.h"

void PlayerSpinState::FreeState::Map(JsonMapper& m) {
    m("LastTimeGaveEnergy", LastTimeGaveEnergy);
}

std::string PlayerSpinState::PaidState::ToShortString() const {
    return Format("start-coins: {} start-energy: {} remaining-coins: {} remaining-energy: {} ", StartCoins, StartEnergy,
                  RemainingCoins, RemainingEnergy);
}

void PlayerSpinState::PaidState::Map(JsonMapper& m) {
    // What remains is saved beside the starting amounts, so a budget of 100 coins with 30 left
    // resumes at 30.
    m("RemainingCoins", RemainingCoins);
    m("RemainingEnergy", RemainingEnergy);
    m("StartCoins", StartCoins);
    m("StartEnergy", StartEnergy);
    m("EnergyGiven", EnergyGiven);
    m("EnergyToGive", EnergyToGive);
}

void PlayerSpinState::EventState::Map(JsonMapper& m) {
    m("AddressSlice", Address);
}

void PlayerSpinState::EventPointState::Map(JsonMapper& m) {
    m("Config", Config);
    m("AddressSlice", Address);
}

void PlayerSpinState::FestivalEventState::Map(JsonMapper& m) {
    // This key is "Address", while the event states above use "AddressSlice".
    m("Address", Address);
    m("SpinIndex", SpinIndex);
}

void PlayerSpinState::Map(JsonMapper& m) {
    // A strategy without a state leaves no key; Free is not optional and is mapped each time.
    m.OmitIfNull("EventHard", EventHard);
    m.OmitIfNull("EventFlow", EventPoint);
    m("Free", Free);
    m.OmitIfNull("Paid", Paid);
    m.OmitIfNull("FestivalState", FestivalState);
}
