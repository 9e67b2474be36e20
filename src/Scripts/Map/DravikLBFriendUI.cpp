/*
 * Builds the friend marker prefab in code and fills each clone from a DravikLBFriend.
 * RegisterPrefab assembles a pin with child objects for the initial, the name and the crown, and
 * stores references to them in the component. Initialize later writes through those references, so
 * the prefab must be registered before DravikFriendsMap can clone it.
 */
#include "Scripts/Map/DravikLBFriendUI.h"

#include "Orbline/Scripts/SceneScript/Map/MapLabel.h"
#include "Scripts/Map/DravikFriendsMap.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "engine/text/Utf8.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"

namespace {
constexpr const char* MARKER_SPRITE = "Map/FriendMarker";
constexpr const char* CROWN_SPRITE = "Icons/WinnerCrown";
constexpr const char* LAYER = "Animals";
constexpr float MARKER_SCALE = 0.55f;
constexpr int NAME_LENGTH = 8;
}  // namespace

void DravikLBFriendUI::Initialize(const DravikLBFriend& entry) {
    shown = entry;
    // The name is cut to the limit of 8 to fit under the pin; the initial is taken from the cut
    // text.
    const std::string trimmed = Zorv::ZorvStringLib::Truncate(entry.name, NAME_LENGTH);
    // The UTF-8 aware substring keeps a multi-byte first letter whole, and a nameless friend gets
    // a question mark.
    if (initial) initial->Set(trimmed.empty() ? "?" : engine::Utf8::Substring(trimmed, 0, 1));
    if (nameText) nameText->Set(trimmed);
    if (crown) crown->SetActive(entry.isWinner);
}

void DravikLBFriendUI::RegisterPrefab() {
    engine::Resources::RegisterPrefab(DravikFriendsMap::MARKER_PREFAB, [](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create("FriendMarker", parent);
        // Children inherit this scale: the crown's own 0.5 ends up as 0.275 of the parent's units,
        // and the name's offset of -0.62 as about -0.34.
        root->transform()->SetLocalScale({MARKER_SCALE, MARKER_SCALE, 1.0f});
        auto* pin = root->AddComponent<engine::SpriteRenderer>();
        pin->SetSprite(MARKER_SPRITE);
        pin->SetSortingLayerName(LAYER);
        // Within the layer the pin draws at 20, both texts at 21 and the crown at 22, so nothing
        // is hidden behind the pin.
        pin->SetSortingOrder(20);
        // The component must sit on the root, because GetNewFriend looks for it on the object this
        // factory returns.
        auto* ui = root->AddComponent<DravikLBFriendUI>();

        engine::GameObject* letter = engine::GameObject::Create("Initial", root->transform());
        letter->transform()->SetLocalPosition(engine::Vec3{0.0f, 0.12f, 0.0f});
        auto* initial = letter->AddComponent<MapLabel>();
        initial->SetSortingLayerName(LAYER);
        initial->SetSortingOrder(21);
        initial->settings().size = 20;
        initial->settings().color = UiBuilder::Ink();
        ui->initial = initial;

        engine::GameObject* label = engine::GameObject::Create("Name", root->transform());
        label->transform()->SetLocalPosition(engine::Vec3{0.0f, -0.62f, 0.0f});
        auto* name = label->AddComponent<MapLabel>();
        name->SetSortingLayerName(LAYER);
        name->SetSortingOrder(21);
        name->settings().size = 14;
        name->outlineWidth = 2.0f;
        name->settings().outlineColor = UiBuilder::Ink();
        ui->nameText = name;

        engine::GameObject* crown = engine::GameObject::Create("Crown", root->transform());
        crown->transform()->SetLocalPosition(engine::Vec3{0.0f, 0.52f, 0.0f});
        crown->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
        auto* crownImage = crown->AddComponent<engine::SpriteRenderer>();
        crownImage->SetSprite(CROWN_SPRITE);
        crownImage->SetSortingLayerName(LAYER);
        crownImage->SetSortingOrder(22);
        // Stays hidden until Initialize meets an entry with isWinner set.
        crown->SetActive(false);
        ui->crown = crown;
        return root;
    });
}
