#pragma once
// A ZorvImage whose picture is a packaged sprite named by `path`, loaded through the resource cache while the
// component is enabled and let go when it is disabled.
#include <string>

#include "ZorvLib/Lib/UI/Image/ZorvImage.h"

class ResourceImage : public ZorvImage {
public:
    /// Resource path of the sprite ("Help/Mushroom").
    std::string path;
    /// The cache keeps the sprite for the rest of the run.
    bool memory = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
