// The game scene's small parts on their own: the plus-balls flight, the sound-effect pool, scripted movement,
// floating score texts, the combo and banner texts, and the screen-shape layout.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Orbline/Scripts/Gameplay/Scene/BonusBubbleEffect.h"
#include "Scripts/Music/AudioSourceOutput.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneLayout.h"
#include "Orbline/Scripts/Gameplay/Scene/MovingQueue.h"
#include "Orbline/Scripts/Gameplay/Scene/TextEffects.h"
#include "Scripts/ScoreText/ScoreTextEffect.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/components/UIMoveInOut.h"
#include "engine/ui/Text.h"
#include "engine/testing/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// Each test gets a fresh fixture from gtest, and so a fresh host whose steps drive the scene. Step
// counts below read as sixtieths of a second, so Step(30) is half a second.
class ScenePartsTest : public ::testing::Test {
protected:
    // The console switch is static and outlives the fixture, so the destructor turns it back on
    // for whatever test runs next. The host member is built before this body runs and destroyed
    // after the destructor's body.
    ScenePartsTest() { engine::Log::SetConsole(false); }
    ~ScenePartsTest() override { engine::Log::SetConsole(true); }
    /// Seconds of the fixed step.
    static float Seconds(int frames) { return static_cast<float>(frames) / 60.0f; }
    engine::testing::Host host;
};

// ---- the plus-balls flight ----------------------------------------------------------------------------------

TEST_F(ScenePartsTest, PlusBallsArriveOneAfterAnotherAtTheirTimes) {
    engine::Canvas* canvas = UiBuilder::CreateCanvas("Canvas", engine::Canvas::DEFAULT_LAYER, 0);
    auto* effect = UiBuilder::Stretch("Flight", canvas->transform())->gameObject()->AddComponent<BonusBubbleEffect>();
    effect->min_delay = 0.2f;
    effect->duration = 2.0f;
    // The component gets one frame in the scene before it is asked to fly anything.
    host.Step();
    std::vector<float> arrivals;
    // The callback runs once per landing ball, so the list holds one time stamp for each of the
    // four.
    effect->ShowEffect(4, [&] { arrivals.push_back(engine::Time::time()); });
    // No step lies between the call and this reading, so start is the time of the launching frame
    // itself.
    const float start = engine::Time::time();
    // 150 steps are 2.5 s, well past the last landing at 1.8 s. The size check is fatal because
    // the loop below indexes four entries.
    host.Step(150);
    ASSERT_EQ(arrivals.size(), 4u);
    // Each flight lasts 2 - 0.2 x 4 = 1.2 s: arrivals at 1.2, 1.4, 1.6 and 1.8 s.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(arrivals[static_cast<size_t>(k)] - start, 1.2f + 0.2f * k, 0.05f) << k;
}

// Three calls overlap on one effect: 5 balls, then 5 more half a second later, then 3 in that same
// frame. The separate counters show whether a later call replaces or repeats an earlier one's
// callback.
TEST_F(ScenePartsTest, ASecondPlusBallsBoostAddsItsShotsOnce) {
    engine::Canvas* canvas = UiBuilder::CreateCanvas("Canvas", engine::Canvas::DEFAULT_LAYER, 0);
    auto* effect = UiBuilder::Stretch("Flight", canvas->transform())->gameObject()->AddComponent<BonusBubbleEffect>();
    host.Step();
    int first = 0;
    int second = 0;
    effect->ShowEffect(5, [&] { ++first; });
    host.Step(30);
    // The second boost starts while the first one's bubbles still fly.
    effect->ShowEffect(5, [&] { ++second; });
    // A null callback is allowed: these three balls still fly and count as arrivals, with nothing
    // run when they land.
    effect->ShowEffect(3, nullptr);
    host.Step(200);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 5) << "each call runs its own callback at its own arrivals";
    // The total covers the calls with and without a callback: 5 + 5 + 3 = 13.
    EXPECT_EQ(effect->arrivals, 13);
    // The count of balls in the air must return to zero, or the effect would still hold finished
    // shots.
    EXPECT_EQ(effect->flying(), 0);
}

// ---- sound effects ------------------------------------------------------------------------------------------

class SoundPoolTest : public ScenePartsTest {
protected:
    // The base fixture is complete before this body runs, so the host is there. Settings are
    // initialized first, then the source is bound to the sound setting and handed to the manager,
    // and the clips are loaded before the first frame.
    SoundPoolTest() {
        Zorv::ZorvSetting::Instance()->Initialize();
        engine::GameObject* go = engine::GameObject::Create("BaseManager");
        go->AddComponent<AudioSourceOutput>();
        auto* source = go->AddComponent<ZorvAudioSource>();
        source->binding = ZorvAudioSource::SettingBinding::SOUND;
        sfx = go->AddComponent<BaseManager>();
        sfx->mySource = source;
        sfx->LoadCatalogue();
        host.Step();
    }
    BaseManager* sfx = nullptr;
};

// Three sounds started in one frame need three sources; a fourth, started once all have gone
// quiet, must not add another.
TEST_F(SoundPoolTest, EffectsPlayOnAPoolThatGrowsOnlyWhenEveryoneIsBusy) {
    // The clips must exist, as a null clip is refused and would leave the pool short of the three
    // sources expected below.
    ASSERT_TRUE(sfx->sfxThrow && sfx->sfxBomb && sfx->sfxSwap);
    // No step separates these three calls, so the earlier sources are still busy at each one and
    // the pool grows by one per call.
    sfx->CreatePlayAudioObject(sfx->sfxThrow, 0.5f);
    sfx->CreatePlayAudioObject(sfx->sfxBomb, 0.3f);
    sfx->CreatePlayAudioObject(sfx->sfxSwap);
    ASSERT_EQ(sfx->audioSources.size(), 3u);
    // Sources are numbered from 0 in the order they were added, and the index in the name matches
    // the index in the list.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sfx->audioSources[static_cast<size_t>(i)]->name(), "BaseManager.Audio." + std::to_string(i));
    EXPECT_FLOAT_EQ(sfx->audioSources[0]->volume(), 0.5f);
    // Waits until no source is playing, with 600 steps as the limit. The reuse check below means
    // something only when the whole pool is idle.
    ASSERT_TRUE(host.StepUntil([&] {
        for (auto& s : sfx->audioSources)
            if (s->isPlaying()) return false;
        return true;
    }, 600));
    // With three idle sources the search takes index 0, so its old clip is replaced and the size
    // stays 3.
    sfx->CreatePlayAudioObject(sfx->sfxTouched, 0.5f);
    EXPECT_EQ(sfx->audioSources.size(), 3u);
    EXPECT_EQ(sfx->audioSources[0]->clip(), sfx->sfxTouched) << "the first idle source is reused";
}

// Both refusals must come before a source is made, which is why the pool is expected to stay empty
// and not just silent.
TEST_F(SoundPoolTest, NothingPlaysWithSoundOffAndAnEmptyClipIsRefused) {
    Zorv::ZorvSetting::Instance()->userSetting()->soundOn = false;
    sfx->CreatePlayAudioObject(sfx->sfxThrow);
    EXPECT_TRUE(sfx->audioSources.empty());
    // Sound goes back on so that the null clip is the sole reason for the second refusal.
    Zorv::ZorvSetting::Instance()->userSetting()->soundOn = true;
    sfx->CreatePlayAudioObject(nullptr);
    EXPECT_TRUE(sfx->audioSources.empty());
    // Both clips come from the catalogue that the fixture loaded.
    EXPECT_NE(sfx->VictoryClip(), nullptr);
    EXPECT_NE(sfx->PopClip(), nullptr);
}

// ---- scripted movement --------------------------------------------------------------------------------------

TEST_F(ScenePartsTest, AHopGoesUpAndComesBackExactly) {
    engine::GameObject* go = engine::GameObject::Create("Bird");
    go->transform()->SetLocalPosition(engine::Vec3{1.0f, 2.0f, 0.0f});
    auto* mover = go->AddComponent<MovingQueue>();
    host.Step();
    // The hop lasts 1 s and rises 0.5 units. From y = 2 it should stand at 2.5 after 30 steps,
    // half way through.
    mover->Jump(1.0f, 0.5f);
    host.Step(30);
    EXPECT_NEAR(go->transform()->localPosition().y, 2.5f, 0.02f);
    // With the first 30 this makes 62 steps, two more than the hop's 60, so it has ended.
    host.Step(32);
    // Compared exactly: the end must put the starting position back, since a small error left by
    // each hop would add up to a drift.
    EXPECT_EQ(go->transform()->localPosition(), (engine::Vec3{1.0f, 2.0f, 0.0f}));
}

// With a height of 1, a length of 1 s and a start at 0, the path goes up to 1.0, down to 0.7, up
// to 1.8 and back to 0. A height is sampled after each frame so that the turning points can be
// checked by index.
TEST_F(ScenePartsTest, ADoubleHopPassesItsThreeHeightsAndEndsWhereItBegan) {
    engine::GameObject* go = engine::GameObject::Create("Bird");
    auto* mover = go->AddComponent<MovingQueue>();
    host.Step();
    mover->DoubleJump(1.0f, 1.0f, 0.0f);
    float top = -1.0f;
    std::vector<float> ys;
    // 62 frames cover the whole 1 s with two to spare, so the last sample is taken at rest.
    for (int i = 0; i < 62; ++i) {
        host.Step();
        ys.push_back(go->transform()->localPosition().y);
        top = std::max(top, ys.back());
    }
    // ys[i] is taken after i + 1 steps, so index 17 is step 18, or 18 / 60 = 0.3 s, and index 23
    // below is step 24, or 0.4 s.
    EXPECT_NEAR(ys[17], 1.0f, 0.03f);   // end of the first stage (0.3 s)
    EXPECT_NEAR(ys[23], 0.7f, 0.03f);   // after the short drop (0.4 s)
    // The peak is searched for instead of read at a fixed index. At 1.8 it lies above the first
    // stage's 1.0, so the second hop is the higher one.
    EXPECT_NEAR(top, 1.8f, 0.03f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 0.0f);
}

TEST_F(ScenePartsTest, AnArcMoveSwingsSidewaysAtItsMiddleAndLandsExactly) {
    engine::GameObject* go = engine::GameObject::Create("Star");
    go->transform()->SetLocalPosition(engine::Vec3{0.0f, 600.0f, 0.0f});
    auto* mover = go->AddComponent<MovingQueue>();
    host.Step();
    bool nextRan = false;
    // The arguments are the target, the time in seconds, the sideways swing and a coroutine to run
    // after landing. Start and target share x = 0, so any x seen on the way comes from the swing
    // alone.
    mover->moveToLocal(engine::Vec3{0.0f, 0.0f, 0.0f}, 0.5f, engine::Vec3{-300.0f, 0.0f, 0.0f},
                       [&]() -> engine::Steps {
                           nextRan = true;
                           // This co_return makes the lambda a coroutine. Without it the body
                           // would have to return a Steps object itself.
                           co_return;
                       });
    host.Step(14);  // 0.25 s after the first step
    // At the middle of the move the swing counts with weight 0.25, so x is -300 x 0.25 = -75. The
    // tolerance of 3 allows for the frame not falling exactly on the middle.
    EXPECT_NEAR(go->transform()->localPosition().x, -75.0f, 3.0f);
    // 34 steps in all against the 30 that 0.5 s takes, so the move has landed and its follow-up
    // has run.
    host.Step(20);
    EXPECT_EQ(go->transform()->localPosition(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(nextRan);
    // The weight function checked directly: half way through a 0.5 s move it gives the 0.25 used
    // above.
    EXPECT_FLOAT_EQ(MovingQueue::ArcWeight(0.25f, 0.5f), 0.25f);
}

// The start is about 0.022 units from the target, which counts as being there. No step follows the
// call, so both the snap and the follow-up must happen inside it; the 0.5 s and the swing play no
// part.
TEST_F(ScenePartsTest, AnArcMoveAlreadyThereSnapsAndGoesOnInTheSameFrame) {
    engine::GameObject* go = engine::GameObject::Create("Star");
    go->transform()->SetLocalPosition(engine::Vec3{0.01f, 0.02f, 0.0f});
    auto* mover = go->AddComponent<MovingQueue>();
    host.Step();
    bool nextRan = false;
    mover->moveToLocal(engine::Vec3{0.0f, 0.0f, 0.0f}, 0.5f, engine::Vec3{-300.0f, 0.0f, 0.0f},
                       [&]() -> engine::Steps {
                           nextRan = true;
                           co_return;
                       });
    EXPECT_TRUE(nextRan);
    EXPECT_EQ(go->transform()->localPosition(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
}

TEST_F(ScenePartsTest, AStraightMoveTurnsToFaceItsWayAndLandsOnItsPoint) {
    engine::GameObject* go = engine::GameObject::Create("Marker");
    go->transform()->SetPosition(engine::Vec3{2.0f, 0.0f, 0.0f});
    auto* mover = go->AddComponent<MovingQueue>();
    host.Step();
    mover->moveTo(engine::Vec3{-1.0f, 3.0f, 0.0f}, 0.5f, true);
    // Checked before any step: the turn happens in the call itself, not on the first frame of the
    // move. The sign of the x scale tells which way the figure faces.
    EXPECT_GT(go->transform()->localScale().x, 0.0f) << "moving left faces the figure's own way";
    host.Step(32);
    EXPECT_EQ(go->transform()->position(), (engine::Vec3{-1.0f, 3.0f, 0.0f}));
    // The figure now stands at x = -1, so a target of x = 1 lies to its right and the scale must
    // change sign.
    mover->moveTo(engine::Vec3{1.0f, 3.0f, 0.0f}, 0.2f, true);
    EXPECT_LT(go->transform()->localScale().x, 0.0f) << "moving right turns it round";
}

// ---- floating score texts -----------------------------------------------------------------------------------

class ScoreTextsTest : public ScenePartsTest {
protected:
    // The template and the count of 2 are set before the step, so a pool of two texts stands ready
    // when a test body begins. The big praise text is separate from that pool.
    ScoreTextsTest() {
        TextStrings::Instance();
        engine::Canvas* canvas = UiBuilder::CreateCanvas("Canvas", engine::Canvas::DEFAULT_LAYER, 0);
        engine::GameObject* go = UiBuilder::Stretch("ScoreTexts", canvas->transform())->gameObject();
        effect = go->AddComponent<ScoreTextEffect>();
        effect->initialTemplateCount = 2;
        // The template builds a new text under the parent it is given. It captures nothing, so the
        // effect can go on calling it after this constructor has returned.
        effect->scoreTextTemplate = [](engine::Transform* parent) -> ScoreText* {
            engine::GameObject* t = UiBuilder::Rect("ScoreText", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 80})
                                        ->gameObject();
            auto* text = t->AddComponent<ScoreText>();
            text->txt = t->AddComponent<engine::Text>();
            // An unusual colour, so that a text which kept its template's colour can be told from
            // one that was recoloured.
            text->txt->SetColor(engine::Color::FromBytes(10, 20, 30));
            return text;
        };
        engine::GameObject* mega = UiBuilder::Rect("Mega", go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 160})
                                       ->gameObject();
        auto* megaText = mega->AddComponent<ScoreText>();
        megaText->txt = mega->AddComponent<engine::Text>();
        // The praise text starts switched off, like a text that is not in use.
        mega->SetActive(false);
        effect->megaScoreTxt = megaText;
        host.Step();
    }
    ScoreTextEffect* effect = nullptr;
};

// Three scores are shown in one frame with a pool of two. The third finds both texts busy and must
// add one, not overwrite a score still on screen.
TEST_F(ScoreTextsTest, ScoresAtOnceUseTheirOwnTextsAndThePoolGrowsWhenAllShow) {
    ASSERT_EQ(effect->textInstances.size(), 2u);
    effect->ShowScoreTxt({0.0f, 0.0f, 0.0f}, 50, false, 1);
    effect->ShowScoreTxt({1.0f, 0.0f, 0.0f}, 60, false, 1);
    EXPECT_EQ(effect->textInstances[0]->txt->text(), "50");
    EXPECT_EQ(effect->textInstances[1]->txt->text(), "60");
    effect->ShowScoreTxt({2.0f, 0.0f, 0.0f}, 70, false, 1);
    ASSERT_EQ(effect->textInstances.size(), 3u);
    EXPECT_EQ(effect->textInstances[2]->txt->text(), "70");
    // Without colour changes a text keeps its template's colour; it rises while it fades, then switches off.
    EXPECT_EQ(effect->textInstances[0]->txt->color().r, engine::Color::FromBytes(10, 20, 30).r);
    // Half a second in, the first text has risen from y = 0 to above 0.2.
    host.Step(30);
    EXPECT_GT(effect->textInstances[0]->worldPosition().y, 0.2f);
    // After 70 steps in all, about 1.17 s, the text has switched itself off, which is what makes
    // it free again.
    host.Step(40);
    EXPECT_FALSE(effect->textInstances[0]->gameObject()->activeSelf());
    // The search goes through the pool in order, so the first text is the one handed out next.
    EXPECT_EQ(effect->GetFreeInstance(), effect->textInstances[0].get());
}

// A chain of 15 takes its praise from one pair of words and a chain of 21 from another. Either
// word of the pair is accepted, and ten rounds give both a chance to turn up.
TEST_F(ScoreTextsTest, AChainsLastBubbleAddsAPraiseOfItsTier) {
    const std::string tier2[] = {TextStrings::Get(Localization::rowIds::ID_LOVABLE),
                                 TextStrings::Get(Localization::rowIds::ID_CUTE)};
    const std::string tier3[] = {TextStrings::Get(Localization::rowIds::ID_SUPERB),
                                 TextStrings::Get(Localization::rowIds::ID_WONDERFUL)};
    for (int i = 0; i < 10; ++i) {
        // The praise follows the score on a second line, so the whole text must be 150, a line
        // break and one word of the pair.
        effect->ShowScoreTxt({0.0f, 0.0f, 0.0f}, 150, true, 15);
        const std::string text = effect->megaScoreTxt->txt->text();
        EXPECT_TRUE(text == "150\n" + tier2[0] || text == "150\n" + tier2[1]) << text;
        // No step lies between the two calls, so the second must replace the text of a praise that
        // is still showing.
        effect->ShowScoreTxt({0.0f, 0.0f, 0.0f}, 210, true, 21);
        const std::string top = effect->megaScoreTxt->txt->text();
        EXPECT_TRUE(top == "210\n" + tier3[0] || top == "210\n" + tier3[1]) << top;
    }
}

// ---- combo and banner texts ---------------------------------------------------------------------------------

class TextEffectsTest : public ScenePartsTest {
protected:
    // Language, banners and text are wired up before the first frame, and the clock is frozen
    // last, so that time between combos moves only when a test advances it.
    TextEffectsTest() {
        TextStrings::Instance()->Initialize("EN");
        engine::Canvas* canvas = UiBuilder::CreateCanvas("Canvas", engine::Canvas::DEFAULT_LAYER, 0);
        effects = canvas->gameObject()->AddComponent<TextEffects>();
        for (const char* name : {"Combo", "Win", "GameOver"}) {
            engine::GameObject* go = UiBuilder::Rect(name, canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {500, 200})
                                         ->gameObject();
            go->AddComponent<engine::UIMoveInOut>();
            // Banners start hidden, so activeSelf later tells whether a call really showed one.
            go->SetActive(false);
            // The name is a plain char pointer, and comparing it with a literal directly would
            // compare addresses. The std::string makes it compare the characters.
            if (std::string(name) == "Combo") effects->combo = go;
            if (std::string(name) == "Win") effects->win = go;
            if (std::string(name) == "GameOver") effects->gameOver = go;
        }
        // This has to follow the loop, which is where the combo object is assigned.
        effects->comboText = effects->combo->AddComponent<engine::Text>();
        host.Step();
        engine::Clock::FreezeAtMs(1'000'000);
    }
    // The frozen clock is shared by the whole process and would stand still for later tests if it
    // were not released here.
    ~TextEffectsTest() override { engine::Clock::Unfreeze(); }
    TextEffects* effects = nullptr;
};

// The calls come at 0, 5 and 13 s. The second falls within twelve seconds of the first and is
// dropped. The third is 13 s after the last combo shown but just 8 s after the dropped one, so a
// dropped combo must not start the wait anew.
TEST_F(TextEffectsTest, CombosWithinTwelveSecondsShowOnce) {
    effects->Combo(3);
    EXPECT_EQ(effects->combosShown, 1);
    EXPECT_TRUE(effects->combo->activeSelf());
    engine::Clock::Advance(std::chrono::milliseconds(5000));
    effects->Combo(4);
    EXPECT_EQ(effects->combosShown, 1);
    engine::Clock::Advance(std::chrono::milliseconds(8000));
    effects->Combo(5);
    EXPECT_EQ(effects->combosShown, 2);
    // Three seconds of frames let the banner move in and out and switch itself off.
    host.Step(180);
    EXPECT_FALSE(effects->combo->activeSelf());
    // The speed is global to all such movements, so a combo that left it changed would alter the
    // pace of other panels too.
    EXPECT_FLOAT_EQ(engine::UIMoveInOut::GlobalSpeed(), 1.0f) << "the pace is given back";
}

TEST_F(TextEffectsTest, TheGameOverBannerShowsInEnglishAndIsSkippedInOtherLanguages) {
    bool done = false;
    effects->GameOver([&] { done = true; });
    EXPECT_TRUE(effects->gameOver->activeSelf());
    // In English the callback waits for the banner to finish, so it must not have run inside the
    // call.
    EXPECT_FALSE(done);
    ASSERT_TRUE(host.StepUntil([&] { return done; }, 300));
    EXPECT_FALSE(effects->gameOver->activeSelf());

    // Initializing again switches the language of the shared string table, so the test sets
    // English back at its end.
    TextStrings::Instance()->Initialize("FR");
    bool skipped = false;
    effects->GameOver([&] { skipped = true; });
    // No step comes between the call and this check: without a banner the callback runs at once,
    // inside GameOver.
    EXPECT_TRUE(skipped) << "the lose menu opens at once";
    EXPECT_FALSE(effects->gameOver->activeSelf());
    TextStrings::Instance()->Initialize("EN");
}

// ---- the layout by screen shape -----------------------------------------------------------------------------

TEST(GameSceneLayoutTest, TheFieldStaysWholeFrom4by3To21by9AndThePanelEdgeMeetsTheCeiling) {
    struct Screen {
        int w, h;
    };
    // The shapes are 9:16, 3:4, 9:21, 9:19.5 and 5:8, so both wider and narrower screens than 9:16
    // are covered.
    for (Screen s : {Screen{540, 960}, Screen{768, 1024}, Screen{1080, 2520}, Screen{1080, 2340}, Screen{600, 960}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const GameSceneLayout::View v = GameSceneLayout::Fit(s.w, s.h);
        // The view must reach at least as far as the field's edges on the right, top and bottom.
        // The 1e-4 absorbs float rounding where a view edge falls exactly on the field's edge.
        EXPECT_GE(v.halfWidth + 1e-4f, GameSceneLayout::FIT_RIGHT);
        EXPECT_GE(v.top + 1e-4f, GameSceneLayout::FIT_TOP);
        EXPECT_LE(v.bottom - 1e-4f, GameSceneLayout::FIT_BOTTOM);
        EXPECT_NEAR(v.halfWidth / v.orthographicSize, static_cast<float>(s.w) / s.h, 1e-4f) << "the screen's shape";
        const float share = GameSceneLayout::TopPanelShare(s.w, s.h);
        // The share is a fraction of the view's height measured from the top. Taking it off the
        // top edge in world units must give the same height on each screen.
        EXPECT_NEAR(v.top - share * (v.top - v.bottom), GameSceneLayout::TOP_PANEL_EDGE, 1e-4f);
        // Wide screens match the canvas by height, tall ones by width.
        EXPECT_FLOAT_EQ(GameSceneLayout::CanvasMatch(s.w, s.h), s.w * 16 >= s.h * 9 ? 1.0f : 0.0f);
    }
}

}  // namespace
