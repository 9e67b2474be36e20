#pragma once
// Small builders for the component tests: a canvas over the 540×960 test screen at scale 1 (canvas units are
// screen pixels), UI rectangles placed by their centre in screen pixels (origin bottom-left), and a probe that
// records the pointer events it receives.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Resources.h"
#include "engine/testing/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace comp_test {

inline std::string CompData(const std::string& name) {
    return std::string(PLINKORY_TEST_DATA_DIR) + "/render-comp/" + name;
}

inline engine::Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({540.0f, 960.0f});
    return canvas;
}

/// A rectangle centred on `center` (screen pixels while its parent is the canvas) of `size`.
inline engine::RectTransform* MakeRect(const char* name, engine::Transform* parent, engine::Vec2 center,
                                       engine::Vec2 size) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto* rt = engine::RectTransform::Of(go);
    rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(center);
    return rt;
}

inline engine::Image* MakeImage(const char* name, engine::Transform* parent, engine::Vec2 center, engine::Vec2 size,
                                engine::Color color = engine::Color::white()) {
    engine::RectTransform* rt = MakeRect(name, parent, center, size);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

/// Records "<object>:<event>" for every pointer event it gets.
class PointerProbe : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IDropHandler {
public:
    explicit PointerProbe(std::vector<std::string>* log, bool drags = false) : log_(log), drags_(drags) {}

    void OnPointerDown(engine::PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(engine::PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(engine::PointerEventData& d) override { Note("click", d); }
    void OnPointerEnter(engine::PointerEventData& d) override { Note("enter", d); }
    void OnPointerExit(engine::PointerEventData& d) override { Note("exit", d); }
    void OnBeginDrag(engine::PointerEventData& d) override { Note("beginDrag", d); }
    void OnDrag(engine::PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(engine::PointerEventData& d) override { Note("endDrag", d); }
    void OnDrop(engine::PointerEventData& d) override { Note("drop", d); }

    engine::Vec2 lastPosition;
    engine::Vec2 lastDelta;
    std::string lastUnder;

private:
    void Note(const char* what, engine::PointerEventData& d) {
        lastPosition = d.position;
        lastDelta = d.delta;
        auto* under = d.pointerCurrentRaycast.gameObject.get();
        lastUnder = under != nullptr ? under->name() : "";
        log_->push_back(name() + ":" + what);
    }
    std::vector<std::string>* log_;
    bool drags_;
};

/// Only the events of one kind, in order.
inline std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e : log) {
        if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(e);
    }
    return out;
}

}  // namespace comp_test

namespace comp_test {

/// Host options that point the assets folder at the component test data (sprites, rigs, animations), and put
/// it back afterwards: a Host without an assets folder of its own keeps the last one set.
struct CompAssetsHost {
    engine::testing::HostOptions options;
    CompAssetsHost() { options.assetsDir = CompData(""); }
    ~CompAssetsHost() { engine::Resources::SetAssetsDir(PLINKORY_ASSETS_DIR); }
};

}  // namespace comp_test
