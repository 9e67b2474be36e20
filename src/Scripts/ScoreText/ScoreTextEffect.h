#pragma once
// The scene's floating score texts: a pool of ScoreTexts made from a template, and one big text for the last
// bubble of a chain, which adds a praise word under the score (its tier by the chain's length).
#include <array>
#include <functional>
#include <vector>

#include "Localization/Localization.h"
#include "Scripts/ScoreText/ScoreText.h"
#include "ZorvLib/Core/ZorvSingletonScene.h"
#include "engine/core/Ref.h"

class ScoreTextEffect : public Zorv::ZorvSingletonScene<ScoreTextEffect> {
public:
    /// The level shows a floating text for a score step of at least this many points.
    static constexpr int SHOWN_POINTS = 30;

    engine::Ref<ScoreText> megaScoreTxt;
    /// Makes a copy of the template under the given parent (the scene's template).
    std::function<ScoreText*(engine::Transform* parent)> scoreTextTemplate;
    int initialTemplateCount = 6;
    std::vector<engine::Ref<ScoreText>> textInstances;
    std::array<Localization::rowIds, 3> tier1Ids{Localization::rowIds::ID_GREAT, Localization::rowIds::ID_AWESOME,
                                                 Localization::rowIds::ID_GOOD};
    std::array<Localization::rowIds, 2> tier2Ids{Localization::rowIds::ID_LOVABLE, Localization::rowIds::ID_CUTE};
    std::array<Localization::rowIds, 2> tier3Ids{Localization::rowIds::ID_SUPERB, Localization::rowIds::ID_WONDERFUL};

    void ShowScoreTxt(engine::Vec3 position, int score, bool isLastBubble, int chainCount);
    /// The first pooled text that is off; a new one when all are showing.
    ScoreText* GetFreeInstance();
    ScoreText* GetNewBubbleInstance();
    /// The praise row for a chain of `chainCount` (a random one of its tier).
    Localization::rowIds PraiseFor(int chainCount) const;

protected:
    void Start() override;
};
