#include "ZorvLib/Lib/UI/Screen/ScreenShapeWatch.h"

#include <algorithm>
#include <vector>

#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/screen/Display.h"

namespace {

struct Shape {
    int rendererWidth = 0;
    int rendererHeight = 0;
    int displayWidth = 0;
    int displayHeight = 0;
    int uiWidth = 0;
    int uiHeight = 0;
    engine::Rect band{};
    uint64_t scalers = 0;

    bool operator==(const Shape& o) const {
        return rendererWidth == o.rendererWidth && rendererHeight == o.rendererHeight &&
               displayWidth == o.displayWidth && displayHeight == o.displayHeight && uiWidth == o.uiWidth &&
               uiHeight == o.uiHeight && band == o.band && scalers == o.scalers;
    }
};

struct State {
    std::vector<engine::Ref<engine::Component>> watchers;
    Shape seen;
    int hook = 0;
    uint64_t lookedAtFrame = 0;
};

State& S() {
    static State state;
    return state;
}

Shape ShapeNow() {
    Shape s;
    if (engine::Presentation* p = engine::Presentation::Get()) {
        s.rendererWidth = p->screenWidth();
        s.rendererHeight = p->screenHeight();
    }
    const platform::Display::PixelSize display = platform::Display::Current().Size();
    s.displayWidth = display.width;
    s.displayHeight = display.height;
    const Zorv::ZorvUILib::ScreenSize ui = Zorv::ZorvUILib::Screen();
    s.uiWidth = ui.width;
    s.uiHeight = ui.height;
    s.band = engine::Canvas::screenViewport();
    s.scalers = engine::CanvasScaler::SettingsVersion();
    return s;
}

void Look() {
    State& s = S();
    s.lookedAtFrame = engine::Time::frameCount();
    const Shape now = ShapeNow();
    if (now == s.seen) return;
    s.seen = now;
    ScreenShapeWatch::Changed();
}

}  // namespace

bool ScreenShapeWatch::Sleepable(engine::Component* watcher) {
    State& s = S();
    std::erase_if(s.watchers, [](const engine::Ref<engine::Component>& w) { return !w; });
    // With every earlier watcher gone (a new world: tests start one with a new App, whose hooks are new too), the
    // look of the old one may be gone with them.
    const bool fresh = s.watchers.empty();
    if (std::find_if(s.watchers.begin(), s.watchers.end(), [&](const auto& w) { return w.get() == watcher; }) ==
        s.watchers.end()) {
        s.watchers.emplace_back(watcher);
    }
    // The look runs before every LateUpdate phase; one that did not run this frame was never started or went with
    // the App that ran it.
    if (!fresh && s.hook != 0 && s.lookedAtFrame == engine::Time::frameCount()) return true;
    engine::FrameHooks::Remove(s.hook);
    s.hook = engine::FrameHooks::Add(engine::FramePhase::Tweens, Look);
    s.seen = ShapeNow();
    return false;
}

void ScreenShapeWatch::Changed() {
    // A copy: a woken watcher's LateUpdate may run inside this walk no more than outside it, but stay safe.
    const std::vector<engine::Ref<engine::Component>> watchers = S().watchers;
    for (const auto& w : watchers) {
        if (w) engine::World::WakeLateUpdate(w.get());
    }
}

int ScreenShapeWatch::WatcherCount() {
    int n = 0;
    for (const auto& w : S().watchers) n += w ? 1 : 0;
    return n;
}
