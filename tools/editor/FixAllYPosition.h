#pragma once
// Lines the map's background pictures up: every child named "WorldSprite" + n stands at height (n - 1) x 7.68
// (one picture above the other), and can take the n-th picture of a repeating list. The developer runs either by
// setting its switch (it clears itself) or by calling it.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteAsset.h"

class FixAllYPosition : public engine::Component {
public:
    static constexpr const char* NAME = "WorldSprite";
    static constexpr float YSTART = 0.0f;
    static constexpr float YGAP = 7.68f;

    bool toSetYpos = false;
    bool toSetSprites = false;
    std::vector<engine::SpritePtr> toSet;

    /// Places the numbered children.
    void SetY();
    /// Gives each numbered child (n from 1) the sprite toSet[(n - 1) mod count]; nothing with an empty list.
    void SetSprites();
    /// n of a child named NAME + n; none for any other name.
    static std::optional<int> NumberOf(std::string_view name);

protected:
    void Update() override;
};
