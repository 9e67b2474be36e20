#pragma once
// The unlock announcement of the map: names a character, dragon, baby bird, animal or booster, says that it is
// available now or at which level it will be met, and shows its figure (a booster its icon). Opened by the map's
// unlock sequence after a won level and by the what's-next button; closes itself after 10 s.
#include <functional>
#include <optional>
#include <string>

#include "Scripts/BoostType.h"
#include "Scripts/Theme/Animals.h"
#include "Scripts/Theme/BabyBirdTheme.h"
#include "Scripts/Theme/CharacterTheme.h"
#include "Scripts/Theme/DragonTheme.h"
#include "Scripts/UnlockTable.h"
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class MapThemeStage;
class PlaneTweener;
class TableText;
class ZorvText;

class UnlockUI : public Zorv::ZorvSingletonSafe<UnlockUI> {
public:
    /// The figure appears this share of the panel's show time after the panel starts to open.
    static constexpr float CHARACTER_UI_OPEN_TWEEN_DELAY_MULTI = 0.6f;
    /// Seconds of real time after which an announcement closes itself.
    static constexpr float MAX_LIFE = 10.0f;

    engine::Ref<PlaneTweener> myTweener;
    /// A label with its own row (the scene's), and the description.
    engine::Ref<TableText> titleText;
    engine::Ref<ZorvText> descriptionText;
    /// The booster icon, shown only for boosters.
    engine::Ref<engine::Image> boostItem;
    BoostType boostKind = BoostType::None;
    engine::Ref<MapThemeStage> stage;
    /// Runs when the announcement has closed.
    std::function<void()> onClose;

    void UnlockAnimal(Animals toUnlock, std::function<void()> onClose);
    void UnlockCharacterTheme(CharacterTheme toUnlock, std::function<void()> onClose);
    void UnlockDragonTheme(DragonTheme toUnlock, std::function<void()> onClose);
    void UnlockBabyBirdTheme(BabyBirdTheme toUnlock, std::function<void()> onClose);
    void UnlockBoost(BoostType toUnlock, std::function<void()> onClose);
    /// A free-text announcement of a dragon with its figure; no close action.
    void ShowDragonMeet(DragonTheme toShow, const std::string& title, const std::string& desc);
    void Close();
    /// Opens the panel; `onShow` runs when the figure's moment comes.
    void Show(std::function<void()> onShow, bool isBoost);
    /// Whether the panel is open now.
    bool IsOpen() const;

protected:
    void OnDisable() override;

private:
    /// Title and description of an item: its own row and its name when available or never unlocked, else its
    /// name and the level it is met at.
    void SetTexts(bool unlocked, std::optional<int> level, const std::string& name);
    /// The title, the "meet me at" line and the stage for a theme or animal, then the panel.
    template <class Item>
    void ShowItem(Item toUnlock, const std::optional<UnlockTable<Item>>& table, std::function<void()> close);
};
