#pragma once

#include "engine/json/JsonMapper.h"

#include <memory>
#include <string>

/// A row for the tests of repositories and pipelines.
struct Fruit {
    std::string Name;
    int ID = 0;

    static std::shared_ptr<Fruit> New(std::string name, int id = 0) { return std::make_shared<Fruit>(name, id); }

    bool ShouldSave() const { return Name != "rotten"; }
    void Map(JsonMapper& m) {
        m("Name", Name);
        m("ID", ID);
    }
};

/// Such as "apple1 pear2 ".
template <class Range>
std::string Listing(const Range& fruits) {
    std::string text;
    for (const auto& fruit : fruits)
        text += fruit->Name + std::to_string(fruit->ID) + " ";
    return text;
}
