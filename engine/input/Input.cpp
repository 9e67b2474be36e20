/*
 * Queues SDL events as they arrive and turns them, once per frame, into the state that the polling
 * functions return. HandleEvent only appends transitions and records the latest raw positions;
 * BeginFrame then takes at most one queued transition from each pointer, button and key, and
 * rebuilds the touch list and the pointer list from the result. Both lists come from the same
 * sources, which stay in press order. Everything lives in the single InputState behind S(),
 * without a lock, so events, settling and reads must not run concurrently.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <deque>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Cancel ends a press just as Up does, but the touch is reported as Canceled instead of Ended.
enum class Change { Down, Up, Cancel };

// The position is stored with the change because a change may be settled some frames after it
// arrived, when the pointer is already elsewhere.
struct Transition {
    Change change;
    Vec2 position;
};

// One source of pointer input: a finger (by SDL finger id) or the mouse's left button.
struct Source {
    // SDL's finger id, or MOUSE_KEY; a finger id may come back for a later press, so it does not
    // identify one press.
    int64_t key = 0;
    bool isMouse = false;
    std::deque<Transition> pending;
    // Written as events arrive, while touch.position moves only in BeginFrame.
    Vec2 raw;                  // latest position seen
    bool pressed = false;      // settled
    int fingerId = -1;         // while listed as a touch
    Touch touch;               // settled view
    float lastChange = 0.0f;
    // Set when a press settles and never cleared: the source itself is erased in the frame after
    // its end.
    bool listed = false;       // part of the touch list this frame
};

// Shares the key space of SDL finger ids, so it has to be a value that no finger uses.
constexpr int64_t MOUSE_KEY = INT64_MIN;
constexpr int MOUSE_BUTTONS = 3;

// held lasts from frame to frame; down and up are edges that the next Settle clears.
struct ButtonState {
    std::deque<bool> pending;  // true: down
    bool held = false;
    bool down = false;
    bool up = false;
};

struct InputState {
    std::vector<Source> sources;        // press order
    std::vector<Touch> touches;
    std::vector<Input::PointerState> pointers;
    bool mouseSeen = false;
    bool mouseInside = true;
    Vec2 mouseRaw;
    Vec2 mousePos;
    Vec2 mousePrev;
    // Entry 0 gets no events and is never settled; button 0 is answered from the touch list.
    std::array<ButtonState, MOUSE_BUTTONS> buttons;  // right and middle (index 0 is the pointer model's)
    std::array<ButtonState, static_cast<size_t>(KeyCode::Count)> keys;
    Vec2 wheelAccum;
    Vec2 wheel;
    bool anyDown = false;
};

// Built at the first call; Reset assigns a fresh value to the same object, so the reference stays
// valid.
InputState& S() {
    static InputState state;
    return state;
}

// Window coordinates (origin top-left, window points) to screen pixels (origin bottom-left, render output).
Vec2 ToScreen(float windowX, float windowY) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    if (SDL_Window* w = App::Window()) SDL_GetWindowSize(w, &ww, &wh);
    if (SDL_Renderer* r = App::Renderer()) SDL_GetRendererOutputSize(r, &ow, &oh);
    // With no usable window size the scale becomes 1. This must come before the output check:
    // together they guarantee that neither division below has a zero divisor.
    if (ww <= 0 || wh <= 0) ww = ow, wh = oh;
    // Without an output size there is nothing to flip against, so the window coordinates go back
    // unchanged.
    if (ow <= 0 || oh <= 0) return {windowX, windowY};
    const float sx = static_cast<float>(ow) / static_cast<float>(ww);
    const float sy = static_cast<float>(oh) / static_cast<float>(wh);
    // A window of 800x600 points with an output of 1600x1200 pixels scales by 2: window point
    // (100, 50) becomes (200, 1200 - 100) = (200, 1100).
    return {windowX * sx, static_cast<float>(oh) - windowY * sy};
}

// SDL gives finger positions as fractions of the window, so only the output size matters: (0.25,
// 0.25) on 1080x1920 becomes (270, 1440). Without a renderer the result is (0, 0).
Vec2 FingerToScreen(float nx, float ny) {
    int ow = 0, oh = 0;
    if (SDL_Renderer* r = App::Renderer()) SDL_GetRendererOutputSize(r, &ow, &oh);
    return {nx * static_cast<float>(ow), static_cast<float>(oh) - ny * static_cast<float>(oh)};
}

// Returns only a source that is still pressed or has changes waiting. One that has settled as
// ended stays in the vector until the next BeginFrame, but must not take new events. The pointer
// leads into the vector, so adding a source invalidates it.
Source* Find(int64_t key) {
    for (auto& s : S().sources) {
        if (s.key == key && (s.pressed || !s.pending.empty())) {
            // A source that ended and got no new press is replaced by a new one below.
            return &s;
        }
    }
    return nullptr;
}

// A new press joins a source that still has changes queued. Two quick taps between two frames thus
// fill one queue with Down, Up, Down, Up, and play out as Began, Ended, Began, Ended over four
// frames.
Source& FindOrAdd(int64_t key, bool isMouse) {
    if (Source* s = Find(key)) return *s;
    Source s;
    s.key = key;
    s.isMouse = isMouse;
    S().sources.push_back(std::move(s));
    return S().sources.back();
}

void PointerDown(int64_t key, bool isMouse, Vec2 p) {
    Source& s = FindOrAdd(key, isMouse);
    s.raw = p;
    s.pending.push_back({Change::Down, p});
}

// A move is not queued: only the latest position counts. Mouse moves with no press are dropped
// here, since hovering reads mouseRaw.
void PointerMove(int64_t key, Vec2 p) {
    if (Source* s = Find(key)) s->raw = p;
}

// A release whose press was never recorded finds no source and is ignored.
void PointerUp(int64_t key, Vec2 p, Change change = Change::Up) {
    Source* s = Find(key);
    if (s == nullptr) return;
    s->raw = p;
    s->pending.push_back({change, p});
}

// Maps physical key positions, not the characters of the keyboard layout. The range branches need
// the KeyCode entries in the same unbroken order as SDL's scancodes: SDL_SCANCODE_C lies 2 after A
// and so gives KeyCode::C.
KeyCode KeyOf(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
    }
    // Zero is left to the switch because SDL places it after 9, while KeyCode has Alpha0 before
    // Alpha1.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    }
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    }
    switch (sc) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;  // the phone's back key
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_MENU:
        case SDL_SCANCODE_APPLICATION: return KeyCode::Menu;
        default: return KeyCode::None;
    }
}

// Takes one change per call, so a key pressed and released between two frames shows down in this
// frame and up in the next. The edges are cleared first, which limits each to a single frame.
void Settle(ButtonState& b) {
    b.down = b.up = false;
    if (b.pending.empty()) return;
    const bool goesDown = b.pending.front();
    b.pending.pop_front();
    // A repeat raises no edge, yet it has used up this frame's turn.
    if (goesDown == b.held) return;  // a repeat of the state it is in
    b.held = goesDown;
    (goesDown ? b.down : b.up) = true;
}

// With 0 and 2 in use the result is 1. A touch that ended in this frame is still listed, so its
// number is not given out until it is gone.
int LowestFreeFingerId() {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& s : S().sources) used = used || (s.listed && s.fingerId == id);
        if (!used) return id;
    }
}

}  // namespace

// Nothing the getters return changes here; the effect shows after the next BeginFrame.
void Input::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // a finger's echo; fingers come on their own
            S().mouseSeen = true;
            S().mouseInside = true;
            S().mouseRaw = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            PointerMove(MOUSE_KEY, S().mouseRaw);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            S().mouseSeen = true;
            S().mouseInside = true;
            const Vec2 p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            S().mouseRaw = p;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT) {
                if (down) {
                    PointerDown(MOUSE_KEY, true, p);
                } else {
                    PointerUp(MOUSE_KEY, p);
                }
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                S().buttons[1].pending.push_back(down);
            } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                S().buttons[2].pending.push_back(down);
            }
            break;
        }
        // Steps add up until the frame takes them, so several wheel events between two frames are
        // all counted.
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            S().wheelAccum.x += static_cast<float>(e.wheel.x);
            S().wheelAccum.y += static_cast<float>(e.wheel.y) * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse's echo as a finger
            const Vec2 p = FingerToScreen(e.tfinger.x, e.tfinger.y);
            const int64_t key = static_cast<int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                PointerDown(key, false, p);
            } else if (e.type == SDL_FINGERUP) {
                PointerUp(key, p);
            } else {
                PointerMove(key, p);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat would queue a row of downs, and since Settle takes one per frame the
            // release would arrive late.
            if (e.key.repeat != 0) return;
            const KeyCode k = KeyOf(e.key.keysym.scancode);
            // Without this return every unmapped key would share the slot of KeyCode::None.
            if (k == KeyCode::None) return;
            S().keys[static_cast<size_t>(k)].pending.push_back(e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The system took the pointers away: every press ends as cancelled.
                for (auto& s : S().sources) {
                    // The last queued change decides, not the settled state: a pressed source with
                    // an Up already waiting needs no Cancel, while an unsettled Down does.
                    const bool willBeDown = s.pending.empty() ? s.pressed : s.pending.back().change == Change::Down;
                    if (willBeDown) s.pending.push_back({Change::Cancel, s.raw});
                }
                // Keys have no cancelled state, so they get an ordinary release and GetKeyUp
                // reports it.
                for (auto& k : S().keys) {
                    const bool willBeDown = k.pending.empty() ? k.held : k.pending.back();
                    if (willBeDown) k.pending.push_back(false);
                }
            } else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                // Hides a hovering mouse from the pointer list; one with the left button held
                // stays listed, so a drag can continue outside the window.
                S().mouseInside = false;
            }
            break;
        default: break;
    }
}

// Must run once per frame, before anything reads input: a second call would take another queued
// change and wipe edges nobody has seen. Ended sources go first, then each source advances, and
// only then are the lists built.
void Input::BeginFrame() {
    InputState& st = S();
    const float now = Time::unscaledTime();
    st.anyDown = false;
    // Pointers that ended last frame are gone now.
    std::erase_if(st.sources, [](const Source& s) {
        // An ended source with changes waiting is kept, since its queue holds the next press.
        return s.listed && (s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled) &&
               s.pending.empty();
    });
    for (auto& s : st.sources) {
        const Vec2 before = s.touch.position;
        if (!s.pending.empty()) {
            const Transition t = s.pending.front();
            s.pending.pop_front();
            if (t.change == Change::Down && !s.pressed) {
                s.pressed = true;
                s.listed = true;
                // The source already counts as listed, so its old number is cleared before the
                // search. Otherwise the second tap of a reused source would find its own 0 taken
                // and become finger 1.
                s.fingerId = -1;
                s.fingerId = LowestFreeFingerId();
                s.touch = Touch{};
                s.touch.fingerId = s.fingerId;
                s.touch.position = s.touch.rawPosition = t.position;
                s.touch.phase = TouchPhase::Began;
                s.touch.isMouse = s.isMouse;
                s.touch.deltaTime = 0.0f;
                s.lastChange = now;
                st.anyDown = true;
                // Began is reported at the press position only; movement since then appears in the
                // next frame's delta.
                continue;
            }
            // A change that does not fit the state, such as a Down while pressed, matches neither
            // branch; it is dropped and the source is treated as held or idle below.
            if (t.change != Change::Down && s.pressed) {
                s.pressed = false;
                s.touch.position = t.position;
                // Includes the last stretch between the previously reported position and the
                // release, so the deltas of a press add up to its whole path.
                s.touch.deltaPosition = t.position - before;
                s.touch.phase = t.change == Change::Cancel ? TouchPhase::Canceled : TouchPhase::Ended;
                s.touch.deltaTime = now - s.lastChange;
                s.lastChange = now;
                continue;
            }
        }
        if (!s.pressed) continue;
        // Held: where it is now (or, with a change still waiting, where that change happens).
        const Vec2 at = s.pending.empty() ? s.raw : s.pending.front().position;
        s.touch.deltaPosition = at - before;
        s.touch.position = at;
        const bool moved = s.touch.deltaPosition.sqrMagnitude() > 0.0f;
        s.touch.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        // A resting touch keeps its old deltaTime. After half a second of rest the next move
        // reports about 0.5, the time over which the delta built up.
        if (moved) {
            s.touch.deltaTime = now - s.lastChange;
            s.lastChange = now;
        }
    }
    std::erase_if(st.sources, [](const Source& s) { return !s.listed && s.pending.empty() && !s.pressed; });

    st.touches.clear();
    st.pointers.clear();
    const Source* mouse = nullptr;
    for (const auto& s : st.sources) {
        if (!s.listed) continue;
        // The setting shortens only the touch list; the pointer list below still receives every
        // finger.
        if (!Input::multiTouchEnabled() && !st.touches.empty()) break;
        st.touches.push_back(s.touch);
        if (s.isMouse) mouse = &s;
    }
    for (const auto& s : st.sources) {
        // The mouse is left out here because it has its own id and is listed even when not
        // pressed.
        if (!s.listed || s.isMouse) continue;
        st.pointers.push_back({s.fingerId, s.touch.position, s.touch.deltaPosition, s.touch.phase, s.pressed, false});
    }
    st.mousePrev = st.mousePos;
    // During a press the settled position is used, so that position and phase describe the same
    // moment even if the raw position has moved on.
    st.mousePos = mouse != nullptr ? mouse->touch.position : st.mouseRaw;
    // Until a real mouse event arrives no mouse is listed, so a touch-only device gets no phantom
    // pointer at the origin.
    if (st.mouseSeen && (st.mouseInside || mouse != nullptr)) {
        PointerState p;
        p.id = MOUSE_POINTER_ID;
        p.isMouse = true;
        p.position = st.mousePos;
        p.delta = st.mousePos - st.mousePrev;
        if (mouse != nullptr) {
            p.phase = mouse->touch.phase;
            p.pressed = mouse->pressed;
            // The jump from the last hover position to the press is not reported as movement.
            if (p.phase == TouchPhase::Began) p.delta = {};
        } else {
            p.phase = p.delta.sqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        st.pointers.insert(st.pointers.begin(), p);
    }

    // Starts at 1 because the left button has been settled as a source above.
    for (size_t i = 1; i < st.buttons.size(); ++i) {
        Settle(st.buttons[i]);
        st.anyDown = st.anyDown || st.buttons[i].down;
    }
    for (auto& k : st.keys) {
        Settle(k);
        st.anyDown = st.anyDown || k.down;
    }
    // Handing over and clearing makes a frame without wheel events read zero.
    st.wheel = st.wheelAccum;
    st.wheelAccum = {};
}

// Drops queued events along with the settled state; the multi-touch setting is kept.
void Input::Reset() {
    S() = InputState{};
    acceleration_ = {};
}

// BeginFrame refills this vector, so references to its elements do not outlast the frame.
const std::vector<Input::PointerState>& Input::Pointers() { return S().pointers; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    // Check touchCount first: the default touch returned here has the phase Began and could pass
    // for a new press.
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " out of range (" +
                   std::to_string(touchCount()) + " touches)");
        return {};
    }
    return S().touches[static_cast<size_t>(index)];
}

Vec3 Input::mousePosition() { return {S().mousePos.x, S().mousePos.y, 0.0f}; }

// Button 0 follows the first listed touch. In its ending frame that touch is still listed but no
// longer counts as held.
bool Input::GetMouseButton(int button) {
    if (button == 0) {
        return !S().touches.empty() && S().touches.front().phase != TouchPhase::Ended &&
               S().touches.front().phase != TouchPhase::Canceled;
    }
    return button > 0 && button < MOUSE_BUTTONS && S().buttons[button].held;
}

bool Input::GetMouseButtonDown(int button) {
    // Only the first touch counts: a second finger landing while the first is down does not report
    // a press here.
    if (button == 0) return !S().touches.empty() && S().touches.front().phase == TouchPhase::Began;
    return button > 0 && button < MOUSE_BUTTONS && S().buttons[button].down;
}

bool Input::GetMouseButtonUp(int button) {
    // A cancelled press also reads as up, so code waiting for the release is not left hanging when
    // focus is lost.
    if (button == 0) {
        return !S().touches.empty() &&
               (S().touches.front().phase == TouchPhase::Ended || S().touches.front().phase == TouchPhase::Canceled);
    }
    return button > 0 && button < MOUSE_BUTTONS && S().buttons[button].up;
}

Vec2 Input::mouseScrollDelta() { return S().wheel; }

bool Input::GetKey(KeyCode key) {
    // A negative value turns into a huge index and fails the range test, as KeyCode::Count does.
    const auto i = static_cast<size_t>(key);
    return i < S().keys.size() && S().keys[i].held;
}

bool Input::GetKeyDown(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    return i < S().keys.size() && S().keys[i].down;
}

bool Input::GetKeyUp(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    return i < S().keys.size() && S().keys[i].up;
}

// Fingers and the left button count too, in the frame their press settles.
bool Input::anyKeyDown() { return S().anyDown; }

Vec3 Input::acceleration() { return acceleration_; }

}  // namespace engine
