#pragma once
// The help panel: a scrolling list of the special bubble kinds, each with its picture and its explanation in the
// current language. The list is built on the first Show and rebuilt on every language change (the panel listens
// from its creation until it is destroyed), so the next Show lists the new language's texts.
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/BubbleType.h"
#include "Scripts/Help/HelpScreenUI.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Scroller/ScrollableItem.h"
#include "ZorvLib/Lib/UI/Scroller/ScrollableItemsManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HelpScreenUIContent : public engine::Component {
public:
    /// The kinds listed, in this order.
    static constexpr BubbleType BUBBLE_TYPES[] = {
        BubbleType::THUNDERBALL,     BubbleType::BLACK_STONE,  BubbleType::FROST_BUBBLE, BubbleType::STAR_BUBBLE,
        BubbleType::SKELETON_BUBBLE, BubbleType::STONE_BUBBLE, BubbleType::MUSHROOM,     BubbleType::SMILEY_BUBBLE};

    engine::Ref<PlaneTweener> myTweener;
    engine::Ref<ScrollableItemsManager> manager;
    std::vector<ScrollableItem> bubbleItems;

    /// Builds the items when there are none, lists them for `tab` and slides the panel in.
    void Show(HelpScreenUI::TabType tab);
    /// Builds the items when there are none.
    void Initialize();
    /// Builds the items anew in the current language.
    void InitializeNow();
    /// Slides the panel out and deactivates it.
    void Close();
    /// The creation step: finds the tweener, hides the panel and listens for language changes (once however often
    /// it runs).
    void Setup();

    /// The help line of a kind in the current language; empty (logged) for a kind outside the list.
    static std::string BubbleHelp(BubbleType type);
    /// The help picture of a kind: the sprite registry's when it is placed, else the game's default picture.
    static engine::SpritePtr BubbleSprite(BubbleType type);

protected:
    void Awake() override { Setup(); }
    void OnDestroy() override;
};
