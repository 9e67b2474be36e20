/*
 * Keeps one prefab builder for each gift kind's flying item and assembles the screen that sends
 * those items to their landing places. The LOOKS table feeds both halves: RegisterPrefabs turns
 * each row into a named prefab, and Build takes the panel's icons from the same rows. Build then
 * hands GiftUI the prefab names, the landing transforms, the overlay and the panel's tween, so
 * GiftUI is the one object that needs all the pieces. The overlay and the panel start inactive.
 */
#include "Scenes/GiftScreen.h"

#include <array>
#include <utility>

#include "Scripts/Audio/AudioClipNames.h"
#include "Scripts/BoostCountLabel.h"
#include "Scripts/GiftUI.h"
#include "Scripts/MoveMe.h"
#include "Scripts/Music/AudioSourceOutput.h"
#include "Scripts/RewardScreenParts.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Helper/ZorvAudioSource.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using GiftType = GiftManager::GiftType;
using engine::Vec2;
using namespace ScreenConstants;

constexpr float ITEM = 150.0f;
// One slot and its gap make a pitch of 92 + 12 = 104 units, used for both the panel's width and
// the slots' places.
constexpr float SLOT = 92.0f;
constexpr float SLOT_GAP = 12.0f;
constexpr float PANEL_HEIGHT = 150.0f;
/// Below the map's counters and its way home.
constexpr float PANEL_TOP = -290.0f;

// One row per gift kind. The pointers are to constant strings that live as long as the program, so
// rows can be copied freely.
struct Look {
    GiftType type;
    const char* object;  // the item's name: MoveMe reads the infinite-life item by it
    const char* sprite;
};

// Each of the nine kinds in PANEL_KINDS must have a row here, since Build looks its icon up in
// this table. Gems, life and infinite life have rows for their movers but no slot in the panel.
constexpr std::array<Look, 12> LOOKS{{
    {GiftType::GEMS, "Gem(Clone)", "Icons/Gem"},
    {GiftType::LIFE, "Life(Clone)", "Icons/Life"},
    {GiftType::INFINITE_LIFE, MoveMe::INFINITE_LIFE_NAME, "Icons/InfiniteLife"},
    {GiftType::BOMB, "Bomb(Clone)", "Boosters/Icons/Bomb"},
    {GiftType::COLORFUL, "Colorful(Clone)", "Boosters/Icons/Magic"},
    {GiftType::PEEK, "Peek(Clone)", "Boosters/Icons/PeekUp"},
    {GiftType::ARROW, "Arrow(Clone)", "Boosters/Icons/Arrow"},
    {GiftType::THREE_BUBBLE, "ThreeBubble(Clone)", "Boosters/Icons/ThreeBubbles"},
    {GiftType::PLUS_BALLS, "PlusBalls(Clone)", "Boosters/Icons/PlusBalls"},
    {GiftType::FIREBALL, "Fireball(Clone)", "Boosters/Icons/Fireball"},
    {GiftType::SNAKE, "Snake(Clone)", "Boosters/Icons/Snake"},
    {GiftType::THREE_BOMBER, "ThreeBomber(Clone)", "Boosters/Icons/ThreeBomber"},
}};

/// The booster gifts in the panel's order, left to right.
constexpr std::array<GiftType, 9> PANEL_KINDS{GiftType::BOMB,         GiftType::COLORFUL,   GiftType::FIREBALL,
                                              GiftType::SNAKE,        GiftType::ARROW,      GiftType::PEEK,
                                              GiftType::THREE_BUBBLE, GiftType::PLUS_BALLS, GiftType::THREE_BOMBER};

// Adds a picture that keeps its proportions and lets taps through to whatever lies behind it.
engine::Image* Picture(engine::RectTransform* rt, std::string_view sprite) {
    engine::Image* image = UiBuilder::AddImage(rt->gameObject(), sprite, engine::Color::white(), false);
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    return image;
}

// Makes one flying item: the picture, a count label at its lower edge and an arrival sound, all
// handed to the MoveMe on the same object. The label is left without text and the position at the
// centre, as neither is known when the prefab is made.
engine::GameObject* BuildMover(const Look& look, engine::Transform* parent) {
    engine::RectTransform* rt = UiBuilder::Rect(look.object, parent, CENTRE, CENTRE, {0.0f, 0.0f}, {ITEM, ITEM});
    engine::GameObject* go = rt->gameObject();
    Picture(rt, look.sprite);
    auto* group = go->AddComponent<engine::CanvasGroup>();
    // The picture already ignores taps; the group extends that to the count label, so an item in
    // flight never catches one.
    group->SetBlocksRaycasts(false);
    engine::RectTransform* count = UiBuilder::Rect("Count", rt, {0.5f, 0.0f}, CENTRE, {0.0f, 0.0f}, {220.0f, 80.0f});
    engine::Text* text = UiBuilder::AddText(count->gameObject(), "", UiBuilder::NUMBER_FONT, 56, engine::Color::white(),
                                            engine::TextAnchor::MiddleCenter, 5.0f);
    auto* output = go->AddComponent<AudioSourceOutput>();
    output->SetClip(engine::AudioSource::LoadClip(AudioClipNames::ResourcePath("itemArrived")));
    auto* sound = go->AddComponent<ZorvAudioSource>();
    // Ties the arrival sound to the sound setting.
    sound->binding = ZorvAudioSource::SettingBinding::SOUND;
    sound->SetSource(output);
    auto* mover = go->AddComponent<MoveMe>();
    mover->counter = text;
    mover->cg = group;
    mover->audioSource = sound;
    // The burst is passed by prefab name, which RegisterPrefabs files before any mover.
    mover->toSpawn = GiftScreen::BURST_PREFAB;
    mover->moveType = engine::Ease::QuadIn;
    return go;
}

engine::GameObject* BuildBurst(engine::Transform* parent) {
    engine::RectTransform* rt = UiBuilder::Rect("GiftBurst", parent, CENTRE, CENTRE, {0.0f, 0.0f}, {200.0f, 200.0f});
    engine::Image* image = Picture(rt, "Effects/Sparkle");
    // The small starting scale is set before the tween, which grows the sparkle from 0.4 to 1.5 in
    // 0.35 seconds. The fade waits 0.1 and takes 0.3, so it ends at 0.4 seconds, just after the
    // growth.
    rt->SetLocalScale({0.4f, 0.4f, 1.0f});
    engine::Tween::Scale(rt->gameObject(), {1.5f, 1.5f, 1.0f}, 0.35f).Ease(engine::Ease::QuadOut);
    engine::Tween::Alpha(image, 0.0f, 0.3f).Delay(0.1f);
    return rt->gameObject();
}

}  // namespace

// The one place that forms a mover's name. Registration and the names given to GiftUI both go
// through it, so they can't drift apart.
std::string GiftScreen::MoverName(GiftType type) { return "GiftMover/" + Zorv::ZorvEnum::ToText(type); }

void GiftScreen::RegisterPrefabs() {
    // The burst is registered first and stands for the whole set: if it is there, the movers are
    // taken to be there too.
    if (engine::Resources::HasPrefab(BURST_PREFAB)) return;
    engine::Resources::RegisterPrefab(BURST_PREFAB, &BuildBurst);
    for (const Look& look : LOOKS) {
        // The row is captured by value, so each builder keeps its own kind after the loop has
        // moved on.
        engine::Resources::RegisterPrefab(MoverName(look.type), [look](engine::Transform* parent) {
            return BuildMover(look, parent);
        });
    }
}

// Siblings draw in the order they are made, so call this after the rest of the canvas is built if
// the gifts are to fly over it. Both infinite life and plain lives land on `lives`.
GiftUI* GiftScreen::Build(engine::Transform* canvas, engine::Transform* gems, engine::Transform* lives) {
    RegisterPrefabs();
    engine::RectTransform* root = UiBuilder::Stretch("GiftUI", canvas);
    // The overlay first, so that the items fly over it.
    engine::RectTransform* layover = UiBuilder::Stretch("Layover", root);
    UiBuilder::AddImage(layover->gameObject(), "", engine::Color::clear(), false);
    layover->gameObject()->SetActive(false);

    // The booster panel: a row of the booster gifts with their counts, dropping in from the top.
    const float width = PANEL_KINDS.size() * (SLOT + SLOT_GAP) + SLOT_GAP * 3.0f;
    engine::RectTransform* panel =
        UiBuilder::Rect("TopBoostUI", root, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, PANEL_TOP}, {width, PANEL_HEIGHT});
    engine::Image* back = UiBuilder::AddImage(panel->gameObject(), "UI/Counter", engine::Color::white(), true);
    back->SetRaycastTarget(false);
    auto* tween = panel->gameObject()->AddComponent<TweenMe>();
    tween->showEffect = TweenMe::ShowEffect::FromUp;
    // The panel's top edge rests 290 units below the screen's, so the offset is 290 + 40 = 330.
    tween->offsetTween = -PANEL_TOP + 40.0f;
    tween->enableTweenType = engine::Ease::BackOut;
    std::array<engine::Transform*, PANEL_KINDS.size()> slots{};
    for (size_t i = 0; i < PANEL_KINDS.size(); ++i) {
        const GiftType type = PANEL_KINDS[i];
        // Centres the row on the panel: the nine slots run from (0 - 4) * 104 = -416 to 416. The
        // outer slots reach 462 from the middle and the panel is 972 wide, which leaves 24 units
        // at each end.
        const float x = (static_cast<float>(i) - (PANEL_KINDS.size() - 1) / 2.0f) * (SLOT + SLOT_GAP);
        engine::RectTransform* slot =
            UiBuilder::Rect(Zorv::ZorvEnum::ToText(type), panel, CENTRE, CENTRE, {x, 14.0f}, {SLOT, SLOT});
        const Look* look = nullptr;
        for (const Look& l : LOOKS) {
            if (l.type == type) look = &l;
        }
        // The look is used unchecked, so a kind added to PANEL_KINDS needs its row in LOOKS first.
        Picture(slot, look->sprite);
        engine::RectTransform* count = UiBuilder::Rect("Count", slot, {0.5f, 0.0f}, CENTRE, {0.0f, -6.0f}, {110.0f, 50.0f});
        auto* label = count->gameObject()->AddComponent<BoostCountLabel>();
        // Dereferenced without a test: a kind may stand in the panel only if BoosterOf has a
        // booster for it.
        label->kind = *GiftManager::BoosterOf(type);
        label->label = UiBuilder::AddText(count->gameObject(), "", UiBuilder::NUMBER_FONT, 36, engine::Color::white(),
                                          engine::TextAnchor::MiddleCenter, 4.0f);
        slots[i] = slot;
    }
    panel->gameObject()->SetActive(false);

    auto* ui = root->gameObject()->AddComponent<GiftUI>();
    ui->layover = layover->gameObject();
    ui->topBoostUI = tween;
    ui->gemMover = MoverName(GiftType::GEMS);
    ui->lifeMover = MoverName(GiftType::LIFE);
    ui->infiniteLifeMover = MoverName(GiftType::INFINITE_LIFE);
    ui->bombMover = MoverName(GiftType::BOMB);
    ui->colorfulMover = MoverName(GiftType::COLORFUL);
    ui->peekMover = MoverName(GiftType::PEEK);
    ui->arrowMover = MoverName(GiftType::ARROW);
    ui->threeBubbleMover = MoverName(GiftType::THREE_BUBBLE);
    ui->plusBallMover = MoverName(GiftType::PLUS_BALLS);
    ui->fireballMover = MoverName(GiftType::FIREBALL);
    ui->snakeMover = MoverName(GiftType::SNAKE);
    ui->threeBomberMover = MoverName(GiftType::THREE_BOMBER);
    ui->gemDestination = gems;
    ui->lifeDestination = lives;
    ui->infiniteLifeDestination = lives;
    // These indices follow the order of PANEL_KINDS by hand. Reordering that array without
    // changing them would send a booster to another one's slot.
    ui->bombDestination = slots[0];
    ui->colorfulDestination = slots[1];
    ui->fireballDestination = slots[2];
    ui->snakeDestination = slots[3];
    ui->arrowDestination = slots[4];
    ui->peekDestination = slots[5];
    ui->threeBubbleDestination = slots[6];
    ui->plusBallDestination = slots[7];
    ui->threebomberDestination = slots[8];
    return ui;
}
