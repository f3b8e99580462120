/*
 * Picks out one visitor's fields from a tree and maps the tree to JSON.
 */
#include "treeoflife/TolVisitingData.h"

#include "engine/json/JsonMapper.h"

std::vector<TolResourceProgress> TolVisitingData::CollectingList(const std::string& userId) const {
    std::vector<TolResourceProgress> fields;
    // Both tests must hold: a matching user with zero cars is left out. The result holds copies,
    // so changing them leaves the tree untouched.
    for (const TolResourceProgress& field : Resources)
        if (field.VisitorCollectors.Count > 0 && field.VisitorCollectors.UserId == userId)
            fields.push_back(field);
    return fields;
}

void TolVisitingData::Map(JsonMapper& m) {
    m("Created", Created);
    m("UserId", UserId);
    m("Resources", Resources);
}
