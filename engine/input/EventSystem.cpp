/*
 * Turns each frame's pointer states from Input into enter, exit, press, drag, click, drop and
 * scroll calls on the objects under the pointers. One record per pointer id carries hover, press
 * and drag state from frame to frame; Process refreshes its raycast, settles hover first, then
 * runs press, drag, release and wheel in that order. For a resting mouse that raycast can be
 * replaced by hits filled in between BeginHoverProbes and EndHoverProbes, which serve one Process
 * only. A pointer that vanishes, or is tracked when the system is switched off, ends with a
 * cancelled release followed by its exits.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPass.h"

namespace engine {
namespace {

// Two presses on the same object closer than this count as a double click.
constexpr float DOUBLE_CLICK_SECONDS = 0.3f;

// Climbs from `a` and stops at the first object that `b` also sits under. Null when either is null
// or they share no ancestor, which callers read as "go all the way to the root".
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    for (Transform* t = a->transform(); t != nullptr; t = t->parent()) {
        if (b->transform()->IsChildOf(t)) return t->gameObject();
    }
    return nullptr;
}

}  // namespace

// State of one pointer between frames. `seen` is cleared at the start of each Process and set
// again for pointers Input still reports; records left unset are cancelled and erased.
struct EventSystem::PointerRecord {
    int id = 0;
    bool isMouse = false;
    bool seen = false;
    bool pressed = false;
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;  // entered objects, deepest first
};

void ExecuteEvents::LogHandlerFailure(const char* what) {
    Log::Error(std::string("A pointer handler failed: ") + what);
}

bool EventSystem::CanvasRaycasts(Canvas* c) { return c->takesRaycasts(); }

// Constructor and destructor are defined here because PointerRecord is complete only in this file,
// and destroying the owned records needs the full type.
EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    static EventSystem instance;
    return &instance;
}

// Switching off closes what is open: held presses are released as cancelled and hovered objects
// get their exit before the records go. Setting the same state again does nothing.
void EventSystem::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (!on) {
        for (auto& rec : pointers_) Forget(*rec);
        pointers_.clear();
    }
}

// Unlike switching off, this drops the records without calling a single handler, so no up,
// end-drag or exit is sent.
void EventSystem::Reset() {
    pointers_.clear();
    probes_.clear();
    probeIds_.clear();
    probesReady_ = false;
    enabled_ = true;
    dragThreshold_ = 10;
}

// Finds the pointer's record or makes one. Records live on the heap one by one, so a reference
// stays good when the list grows.
EventSystem::PointerRecord& EventSystem::Record(int id) {
    for (auto& rec : pointers_) {
        if (rec->id == id) return *rec;
    }
    pointers_.push_back(std::make_unique<PointerRecord>());
    pointers_.back()->id = id;
    pointers_.back()->data.pointerId = id;
    return *pointers_.back();
}

// The sorted canvases are walked from last to first, so the hits of the last canvas lead the list;
// Raycast relies on this when it takes the front one.
std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPosition) const {
    std::vector<RaycastResult> hits;
    const std::vector<Canvas*> canvases = Canvas::SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (CanvasRaycasts(*it)) UiPass::Raycast(**it, screenPosition, hits);
    }
    return hits;
}

RaycastResult EventSystem::Raycast(Vec2 screenPosition) const {
    std::vector<RaycastResult> hits = RaycastAll(screenPosition);
    return hits.empty() ? RaycastResult{} : hits.front();
}

// An exact id match decides at once. Otherwise only a query for MOUSE_POINTER_ID goes on: it is
// answered by a mouse recorded under another id, and without a mouse by the fingers.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerRecord* mouse = nullptr;
    for (const auto& rec : pointers_) {
        if (rec->id == pointerId) return rec->data.pointerCurrentRaycast.isValid();
        if (rec->isMouse) mouse = rec.get();
    }
    if (pointerId != Input::MOUSE_POINTER_ID) return false;
    if (mouse != nullptr) return mouse->data.pointerCurrentRaycast.isValid();
    // No mouse (a phone): any finger over the UI.
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& rec) { return rec->data.pointerCurrentRaycast.isValid(); });
}

// The pointer leads into the record itself, so it must not be kept past a Process, Reset or
// SetEnabled call that may remove that record.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
    for (const auto& rec : pointers_) {
        if (rec->id == pointerId) return &rec->data;
    }
    return nullptr;
}

// Offers one probe per mouse that is not pressed, for the caller to fill with hits. The span views
// `probes_` directly and is valid only until that list changes; `probeIds_` runs parallel to it,
// index for index.
std::span<UiProbe> EventSystem::BeginHoverProbes() {
    probeIds_.clear();
    probesReady_ = false;
    if (!enabled_) {
        probes_.clear();
        return {};
    }
    // The probes and their lists of hits are kept from frame to frame: a resting mouse allocates nothing.
    size_t count = 0;
    for (const auto& rec : pointers_) {
        if (!rec->isMouse || rec->pressed) continue;
        if (count == probes_.size()) probes_.emplace_back();
        probes_[count].screenPoint = rec->data.position;
        probes_[count].hits.clear();
        probeIds_.push_back(rec->id);
        ++count;
    }
    probes_.resize(count);
    return probes_;
}

// Hits are expected in drawing order, bottom first, and are reversed because the front one is
// taken as the hit. The structure version is noted so that a later change to the world voids the
// answer.
void EventSystem::EndHoverProbes() {
    for (UiProbe& probe : probes_) std::reverse(probe.hits.begin(), probe.hits.end());  // topmost first
    probeVersion_ = World::StructureVersion();
    probesReady_ = !probes_.empty();
}

// Null means "no usable answer, cast a ray"; a pointer to an empty list means "nothing is under
// the mouse". The position must match exactly, so a mouse that moved since the probe gets a fresh
// raycast.
const std::vector<RaycastResult>* EventSystem::DrawnHover(const PointerRecord& rec, Vec2 position) const {
    if (!probesReady_ || probeVersion_ != World::StructureVersion()) return nullptr;
    for (size_t i = 0; i < probes_.size(); ++i) {
        if (probeIds_[i] == rec.id) return probes_[i].screenPoint == position ? &probes_[i].hits : nullptr;
    }
    return nullptr;
}

void EventSystem::Process() {
    if (!enabled_) {
        probesReady_ = false;
        return;
    }
    for (auto& rec : pointers_) rec->seen = false;
    // A copy (handlers may settle input anew), into a kept buffer: a resting frame allocates nothing.
    pointersSeen_.assign(Input::Pointers().begin(), Input::Pointers().end());
    for (const Input::PointerState& p : pointersSeen_) {
        PointerRecord& rec = Record(p.id);
        rec.seen = true;
        rec.isMouse = p.isMouse;
        PointerEventData& d = rec.data;
        d.position = p.position;
        d.delta = p.delta;
        d.button = InputButton::Left;
        // Cleared for each pointer each frame, so a wheel step is not seen again by later events.
        d.scrollDelta = {};
        const bool began = p.phase == TouchPhase::Began;
        const bool ended = p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled;
        // Presses and releases always look afresh; a resting mouse takes what the last frame drew under it.
        const std::vector<RaycastResult>* drawn =
            rec.isMouse && !rec.pressed && !p.pressed && !began && !ended ? DrawnHover(rec, p.position) : nullptr;
        if (drawn != nullptr) {
            d.pointerCurrentRaycast = drawn->empty() ? RaycastResult{} : drawn->front();
        } else {
            d.pointerCurrentRaycast = Raycast(p.position);
        }
        GameObject* over = d.pointerCurrentRaycast.gameObject.get();
        // Fingers hover only while they touch; the mouse always.
        if (rec.isMouse || p.pressed || began) HandleEnterExit(rec, over);
        if (began) {
            rec.pressed = true;
            Press(rec);
        }
        // Tested after Press on purpose: the frame of the press already passes through here, while
        // the frame of the release goes to Release instead.
        if (rec.pressed && !ended) Drag(rec);
        if (ended && rec.pressed) {
            Release(rec, p.phase == TouchPhase::Canceled);
            rec.pressed = false;
            // A lifted finger no longer hovers, so everything it had entered gets its exit right
            // after the release.
            if (!rec.isMouse) HandleEnterExit(rec, nullptr);
        }
        if (rec.isMouse) {
            const Vec2 wheel = Input::mouseScrollDelta();
            if (wheel.x != 0.0f || wheel.y != 0.0f) {
                d.scrollDelta = wheel;
                ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(d); });
            }
        }
    }
    // Pointers that went away without ending (a reset of the input) end as cancelled.
    for (auto& rec : pointers_) {
        if (!rec->seen) Forget(*rec);
    }
    std::erase_if(pointers_, [](const auto& rec) { return !rec->seen; });
    // Ended fingers are gone; their records go next frame when Input drops them.
    // What was drawn serves this frame only.
    probesReady_ = false;
}

// The cancelled release sends the up and, if dragging, the end of the drag, but neither click nor
// drop; the exits follow.
void EventSystem::Forget(PointerRecord& rec) {
    if (rec.pressed) {
        Release(rec, true);
        rec.pressed = false;
    }
    HandleEnterExit(rec, nullptr);
}

// Moves the hover from the last entered object to `over`. Only the branches below their common
// ancestor are told: going from panel/a to panel/b, a exits and b enters while panel hears
// nothing. A null `over` exits everything.
void EventSystem::HandleEnterExit(PointerRecord& rec, GameObject* over) {
    PointerEventData& d = rec.data;
    GameObject* entered = d.pointerEnter.get();
    auto exitAll = [&] {
        std::vector<Ref<GameObject>> hovered;
        // Taken out of the record before any handler runs, so the list being walked cannot be
        // changed by one.
        hovered.swap(rec.hovered);
        // Deepest first: up from the entered object, then whatever else was still marked hovered.
        std::vector<GameObject*> order;
        for (Transform* t = entered != nullptr ? entered->transform() : nullptr; t != nullptr; t = t->parent()) {
            order.push_back(t->gameObject());
        }
        for (auto& ref : hovered) {
            GameObject* g = ref.get();
            if (g != nullptr && std::find(order.begin(), order.end(), g) == order.end()) order.push_back(g);
        }
        for (GameObject* g : order) {
            // The climb follows the parents as they are now, so an ancestor that never got an
            // enter is skipped here.
            const bool wasHovered = std::any_of(hovered.begin(), hovered.end(), [g](const Ref<GameObject>& r) {
                return r.get() == g;
            });
            if (!wasHovered) continue;
            ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
        }
        d.pointerEnter = nullptr;
    };
    // `entered` is null on the first hover and also when the reference no longer yields its
    // object; in the latter case the other objects still marked as hovered get their exit before
    // the new chain is entered.
    if (over == nullptr || entered == nullptr) {
        exitAll();
        if (over == nullptr) return;
    }
    if (entered == over && entered != nullptr) return;
    GameObject* common = CommonRoot(entered, over);
    if (entered != nullptr) {
        for (Transform* t = entered->transform(); t != nullptr; t = t->parent()) {
            GameObject* g = t->gameObject();
            if (g == common) break;
            ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
            // Also sweeps out references whose objects are gone.
            std::erase_if(rec.hovered, [g](const Ref<GameObject>& r) { return r.get() == g || r.get() == nullptr; });
        }
    }
    d.pointerEnter = over;
    d.enterEventCamera = d.pointerCurrentRaycast.eventCamera;
    std::vector<GameObject*> chain;
    // The chain is collected before the first call, so a handler that changes parents does not
    // alter who is entered.
    for (Transform* t = over->transform(); t != nullptr; t = t->parent()) {
        if (t->gameObject() == common) break;
        chain.push_back(t->gameObject());
    }
    for (GameObject* g : chain) {
        ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
        rec.hovered.emplace_back(g);
    }
}

// Starts a new press from clean flags, then picks two targets independently: the one that takes
// the press and the one that would take a drag. They may differ, such as a button inside a
// scrolling list.
void EventSystem::Press(PointerRecord& rec) {
    PointerEventData& d = rec.data;
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    // Set before the handlers run, so one of them may clear it to let the drag begin without the
    // threshold distance.
    d.useDragThreshold = true;
    d.used = false;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.pressEventCamera = d.pointerCurrentRaycast.eventCamera;
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler on the way up, the nearest click handler takes the press, so an object
    // that only handles clicks can still be clicked.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::unscaledTime();
    if (pressed != nullptr && pressed == d.pointerPress.get() && now - d.clickTime < DOUBLE_CLICK_SECONDS) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = d.pointerDrag.get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }
}

void EventSystem::Drag(PointerRecord& rec) {
    PointerEventData& d = rec.data;
    GameObject* drag = d.pointerDrag.get();
    if (drag == nullptr || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(dragThreshold_);
        // Squared lengths avoid a root. With the threshold at 10, a move of (6, 8) gives 36 + 64 =
        // 100 and starts the drag; (6, 7) gives 85 and does not.
        const bool far = !d.useDragThreshold ||
                         (d.position - d.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (!far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set only after the call, so `dragging` still reads false inside OnBeginDrag.
        d.dragging = true;
    }
    // A drag taken by another object than the press cancels the press (no click).
    if (GameObject* press = d.pointerPress.get(); press != drag) {
        if (press != nullptr) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        }
        d.eligibleForClick = false;
        // With the press cleared here, neither later drag frames nor Release send its up a second
        // time.
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Read again because the handlers above may have removed or replaced the drag target.
    if (GameObject* target = d.pointerDrag.get()) {
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

// Order is up, then click or drop, then end of drag. A cancelled release skips the middle step.
void EventSystem::Release(PointerRecord& rec, bool cancelled) {
    PointerEventData& d = rec.data;
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    if (GameObject* press = d.pointerPress.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    }
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Read again after the up handler, which may have destroyed the object or cleared the press.
    GameObject* press = d.pointerPress.get();
    if (!cancelled && press != nullptr && press == clickTarget && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (!cancelled && d.pointerDrag.get() != nullptr && d.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    // The press is already cleared at this point, but `dragging` and the drag target still stand
    // while OnEndDrag runs.
    if (GameObject* drag = d.pointerDrag.get(); drag != nullptr && d.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.pointerDrag = nullptr;
    d.dragging = false;
}

}  // namespace engine
