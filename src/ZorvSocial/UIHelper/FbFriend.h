#pragma once
// The friend to beat, in a level: the next friend whose best score on this level the player has not passed yet,
// with photo and target score. As soon as the running score passes the target, the next friend up the leaderboard
// becomes the target; with nobody left, the player's own photo shows. A tap pokes that friend (or invites an
// invitable one); logged out, it starts the social-network login; with nobody to tap, it pauses the game.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ZorvLib/Core/Texture2D.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameSceneController;

class FbFriend : public Zorv::ZorvButtonBase {
public:
    static constexpr float FADE_OUT_SECONDS = 0.4f;
    static constexpr float FADE_IN_SECONDS = 0.6f;
    static constexpr float FADED_ALPHA = 0.1f;
    /// Invitable friends are drawn from the first this many.
    static constexpr int INVITABLE_POOL = 10;

    // Scene settings.
    engine::Ref<engine::Image> photo;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> myName;
    engine::Ref<GameSceneController> gameSceneController;

    bool IsEnabled = false;
    int winIndex = -1;
    int64_t winTargetScore = 0;
    std::optional<std::string> invitableToken;
    std::optional<std::string> fbFriendId;
    std::shared_ptr<Zorv::Texture2D> prevText2D;
    std::string prevFallback;
    /// A friend, an invitable friend or the player's own photo is on show.
    bool shown = false;

    /// The running level's score.
    int64_t Score() const;
    /// Picks the friend to beat afresh.
    void Refresh();
    void OnClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Picks afresh from the current rows (at enabling, and when the rows change).
    void Pick();
    /// The photo and the score pill show only while there is something to show.
    void ShowParts();
    void ShowPhoto(const std::shared_ptr<Zorv::Texture2D>& texture, const std::string& fallback);
    void SetPhoto(const std::shared_ptr<Zorv::Texture2D>& texture, const std::string& fallback);
};
