#include "tester/ImGuiLayer.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Component.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace tester {
namespace {

// After the presentation (order 0) has drawn the game, before a screenshot is read (the capture hook's very high
// order), so that tester screenshots show the window.
constexpr int DRAW_ORDER = 1000;
// Before the presentation draws: it must know this frame carries an overlay.
constexpr int PREPARE_ORDER = -1000;
// Before the game's input sees an event.
constexpr int FILTER_ORDER = -1000;

struct Drawer {
    int id = 0;
    bool owned = false;
    engine::Ref<engine::Component> owner;
    std::function<void()> draw;
};

struct LayerState {
    std::vector<Drawer> drawers;
    int nextId = 0;
    bool ready = false;
    int framesDrawn = 0;
    // The pointer as the game's own events report it: the backend asks the OS, which knows nothing of a hidden
    // window or of events a test pushes.
    bool pointerKnown = false;
    ImVec2 pointer{0.0f, 0.0f};
    bool held[3] = {false, false, false};
    bool pressed[3] = {false, false, false};
    // A press ImGui took keeps its release, and one the game took keeps its release too.
    bool pressTaken = false;
};

LayerState& S() {
    static LayerState state;
    return state;
}

void DropGone() {
    std::erase_if(S().drawers, [](const Drawer& d) { return d.owned && !d.owner.alive(); });
}

bool Live(const Drawer& d) {
    if (!d.owned) return true;
    engine::Component* c = d.owner.get();
    return c != nullptr && c->isActiveAndEnabled();
}

int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// Whether a point lies on a window ImGui drew last frame. Asked at the event itself, because ImGui's own answer
// (WantCaptureMouse) is as old as the last frame and a press may come with a pointer that just arrived.
bool OverWindow(ImVec2 point) {
    const ImGuiContext* g = ImGui::GetCurrentContext();
    if (g == nullptr) return false;
    for (const ImGuiWindow* w : g->Windows) {
        if (!w->WasActive || w->Hidden || w->IsFallbackWindow) continue;
        if ((w->Flags & ImGuiWindowFlags_NoMouseInputs) != 0) continue;
        if (w->Rect().Contains(point)) return true;
    }
    return false;
}

bool AnyHeld() { return S().held[0] || S().held[1] || S().held[2]; }

// Feeds ImGui and answers whether the event is ImGui's alone.
bool Filter(const SDL_Event& event) {
    LayerState& s = S();
    if (!s.ready || s.drawers.empty()) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            s.pointerKnown = true;
            s.pointer = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            // A drag goes to whoever took its press.
            if (AnyHeld()) return s.pressTaken;
            return OverWindow(s.pointer);
        case SDL_MOUSEBUTTONDOWN: {
            s.pointerKnown = true;
            s.pointer = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            const int i = ButtonIndex(event.button.button);
            if (!AnyHeld()) s.pressTaken = OverWindow(s.pointer);
            if (i >= 0) {
                s.held[i] = true;
                s.pressed[i] = true;
            }
            return s.pressTaken;
        }
        case SDL_MOUSEBUTTONUP: {
            const int i = ButtonIndex(event.button.button);
            if (i >= 0) s.held[i] = false;
            const bool taken = s.pressTaken;
            if (!AnyHeld()) s.pressTaken = false;
            return taken;
        }
        case SDL_MOUSEWHEEL:
            return OverWindow(s.pointer);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            // The mouse events SDL makes of a touch carry the decision; the touch itself follows it.
            return AnyHeld() ? s.pressTaken : OverWindow(s.pointer);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return io.WantCaptureKeyboard;
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
            return io.WantTextInput;
        default:
            return false;
    }
}

bool AnyLive() { return std::any_of(S().drawers.begin(), S().drawers.end(), Live); }

void Prepare() {
    DropGone();
    if (engine::App* app = engine::App::Current()) app->SetOverlayActive(S().ready && AnyLive());
}

void Draw() {
    LayerState& s = S();
    if (!s.ready || !AnyLive()) return;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // The game's frame time, so that a test's fixed step gives the same window every run.
    io.DeltaTime = std::max(1.0e-4f, engine::Time::unscaledDeltaTime());
    if (s.pointerKnown) io.MousePos = s.pointer;
    for (int i = 0; i < 3; ++i) {
        io.MouseDown[i] = s.held[i] || s.pressed[i];
        s.pressed[i] = false;
    }
    ImGui::NewFrame();
    // Drawers may add or remove drawers.
    const std::vector<Drawer> snapshot = s.drawers;
    for (const Drawer& d : snapshot) {
        if (!Live(d)) continue;
        try {
            d.draw();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Tester window: a drawer failed: ") + e.what());
        }
    }
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    ++s.framesDrawn;
}

void Shut() {
    LayerState& s = S();
    if (!s.ready) return;
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    s.ready = false;
}

void Start(engine::App& app) {
    LayerState& s = S();
    Shut();
    s.framesDrawn = 0;
    s.pointerKnown = false;
    s.pressTaken = false;
    std::fill(std::begin(s.held), std::end(s.held), false);
    std::fill(std::begin(s.pressed), std::end(s.pressed), false);
    SDL_Window* window = engine::App::Window();
    SDL_Renderer* renderer = engine::App::Renderer();
    if (window == nullptr || renderer == nullptr) {
        engine::Log::Warning("Tester window: no window or renderer, the tester tools' window is not drawn");
        return;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of a tester's window layout is worth a file in the working folder.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window) || !ImGui_ImplSDLRenderer_Init(renderer)) {
        engine::Log::Error("Tester window: ImGui could not start on this renderer");
        ImGui::DestroyContext();
        return;
    }
    s.ready = true;
    (void)app;
    engine::FrameHooks::AddEventFilter(Filter, FILTER_ORDER);
    engine::FrameHooks::Add(engine::FramePhase::Render, Prepare, PREPARE_ORDER);
    engine::FrameHooks::Add(engine::FramePhase::Render, Draw, DRAW_ORDER);
    engine::FrameHooks::AddQuit(Shut);
}

}  // namespace

int ImGuiLayer::Add(engine::Component* owner, std::function<void()> draw) {
    Drawer d;
    d.id = ++S().nextId;
    d.owned = owner != nullptr;
    d.owner = owner;
    d.draw = std::move(draw);
    S().drawers.push_back(std::move(d));
    return S().nextId;
}

void ImGuiLayer::Remove(int id) {
    std::erase_if(S().drawers, [id](const Drawer& d) { return d.id == id; });
}

int ImGuiLayer::Count() {
    DropGone();
    return static_cast<int>(S().drawers.size());
}

void ImGuiLayer::InstallForEveryApp() { engine::App::AddInstaller("tester.imgui", Start); }

bool ImGuiLayer::Ready() { return S().ready; }

int ImGuiLayer::FramesDrawn() { return S().framesDrawn; }

}  // namespace tester
