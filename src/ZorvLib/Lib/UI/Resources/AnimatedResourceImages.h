#pragma once
// Flips its UI image through packaged pictures, two a second on real time, from the first picture each time it is
// enabled: picture i is `resourcePath` + `fileNames[i]`, shown as the image's override sprite and kept in the
// resource cache.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"
#include "engine/ui/Image.h"

class AnimatedResourceImages : public engine::Component {
public:
    /// Real seconds each picture stays.
    static constexpr float FRAME_SECONDS = 0.5f;

    std::string resourcePath;
    std::vector<std::string> fileNames;
    engine::Ref<engine::Image> myImg;

    /// Index of the picture shown (-1 before the first).
    int shownIndex() const { return shown_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Steps Cycle();
    void Show(int index);

    int shown_ = -1;
};
