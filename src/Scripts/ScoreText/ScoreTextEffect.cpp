/*
 * Hands out floating score texts from a pool that is filled at the start and grows on demand. An
 * ordinary score takes the first switched-off text, and texts come back by switching themselves
 * off, so there is no release call. The last bubble of a chain uses the single large text instead,
 * with a praise word.
 */
#include "Scripts/ScoreText/ScoreTextEffect.h"

#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/GameObject.h"

void ScoreTextEffect::Start() {
    for (int i = 0; i < initialTemplateCount; ++i) GetNewBubbleInstance();
}

ScoreText* ScoreTextEffect::GetNewBubbleInstance() {
    if (!scoreTextTemplate) return nullptr;
    ScoreText* text = scoreTextTemplate(transform());
    if (text == nullptr) return nullptr;
    // Switched off before it joins the pool, since being inactive is what marks a text as free.
    text->gameObject()->SetActive(false);
    textInstances.emplace_back(text);
    return text;
}

ScoreText* ScoreTextEffect::GetFreeInstance() {
    for (const engine::Ref<ScoreText>& t : textInstances) {
        if (t && !t->gameObject()->activeSelf()) return t.get();
    }
    return GetNewBubbleInstance();
}

// A chain of 14 draws from the first tier, 15 to 20 from the second, 21 and up from the third. The
// upper bounds repeat the array lengths, so change them together.
Localization::rowIds ScoreTextEffect::PraiseFor(int chainCount) const {
    if (chainCount < 15) return tier1Ids[static_cast<size_t>(VisualRandom::Range(0, 3))];
    if (chainCount < 21) return tier2Ids[static_cast<size_t>(VisualRandom::Range(0, 2))];
    return tier3Ids[static_cast<size_t>(VisualRandom::Range(0, 2))];
}

void ScoreTextEffect::ShowScoreTxt(engine::Vec3 position, int score, bool isLastBubble, int chainCount) {
    if (!isLastBubble) {
        if (ScoreText* t = GetFreeInstance()) t->Set(position, std::to_string(score));
        return;
    }
    // There is one large text, so a new chain end restarts it even while it is showing.
    if (megaScoreTxt) megaScoreTxt->Set(position, std::to_string(score) + "\n" + TextStrings::Get(PraiseFor(chainCount)));
}
