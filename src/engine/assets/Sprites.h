#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Bundle;
class BundleDecoder;
class BundleLoad;
class Resources;

/// The game's pictures by name: "kit/panel" is the picture "panel" of the atlas "kit". A name without a folder means
/// one of "icons". An atlas is read when it is first asked for, and each of its pages when that is first drawn.
class Sprites {
public:
    explicit Sprites(const Resources& resources);
    ~Sprites();

    /// Begins opening every atlas that is not open yet away from the frame, so that a scene that asks for them later
    /// need not wait for their files; one asked for sooner is waited for. An inline decoder opens none.
    void OpenAhead(const BundleDecoder& decoder);

    /// Null if there is no such picture.
    SpritePtr Find(std::string_view name);
    /// Throws if there is no such picture.
    SpritePtr Get(std::string_view name);

    std::vector<std::string> AtlasNames() const;
    /// The sprites of an atlas in the order of their names; none if there is no such atlas.
    std::vector<SpritePtr> Atlas(std::string_view name);

    /// For opening an atlas away from the frame: read this resource, and hand the opened bundle to `AddAtlas`.
    static std::string AtlasPath(std::string_view name);
    bool IsAtlasOpen(std::string_view name) const { return _atlases.contains(name); }
    /// An atlas that is already open stays as it is.
    void AddAtlas(std::string_view name, const Bundle& bundle);

    /// Makes the bundle's sprites known as "<name>/<sprite>" for as long as somebody else keeps it open.
    void Mount(std::string name, const std::shared_ptr<const Bundle>& bundle);

private:
    /// Sorted by their names, each name once: the atlases stay open for the game's life, and a map kept a copy of
    /// every name beside the sprite that holds it.
    using SpritesByName = std::vector<SpritePtr>;

    const SpritesByName& Loaded(std::string_view atlas);

    const Resources& _resources;
    std::map<std::string, SpritesByName, std::less<>> _atlases;
    std::map<std::string, std::unique_ptr<BundleLoad>, std::less<>> _opening;
    std::map<std::string, std::weak_ptr<const Bundle>, std::less<>> _mounted;
};
