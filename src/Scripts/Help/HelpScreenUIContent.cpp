/*
 * Fills the help list with a picture and a localized text per bubble kind and slides the panel in
 * and out. Show builds the cached items if there are none and hands them to the list manager. A
 * language change rebuilds that cache but does not touch the rows already on display.
 */
#include "Scripts/Help/HelpScreenUIContent.h"

#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"

namespace {

using Row = Localization::rowIds;

// The same lines as the new-bubble card of the game scene.
struct HelpLine {
    BubbleType type;
    Row row;
    const char* picture;
};
// Every kind in BUBBLE_TYPES needs a line here, or its item gets an empty text and an error is
// logged.
constexpr HelpLine HELP_LINES[] = {
    {BubbleType::THUNDERBALL, Row::ID_THUNDER_BALL, "Help/ThunderBall"},
    {BubbleType::BLACK_STONE, Row::ID_BLACK_STONE, "Help/BlackStone"},
    {BubbleType::FROST_BUBBLE, Row::ID_FROST_BUBBLE, "Help/FrostBubble"},
    {BubbleType::STAR_BUBBLE, Row::ID_STAR_BUBBLE, "Help/StarBubble"},
    {BubbleType::SKELETON_BUBBLE, Row::ID_SKELETON_BUBBLE, "Help/SkeletonBubble"},
    {BubbleType::STONE_BUBBLE, Row::ID_STONE_BUBBLE, "Help/StoneBubble"},
    {BubbleType::MUSHROOM, Row::ID_MUSHROOM, "Help/Mushroom"},
    {BubbleType::SMILEY_BUBBLE, Row::ID_SMILEY_BUBBLE, "Help/SmileyBubble"},
};

const HelpLine* LineOf(BubbleType type) {
    for (const HelpLine& line : HELP_LINES) {
        if (line.type == type) return &line;
    }
    return nullptr;
}

}  // namespace

std::string HelpScreenUIContent::BubbleHelp(BubbleType type) {
    const HelpLine* line = LineOf(type);
    if (line == nullptr) {
        ZorvLog::Error("Unknown bubble type: " + Zorv::ZorvEnum::ToText(type));
        return {};
    }
    return TextStrings::Get(line->row);
}

engine::SpritePtr HelpScreenUIContent::BubbleSprite(BubbleType type) {
    // A placed loader has the final say: if it has no sprite for the kind the result is null, and
    // the default picture is not tried.
    if (SpriteLoader::HasInstance()) {
        std::optional<SpriteHandle> handle = SpriteLoader::Instance()->GetBubbleSprite(type);
        return handle && handle->IsSet() ? engine::SpriteLibrary::Load(handle->name) : nullptr;
    }
    const HelpLine* line = LineOf(type);
    return line != nullptr ? engine::SpriteLibrary::Load(line->picture) : nullptr;
}

void HelpScreenUIContent::Setup() {
    if (!myTweener) myTweener = gameObject()->GetComponentInChildren<PlaneTweener>(true);
    gameObject()->SetActive(false);
    // The lambda holds a raw this, so OnDestroy has to remove the listener or a later language
    // change would call into a destroyed panel.
    TextStrings::LanguageChanged.Add(this, [this] { InitializeNow(); });
}

void HelpScreenUIContent::OnDestroy() { TextStrings::LanguageChanged.Remove(this); }

void HelpScreenUIContent::Initialize() {
    if (bubbleItems.empty()) InitializeNow();
}

void HelpScreenUIContent::InitializeNow() {
    bubbleItems.clear();
    for (BubbleType type : BUBBLE_TYPES) bubbleItems.push_back(ScrollableItem{BubbleSprite(type), BubbleHelp(type)});
}

void HelpScreenUIContent::Show(HelpScreenUI::TabType tab) {
    Initialize();
    if (tab == HelpScreenUI::TabType::BALLS) {
        // Rows are handed over while the panel may still be inactive, so it appears already
        // filled.
        if (manager) manager->Show(bubbleItems);
    } else {
        ZorvLog::Error(name() + " Unknown tab type: " + std::to_string(static_cast<int>(tab)));
    }
    gameObject()->SetActive(true);
    if (myTweener) myTweener->Show();
}

void HelpScreenUIContent::Close() {
    // A close that arrives during teardown must not start a tween on a dying object.
    if (IsDestroyRequested()) return;
    if (myTweener) {
        myTweener->Close(nullptr);
    } else {
        gameObject()->SetActive(false);
    }
}
