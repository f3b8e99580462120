/*
 * Converts the popup history to and from JSON and registers it as a part of the profile. One Map
 * serves both directions, field by field.
 */
#include "shell/history/PopupHistory.h"

#include "data/profile/ProfileParts.h"
#include "engine/json/JsonMapper.h"

// NonExisting and Hide are the values that keep the bubble away.
bool PopupHistoryInformation::CanShow() const {
    using enum PopupShowInfo;
    return ShowInfo == Show || ShowInfo == ShowAsRegular || ShowInfo == ShowAsNotification;
}

// A boolean ShowInfo of true, meaning already shown, is read as Hide, and false as Show.
void PopupHistoryData::Map(JsonMapper& m) {
    m("Type", Target.Type);
    m("SubType", Target.SubType);
    m("LastSeen", Information.LastSeen);
    m("EndsIn", Information.EndsIn);
    m("ShowInfo", Information.ShowInfo);
    m("Count", Information.Count);
    // Older saves say whether the bubble has been shown.
    if (m.IsReading() && m.Source()["ShowInfo"].IsBool())
        Information.ShowInfo = m.Source()["ShowInfo"].TryBool() ? PopupShowInfo::Hide : PopupShowInfo::Show;
}

Json PopupHistory::ToJson() const {
    // The :: is needed: inside the class, the plain name finds this member instead of the free
    // function.
    return ::ToJson(HistoryDatas);
}

bool PopupHistory::ReadJson(const Json& json) {
    return ::ReadJson(json, HistoryDatas);
}

REGISTER_PROFILE_PART(380, ProfileParts::Record("PopupFlow", &ProfileData::PopupHistory));
