#pragma once
// One friend on screen: a leaderboard row, or a friend's avatar beside a level button on the map. Every part is
// optional, so each look builds only what it shows; a row uses UI images and texts, a map avatar sprites and map
// labels. Names are other players' own texts: they are always shown as plain text, never read as mark-up.
#include <string>

#include "ZorvSocial/DravikLb/DravikLBFriend.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class FriendFrame;
class LBStar;
class MapLabel;
class TruncateName;

class DravikLBFriendUI : public engine::Component {
public:
    // Row parts.
    engine::Ref<engine::Image> photo;
    engine::Ref<engine::GameObject> crown;
    engine::Ref<FriendFrame> frame;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<TruncateName> nameText;
    engine::Ref<TruncateName> alternatePhotoText;
    engine::Ref<LBStar> star;
    /// The photo's animator plays only on the player's own row.
    bool animateMyself = false;
    // Map avatar parts.
    engine::Ref<engine::SpriteRenderer> photoRenderer;
    engine::Ref<MapLabel> nameLabel;
    /// On the small map avatar the fallback is the name's first letter.
    engine::Ref<MapLabel> alternateLabel;

    /// The entry shown.
    DravikLBFriend user;

    /// Fills every part that is present from `entry` and starts loading its photo.
    void Initialize(const DravikLBFriend& entry);
    /// On a map avatar that stands for more friends than are drawn: its name gives way to "+`more`".
    void ShowMore(int more);
    /// A tap on the row: invite or poke the friend, or ask for the friends permission.
    void FriendClicked();
    /// The poke text for the friend with backend id `friendUserId` on the queued or current level.
    static std::string GetPokeMessage(const std::string& friendUserId);

    /// Names shorter than this show whole on the map.
    static constexpr int MAP_NAME_LENGTH = 8;

private:
    void PhotoArrived(const std::shared_ptr<Zorv::Texture2D>& texture);
    void ShowFallbackName();

    // The map avatar's placeholder, in world units and in its scale, which a photo is fitted to.
    float mapPhotoWidth = 0.0f;
    float mapPhotoScale = 0.0f;
};
