// The frame's view of pointers and keys: mouse as a touch, fingers, phases one change per frame, screen
// coordinates with the origin at the bottom left, the back key.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/Host.h"
#include "engine/testing/InputDriver.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vec2;

// Feeds mouse, finger and key events into a test host and checks what the static Input calls
// report after each frame. Injected events, whether sent through the driver or pushed into the
// host, are seen only after host.Step() has run a frame, so the tests alternate between injecting
// and stepping. Began, Ended and the down and up flags last for one frame, which makes the exact
// number of steps part of what is tested.
class UiInputPointer : public ::testing::Test {
protected:
    engine::testing::Host host;
    // The driver is built from host, so host must be declared before it.
    engine::testing::InputDriver input{host};
};

TEST_F(UiInputPointer, TheMouseActsAsATouchThroughEveryPhase) {
    input.MouseMove({100, 200});
    input.MouseDown({100, 200});
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetTouch(0).isMouse);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 200}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    host.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    // The delta is measured from the previous frame's position: 130 - 100 = 30 and 260 - 200 = 60.
    input.MouseMove({130, 260});
    host.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{30, 60}));
    EXPECT_EQ(Input::mousePosition(), (engine::Vec3{130, 260, 0}));

    input.MouseUp({130, 260});
    host.Step();
    // A released touch stays in the list for one more frame to report Ended, while the button
    // already reads as not held.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    host.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(UiInputPointer, APressAndReleaseInOneFrameAreSeenInTwoFrames) {
    // The y of 860 counts from the top of a window 960 high, which is 100 from the bottom. Press
    // and release are both queued before the first step.
    host.Click(270, 960 - 100);  // SDL window coordinates: y down
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{270, 100}));  // origin at the bottom left
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // The release was held back for this frame; shown together with the press, one of the two
    // phases would be lost.
    host.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(UiInputPointer, FingersGetTheLowestFreeIdsAndTheFirstDrivesTheMouseButton) {
    input.FingerDown(77, {100, 100});
    host.Step();
    input.FingerDown(91, {400, 700});
    host.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The device ids 77 and 91 are not passed on; fingers are numbered from 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_NEAR(Input::GetTouch(1).position.x, 400, 0.5f);
    EXPECT_NEAR(Input::GetTouch(1).position.y, 700, 0.5f);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // the second finger does not press the mouse
    EXPECT_TRUE(Input::GetMouseButton(0));

    input.FingerUp(77, {100, 100});
    // The first step reports the lifted finger as Ended, the second removes it.
    host.Step();
    host.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The remaining finger moves to index 0 but keeps id 1, so a finger must be followed by
    // fingerId and not by index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    input.FingerDown(12, {50, 50});
    host.Step();
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the free id is taken again
}

TEST_F(UiInputPointer, LosingFocusCancelsEveryPress) {
    input.FingerDown(5, {100, 100});
    host.Step();
    host.FocusLost();
    host.Step();
    host.FocusGained();
    host.Step();
    // The cancel was settled in the frame that resumed.
    ASSERT_EQ(Input::touchCount(), 1);
    // The phase is Canceled and not Ended, so code can tell an interrupted press from a real
    // release.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    host.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(UiInputPointer, TheBackKeyIsEscapePressedThisFrame) {
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode key;
    };
    // The desktop Escape key and the Android back key must both arrive as KeyCode::Escape.
    for (const Case c : {Case{SDL_SCANCODE_ESCAPE, SDLK_ESCAPE}, Case{SDL_SCANCODE_AC_BACK, SDLK_AC_BACK}}) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.scancode = c.scancode;
        down.key.keysym.sym = c.key;
        SDL_Event up = down;
        up.type = SDL_KEYUP;
        host.PushEvent(down);
        host.PushEvent(up);
        // Both events are already queued, yet this frame shows only the press with the key held;
        // the release follows in the next one.
        host.Step();
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << c.scancode;
        EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
        EXPECT_TRUE(Input::anyKeyDown());
        host.Step();
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
        // This step clears the up flag, so the second case starts with no key state left from the
        // first.
        host.Step();
        EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    }
}

TEST_F(UiInputPointer, KeyRepeatsDoNotPressAgain) {
    host.KeyDown(SDLK_SPACE);
    host.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    // SDL marks the key-down events it generates while a key is held with a nonzero repeat.
    repeat.key.repeat = 1;
    repeat.key.keysym.scancode = SDL_SCANCODE_SPACE;
    host.PushEvent(repeat);
    host.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST_F(UiInputPointer, ADesktopHasNoAcceleration) {
    host.Step();
    EXPECT_EQ(Input::acceleration(), (engine::Vec3{0, 0, 0}));
}

TEST_F(UiInputPointer, AnOutOfRangeTouchIsADefaultTouch) {
    host.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // A default touch has fingerId 0, the same as a real first finger, so callers must check
    // touchCount before trusting the id.
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
}

}  // namespace
