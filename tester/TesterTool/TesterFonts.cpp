#include "tester/TesterTool/TesterFonts.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/app/App.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace {

// After the layer's preparation, just before its frame begins.
constexpr int REBUILD_ORDER = 999;
constexpr int MIN_PIXELS = 8;
constexpr int MAX_PIXELS = 160;

struct FontState {
    const ImGuiContext* context = nullptr;
    std::set<int> wanted;
    std::set<int> built;
    bool missing = false;
};

FontState& F() {
    static FontState state;
    return state;
}

ImFont* Loaded(int pixels) {
    const ImGuiContext* context = ImGui::GetCurrentContext();
    if (context == nullptr || F().context != context) return nullptr;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    for (ImFont* font : atlas->Fonts) {
        // The first font is ImGui's own.
        if (font != atlas->Fonts[0] && static_cast<int>(font->FontSize) == pixels) return font;
    }
    return nullptr;
}

void Rebuild() {
    FontState& f = F();
    const ImGuiContext* context = ImGui::GetCurrentContext();
    if (context == nullptr || f.missing) return;
    if (f.context != context) {
        // A new App: its atlas holds ImGui's font only.
        f.context = context;
        f.built.clear();
    }
    if (f.wanted == f.built) return;
    const std::filesystem::path file = engine::Resources::AssetsDir() / TesterFonts::FONT_RESOURCE;
    if (!std::filesystem::exists(file)) {
        f.missing = true;
        engine::Log::Warning("Tester window: no font at " + file.string() + "; ImGui's own font is scaled instead");
        return;
    }
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    atlas->Clear();
    atlas->AddFontDefault();
    for (int pixels : f.wanted) atlas->AddFontFromFileTTF(file.string().c_str(), static_cast<float>(pixels));
    // The backend builds the atlas again at the start of the next frame.
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    f.built = f.wanted;
}

}  // namespace

void TesterFonts::InstallForEveryApp() {
    engine::App::AddInstaller("tester.fonts", [](engine::App&) {
        F().context = nullptr;
        F().missing = false;
        engine::FrameHooks::Add(engine::FramePhase::Render, Rebuild, REBUILD_ORDER);
    });
}

TesterFonts::Scope::Scope(float pixels) {
    const int size = std::clamp(static_cast<int>(std::lround(pixels)), MIN_PIXELS, MAX_PIXELS);
    ImFont* font = Loaded(size);
    if (font == nullptr) {
        if (F().wanted.size() < MAX_SIZES) F().wanted.insert(size);
        font = ImGui::GetFont();
    } else {
        ImGui::PushFont(font);
        pushed_ = true;
    }
    // Outside a window (before Begin, for a title bar) only the font changes: scaling ImGui's implicit window
    // would make it show.
    const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    scaled_ = window != nullptr && !window->IsFallbackWindow;
    if (!scaled_) return;
    previousScale_ = window->FontWindowScale;
    ImGui::SetWindowFontScale(pixels / font->FontSize);
}

TesterFonts::Scope::~Scope() {
    if (scaled_) ImGui::SetWindowFontScale(previousScale_);
    if (pushed_) ImGui::PopFont();
}
