#pragma once
// Grows the world map: clones world sections after the last one with the next level numbers, each one section
// height higher, and repeats a run of the per-region looks of the sprite registry. It acts when the developer
// selects its object (OnSelected) with a "start" switch set; each switch is cleared before its work, so one
// selection does the work once.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class SpriteLoader;

class LevelPortHelper : public engine::Component {
public:
    struct WorldsMapHelper {
        /// Holds the world sections, one child each.
        engine::Ref<engine::Transform> worldsParent;
        /// The first section (child index) to clone, and how many after it.
        int cloneFrom = 0;
        int cloneCount = 0;
        /// Take the section height from the picture of this object's first child that has one.
        bool autoDetectDelta = false;
        /// A section's height: one background piece.
        engine::Vec3 mapPlacementDelta{0.0f, 7.68f, 0.0f};
        /// The extra move of a section without a gate.
        engine::Vec3 worldGatesGap{};
        bool startCloning = false;
    };
    struct WorldViewHelper {
        engine::Ref<SpriteLoader> spriteLoader;
        /// The first look to repeat, and how many.
        int copyFrom = 0;
        int addCount = 0;
        bool startCopy = false;
    };

    std::optional<WorldsMapHelper> worldMapHelper;
    std::optional<WorldViewHelper> worldViewHelper;

    /// The editor's selected-object callback: the cloning, then the look copying.
    void OnSelected();
    /// Clones the sections (startCloning and a parent needed). Answers the sections made.
    int CloneWorlds();
    /// Appends the looks (startCopy and a registry needed). Answers the looks added.
    int CopyViews();
};
