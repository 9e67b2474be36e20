/*
 * Fills one quest row from a task: Initialize has SetTaskData set the icon and the mission words
 * by task kind, then sets the bar and the progress text, and activates the object last, once its
 * content is in place. Widgets that are not set are skipped, and a theme or booster without a
 * picture still gets its words.
 */
#include "ZorvLib/Lib/Quest/ZorvQuestTaskUI.h"

#include <algorithm>

#include "Scripts/SpriteLoader.h"
#include "Scripts/Theme/Extensions.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

using Row = Localization::rowIds;

namespace {

// Puts a space before a part only when something precedes it, so {"", "3", "Stars"} gives "3
// Stars".
std::string Words(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += ' ';
        out += part;
    }
    return out;
}

const SpriteLoader* Sprites() { return SpriteLoader::HasInstance() ? SpriteLoader::Instance() : nullptr; }

/// The theme or booster a task names; a name this build does not know (a damaged save) is logged and the row
/// shows the task without its picture.
template <class E>
std::optional<E> Named(const ZorvQuestTask& task) {
    std::optional<E> kind = ZorvExtensions::TryToEnum<E>(task.identifier);
    if (!kind) ZorvLog::Error("ZorvQuestTaskUI: unknown identifier in " + task.ToString());
    return kind;
}

}  // namespace

void ZorvQuestTaskUI::Initialize(const ZorvQuestTask& task) {
    SetTaskData(task);
    const bool done = task.IsCompleted();
    if (fill) {
        // A count of 150 out of 300 fills half the bar. A target of 0 would divide by zero and
        // counts as full instead; the clamp keeps a negative count at empty.
        const float share = task.endCounter > 0 ? static_cast<float>(task.counter) / task.endCounter : 1.0f;
        fill->SetFillAmount(done ? 1.0f : std::clamp(share, 0.0f, 1.0f));
    }
    if (progress) {
        progress->Set(done ? TextStrings::Get(Row::ID_COMPLETED)
                           : std::to_string(task.counter) + "/" + std::to_string(task.endCounter));
    }
    gameObject()->SetActive(true);
}

void ZorvQuestTaskUI::SetIcon(const std::string& sprite, float size) {
    if (!icon) return;
    // An empty name keeps the picture the icon has, but the size is still applied.
    if (!sprite.empty()) icon->SetSprite(sprite);
    engine::RectTransform::Of(icon.get())->SetSizeDelta({size, size});
}

void ZorvQuestTaskUI::SetTaskData(const ZorvQuestTask& task) {
    const std::string target = std::to_string(task.endCounter);
    const SpriteLoader* sprites = Sprites();
    auto text = [this](const std::string& words) {
        if (mission) mission->Set(words);
    };
    switch (task.type) {
    case ZorvQuestType::BUBBLE:
        if (task.identifier == "1") {
            SetIcon(bubble1, LARGE_ICON);
            text(TextStrings::GetFmt(Row::ID_QUEST_POP_YELLOW_BUBBLE, target));
        } else if (task.identifier == "2") {
            SetIcon(bubble2, LARGE_ICON);
            text(TextStrings::GetFmt(Row::ID_QUEST_POP_PINK_BUBBLE, target));
        } else if (task.identifier == "3") {
            SetIcon(bubble3, LARGE_ICON);
            text(TextStrings::GetFmt(Row::ID_QUEST_POP_GREEN_BUBBLE, target));
        } else {
            // Any other identifier only sizes the icon; picture and words stay as they were.
            SetIcon({}, LARGE_ICON);
        }
        break;
    case ZorvQuestType::BABY_BIRD: {
        const auto bird = Named<BabyBirdTheme>(task);
        // A picture needs both the loader and a known bird; without either, SetIcon gets an empty
        // name. Dragons and boosters below follow the same pattern.
        const auto picture = sprites != nullptr && bird ? sprites->GetBabyBirdIcon(*bird) : std::nullopt;
        SetIcon(picture ? picture->name : std::string(), SMALL_ICON);
        text(Words({TextStrings::Get(Row::ID_RESCUE), target, bird ? Extensions::GetName(*bird) : task.identifier}));
        break;
    }
    case ZorvQuestType::DRAGON: {
        const auto dragon = Named<DragonTheme>(task);
        const auto picture = sprites != nullptr && dragon ? sprites->GetDragonIcon(*dragon) : std::nullopt;
        SetIcon(picture ? picture->name : std::string(), SMALL_ICON);
        // The words stand in this order in every language, with the raw identifier in place of a
        // name that is not known.
        text(Words({TextStrings::Get(Row::ID_KILL), target, dragon ? Extensions::GetName(*dragon) : task.identifier,
                    TextStrings::Get(Row::ID_DRAGON)}));
        break;
    }
    case ZorvQuestType::BOOST: {
        const auto boost = Named<BoostType>(task);
        const auto picture = sprites != nullptr && boost ? sprites->GetBoostIconSprite(*boost) : std::nullopt;
        SetIcon(picture ? picture->name : std::string(), SMALL_ICON);
        text(Words({TextStrings::Get(Row::ID_USE), target, boost ? Extensions::GetName(*boost) : task.identifier,
                    TextStrings::Get(Row::ID_BOOST)}));
        break;
    }
    case ZorvQuestType::STARS:
        // No identifier is looked up here: the picture is the same for every stars task and comes
        // from the loader's `others`.
        SetIcon(sprites != nullptr ? sprites->others.questStar.name : std::string(), LARGE_ICON);
        text(Words({TextStrings::Get(Row::ID_COLLECT), target, TextStrings::Get(Row::ID_STARS)}));
        break;
    }
}
