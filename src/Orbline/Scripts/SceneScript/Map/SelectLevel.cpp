#include "Orbline/Scripts/SceneScript/Map/SelectLevel.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Orbline/Scripts/SceneScript/Map/LevelStars.h"
#include "Orbline/Scripts/SceneScript/Map/MapLabel.h"
#include "ZorvSocial/DravikLb/DravikFriendsMap.h"
#include "ZorvSocial/DravikLb/DravikLBFriendUI.h"
#include "Scripts/Map/MapAchievementBox.h"
#include "Scripts/Map/ZorvMapAchievementManager.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/components/SimpleAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"

namespace {
// Effects sit just above the button's own pictures.
constexpr int EFFECT_ORDER_BEHIND = -1;
constexpr int EFFECT_ORDER_ABOVE = 3;
// Where each effect stands on the button (world units) and how large it is drawn.
constexpr engine::Vec3 POWER_EFFECT_OFFSET{0.0f, 0.0f, 0.0f};
constexpr float POWER_EFFECT_SCALE = 0.78f;
constexpr engine::Vec3 DRAGON_EFFECT_OFFSET{0.30f, 0.30f, 0.0f};
constexpr float DRAGON_EFFECT_SCALE = 0.42f;
constexpr engine::Vec3 WITCH_EFFECT_OFFSET{0.0f, 0.42f, 0.0f};
constexpr float WITCH_EFFECT_SCALE = 0.5f;
// Design pixels of the level number by its digits.
constexpr int NUMBER_SIZE = 30;
constexpr int NUMBER_SIZE_4 = 25;
constexpr int NUMBER_SIZE_5 = 21;
// Friend markers on a button: at most this many (the last tells how many more), the room a marker and its name take
// between fan slots (added to the design's step), the room the player's own marker takes in the middle, how high
// friends stand beside it (a share of the usual height), how far each slot leans and how much lower it stands.
constexpr size_t MAX_FRIEND_MARKERS = 3;
constexpr float FRIEND_MARKER_GAP = 0.4f;
constexpr float PLAYER_MARKER_CLEARANCE = 0.12f;
constexpr float BESIDE_PLAYER_HEIGHT = 0.55f;
constexpr float FAN_DEGREES = 12.0f;
constexpr float FAN_ARC_DROP = 0.22f;
// A treasure-box level's background stays just visible enough to catch taps.
constexpr float INVISIBLE_ALPHA = 0.01f;
}  // namespace

bool SelectLevel::IsUnlocked() const { return LevelPlayerPrefs::GetUnlock(ID); }

void SelectLevel::SetLevel(int level) {
    if (!btn) btn = button ? button : engine::Ref<engine::Button>(GetComponent<engine::Button>());
    ID = level;
    if (ZorvMapAchievementManager::Instance()->IsAchievementLevel(ID)) {
        SpawnAchievementBox();
    } else {
        if (!myAnimation && bgroundSprite) myAnimation = bgroundSprite->GetComponent<engine::SimpleAnimation>();
        if (MapName) {
            const std::string number = std::to_string(ID);
            MapName->Set(number);
            // Long numbers are drawn smaller, so that they stay on the button.
            const size_t digits = number.size();
            MapName->settings().size = digits <= 3 ? NUMBER_SIZE : digits == 4 ? NUMBER_SIZE_4 : NUMBER_SIZE_5;
        }
        bool isPower = ID == BranchPairSetup::MAXLEVEL;
        if (!isPower && UnlockManager::HasInstance()) {
            const UnlockManager* unlocks = UnlockManager::Instance();
            isPower = unlocks->ToUnlockAnimal(ID, false) != Animals::None ||
                      unlocks->ToUnlockBoost(ID, false) != BoostType::None ||
                      unlocks->ToUnlockCharacterTheme(ID, false) != CharacterTheme::None ||
                      unlocks->ToUnlockBabyBirdTheme(ID, false) != BabyBirdTheme::None;
        }
        isPower = isPower && ID > 1;
        const bool unlocked = IsUnlocked() || ID == 1;
        if (btn) btn->SetInteractable(unlocked);
        SetButtonSprite(unlocked, isPower);
        if (MapName) MapName->gameObject()->SetActive(unlocked);
        if (StarContainer) {
            StarContainer->gameObject()->SetActive(unlocked);
            if (unlocked) StarContainer->SetStars(LevelPlayerPrefs::GetStar(ID), ID);
        }
    }
    AddFriends();
    DravikFriendsMap::FriendsUpdated.Add(this, [this] { AddFriends(); });
}

void SelectLevel::SetButtonSprite(bool unlocked, bool isPower) {
    const std::optional<LevelButtonThemeSet> set =
        SpriteLoader::HasInstance() ? SpriteLoader::Instance()->GetLevel(ID) : std::nullopt;
    if (bgroundSprite && !restKnown) {
        backgroundRest = bgroundSprite->transform()->localScale();
        restKnown = true;
    }
    if (myAnimation) {
        myAnimation->Stop();
        myAnimation->SetEnabled(false);
        if (bgroundSprite) bgroundSprite->transform()->SetLocalScale(backgroundRest);
    }
    const int highest = UnlockManager::HasInstance() ? UnlockManager::Instance()->MaxLevelUnlocked() : 1;
    if (bgroundSprite && set) {
        if (!unlocked) {
            bgroundSprite->SetSprite(set->lockedLevel.name);
        } else if (ID == highest) {
            bgroundSprite->SetSprite(set->currentLevel.name);
            if (myAnimation) {
                myAnimation->SetEnabled(true);
                myAnimation->Play(CURRENT_PULSE_CLIP);
            }
        } else {
            bgroundSprite->SetSprite(set->unlockedLevel.name);
        }
    }
    if (spawnedEffect) engine::Object::Destroy(spawnedEffect.get());
    spawnedEffect.reset();
    if (!SpriteLoader::HasInstance()) return;
    const Effects& effects = SpriteLoader::Instance()->effects;
    const SpriteHandle* picture = nullptr;
    engine::Vec3 offset;
    float scale = 1.0f;
    int order = EFFECT_ORDER_ABOVE;
    if (GlobalData::IsDragonLevel(ID)) {
        const bool witch = ID % 100 == 0;
        picture = witch ? &effects.WitchMapButton : &effects.DragonMapButton;
        offset = witch ? WITCH_EFFECT_OFFSET : DRAGON_EFFECT_OFFSET;
        scale = witch ? WITCH_EFFECT_SCALE : DRAGON_EFFECT_SCALE;
    } else if (isPower && ID >= highest) {
        picture = &effects.PowerMapButton;
        offset = POWER_EFFECT_OFFSET;
        scale = POWER_EFFECT_SCALE;
        order = EFFECT_ORDER_BEHIND;
    }
    if (picture == nullptr || !picture->IsSet()) return;
    engine::GameObject* effect = engine::GameObject::Create("Effect", transform());
    effect->transform()->SetLocalPosition(offset);
    effect->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* image = effect->AddComponent<engine::SpriteRenderer>();
    image->SetSprite(picture->name);
    if (bgroundSprite) image->SetSortingLayerName(bgroundSprite->sortingLayerName());
    image->SetSortingOrder((bgroundSprite ? bgroundSprite->sortingOrder() : 0) + order);
    spawnedEffect = effect;
}

void SelectLevel::SpawnAchievementBox() {
    if (myAchievementBox) return;
    if (MapName) MapName->gameObject()->SetActive(false);
    if (StarContainer) StarContainer->gameObject()->SetActive(false);
    if (bgroundSprite) bgroundSprite->SetColor({1.0f, 1.0f, 1.0f, INVISIBLE_ALPHA});
    BranchPairSetup* setup = BranchPairSetup::Instance.get();
    const std::string prefab = setup != nullptr ? setup->MapAchievementBoxTemplate : MapAchievementBox::PREFAB_NAME;
    engine::GameObject* box = engine::Resources::Instantiate(prefab, transform());
    if (box == nullptr) return;
    box->transform()->SetPosition(transform()->position());
    box->SetActive(true);
    if (MapAchievementBox* component = box->GetComponent<MapAchievementBox>()) {
        component->Initialize(ID);
        myAchievementBox = component;
    }
}

void SelectLevel::OnClick() {
    ZorvButtonInteractable::OnClick();
    if (!IsUnlocked()) {
        SetIsInteractable(false);
        return;
    }
    LevelSelectController::LastVisit = ID;
    LevelSelectController::ShowPlayDialog(ID);
}

bool SelectLevel::Hits(engine::Vec2 worldPoint) const {
    const engine::Vec3 p = transform()->position();
    const float scale = std::abs(transform()->lossyScale().y);
    return engine::Vec2::Distance(worldPoint, {p.x, p.y}) <= TAP_RADIUS * scale;
}

void SelectLevel::RemoveFriendMarkers() {
    for (DravikLBFriendUI* marker : gameObject()->GetComponentsInChildren<DravikLBFriendUI>(true)) {
        engine::Object::Destroy(marker->gameObject());
    }
    for (const auto& marker : placedFriends) {
        if (marker) engine::Object::Destroy(marker.get());
    }
    placedFriends.clear();
}

void SelectLevel::AddFriends() {
    DravikFriendsMap::FriendsUpdated.Remove(this);
    if (IsDestroyRequested() || !DravikFriendsMap::HasInstance()) return;
    RemoveFriendMarkers();
    DravikFriendsMap* map = DravikFriendsMap::Instance();
    const std::vector<DravikLBFriend> friends = map->GetMapFriends(ID);
    // Beyond a few the markers would cover the path: the last one shown tells how many more stand here.
    const size_t shown = std::min(friends.size(), MaxFriendMarkers());
    for (size_t i = 0; i < shown; ++i) {
        DravikLBFriendUI* marker = map->GetNewFriend();
        if (marker == nullptr) continue;
        marker->gameObject()->SetActive(true);
        marker->Initialize(friends[i]);
        if (i + 1 == shown && friends.size() > shown) marker->ShowMore(static_cast<int>(friends.size() - shown));
        SetFriendPosition(marker, transform(), static_cast<int>(i));
        placedFriends.emplace_back(marker->gameObject());
    }
}

bool SelectLevel::HoldsPlayersMarker() const {
    return UnlockManager::HasInstance() && ID == UnlockManager::Instance()->MaxLevelUnlocked();
}

size_t SelectLevel::MaxFriendMarkers() const {
    return HoldsPlayersMarker() ? MAX_FRIEND_MARKERS - 1 : MAX_FRIEND_MARKERS;
}

void SelectLevel::SetFriendPosition(DravikLBFriendUI* marker, engine::Transform* levelTransform, int index) {
    if (marker == nullptr || levelTransform == nullptr) return;
    int n = index;
    const bool pin = HoldsPlayersMarker();
    if (pin) ++n;
    const int k = (n + 1) / 2;
    const int slot = n % 2 == 1 ? -k : k;
    const float up = Zorv::ZorvUILib::LerpResolution(0.59f, 0.46f);
    const float side = Zorv::ZorvUILib::LerpResolution(0.2f, 0.17f);
    // The markers are wider than the fan's step: each slot steps a marker's width, and beside the player's own
    // marker (which stands in slot 0, taller) the fan opens by its width and comes down to the button's shoulders.
    const float step = side + FRIEND_MARKER_GAP;
    const float clear = pin ? PLAYER_MARKER_CLEARANCE : 0.0f;
    const float x = slot == 0 ? 0.0f : (step * static_cast<float>(std::abs(slot)) + clear) * (slot < 0 ? -1.0f : 1.0f);
    // An arc: each slot out stands lower, so that its name comes below the names nearer the middle.
    const float y = (pin ? up * BESIDE_PLAYER_HEIGHT : up) - FAN_ARC_DROP * static_cast<float>(pin ? k - 1 : k);
    const engine::Vec3 p = levelTransform->position();
    marker->transform()->SetPosition(engine::Vec3{p.x + x, p.y + y, p.z});
    // A steeper lean would swing the names under the markers into each other.
    marker->transform()->SetLocalRotation(-FAN_DEGREES * static_cast<float>(slot));
}

void SelectLevel::OnDestroy() {
    DravikFriendsMap::FriendsUpdated.Remove(this);
    ZorvButtonInteractable::OnDestroy();
}
