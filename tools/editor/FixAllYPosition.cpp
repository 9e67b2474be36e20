#include "editor/FixAllYPosition.h"

#include <charconv>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr const char* DONE = "---- FixAllYPosition All position set-----";
}  // namespace

std::optional<int> FixAllYPosition::NumberOf(std::string_view name) {
    const std::string_view prefix = NAME;
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view rest = name.substr(prefix.size());
    if (rest.empty()) return std::nullopt;
    int n = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    if (ec != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
    return n;
}

void FixAllYPosition::Update() {
    if (toSetYpos) {
        toSetYpos = false;
        SetY();
    }
    if (toSetSprites) {
        toSetSprites = false;
        SetSprites();
    }
}

void FixAllYPosition::SetY() {
    for (engine::Transform* child : transform()->children()) {
        const std::string& name = child->gameObject()->name();
        const std::optional<int> n = NumberOf(name);
        if (!n) continue;
        const float y = YSTART + static_cast<float>(*n - 1) * YGAP;
        child->SetLocalPosition(engine::Vec3{0.0f, y, 0.0f});
        engine::Log::Info("Setting ypos for child: " + name + " at " + fmt::format("{}", y));
    }
    engine::Log::Info(DONE);
}

void FixAllYPosition::SetSprites() {
    if (toSet.empty()) {
        engine::Log::Error("FixAllYPosition: no sprites to set");
        return;
    }
    for (engine::Transform* child : transform()->children()) {
        const std::string& name = child->gameObject()->name();
        const std::optional<int> n = NumberOf(name);
        if (!n || *n < 1) continue;
        auto* picture = child->gameObject()->GetComponent<engine::SpriteRenderer>();
        if (picture == nullptr) continue;
        const size_t index = static_cast<size_t>(*n - 1) % toSet.size();
        picture->SetSprite(toSet[index]);
        engine::Log::Info("Setting sprite for child: " + name + " at " + std::to_string(index));
    }
    engine::Log::Info(DONE);
}
