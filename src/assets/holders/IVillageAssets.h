#pragma once

#include <string>
#include <vector>

/// What the start-up preload asks of the village's pictures. The village's reference holder answers.
class IVillageAssets {
public:
    virtual ~IVillageAssets() = default;
    /// Appends the names of the pictures that it holds and that have not loaded; true when it appended any.
    virtual bool GetNotLoaded(std::vector<std::string>& notLoaded) = 0;
};
