#include "engine/ui/UiPass.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/gfx/SortingLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct WalkState {
    float alpha = 1.0f;
    bool raycasts = true;
    bool hasClip = false;
    Rect clip;  // screen pixels, origin bottom-left
    uint64_t movedAt = 0;  // the latest pose or layout stamp from the top of the world down to here
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

/// Calls fn on each live UI behaviour of `go` in component order while it returns true; false when one did not.
template <class F>
bool ForEachUi(const GameObject* go, F&& fn) {
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        if (!c->IsUiBehaviour() || c->IsDestroyed()) continue;
        if (!fn(static_cast<UiBehaviour*>(c))) return false;
    }
    return true;
}

/// Whether a canvas found under the sorting canvas `root` keeps its object out of root's walk: switched off it
/// hides what it holds; sorting on its own it is drawn in its own pass.
bool Hides(const UiBehaviour& canvas, const Canvas& root) {
    return &canvas != &root && (!canvas.enabled() || static_cast<const Canvas&>(canvas).overrideSorting());
}

void Apply(const CanvasGroup& group, WalkState& state) {
    if (group.ignoreParentGroups()) {
        state.alpha = group.alpha();
        state.raycasts = group.blocksRaycasts();
    } else {
        state.alpha *= group.alpha();
        state.raycasts = state.raycasts && group.blocksRaycasts();
    }
}

void ClipTo(const Rect& r, WalkState& state) {
    state.clip = state.hasClip ? Intersect(state.clip, r) : r;
    state.hasClip = true;
}

// A sorting canvas's walk as it stood at one structure version: the objects that take part, in draw order,
// each with the groups, mask and graphics found on it. While the structure stays the same, drawing and raycasts
// replay it instead of looking at every component of every object again; what may change without the structure
// changing (alphas, clipping rectangles, mask and graphic settings) is still read live.
struct PlanNode {
    int parent = -1;  // index of the node above (the nearest object that takes part), -1 at the canvas
    Transform* transform = nullptr;
    RectTransform* rect = nullptr;
    Mask* mask = nullptr;
    uint32_t firstGroup = 0, groupCount = 0;
    uint32_t firstGraphic = 0, graphicCount = 0;
};

// Everything besides poses, group alphas and mask switches that a canvas's commands are made from.
struct CanvasKey {
    uint64_t structure = 0;
    uint64_t graphics = 0;  // the canvas version its graphics bump
    uint64_t textures = 0;
    uint64_t rasters = 0;
    uint64_t faces = 0;
    int layer = 0, order = 0, screenHeight = 0;
    float scaleFactor = 0.0f;
    bool operator==(const CanvasKey&) const = default;
};

struct WalkPlan {
    uint64_t canvasId = 0;
    uint64_t builtVersion = 0;  // the structure version the nodes stand for (0: none)
    uint64_t lastFrame = 0;
    uint32_t versionSlot = UINT32_MAX;  // Graphic::NewCanvasVersion, for the graphics of this canvas
    std::vector<PlanNode> nodes;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
    std::vector<const Mask*> masks;  // of the nodes that have one, in node order: what an unchanged frame reads
    std::vector<WalkState> states;  // per node, refilled each frame
    // What the last drawing walk queued, while nothing it was made from changed since.
    RenderQueue::KeptBatch kept;
    int keptSubmitted = 0;
    uint64_t keptTick = 0;  // Transform::PoseTick() when that walk began
    CanvasKey keptKey;
    std::vector<float> keptAlphas;       // of the groups
    std::vector<uint8_t> keptMaskShows;  // of the masks, node by node
    uint64_t keptAlphaVersion = 0;       // CanvasGroup::AlphaVersion() when they were read
    uint64_t keptMaskVersion = 0;        // Mask::SettingsVersion() likewise
    // What the probes found on this canvas in the kept walk, point by point in draw order: while the canvas
    // holds still (nothing moved, the structure and the raycast switches with it) the same points hit the same.
    std::vector<Vec2> keptProbePoints;
    std::vector<std::vector<RaycastResult>> keptProbeHits;
    std::vector<size_t> probeStarts;  // scratch: where this canvas's hits begin in each probe
    bool probesKept = false;
};

// The plans side by side, each where it stays while the list grows. Canvases draw in the same order frame after
// frame, so the one after the last found is looked at first: a still frame finds each at the first try.
struct PlanSlot {
    const Canvas* canvas = nullptr;
    std::unique_ptr<WalkPlan> plan;
};

struct PlanList {
    std::vector<PlanSlot> slots;
    size_t next = 0;
};

PlanList& Plans() {
    static PlanList plans;
    return plans;
}

WalkPlan& FindPlan(const Canvas& canvas) {
    PlanList& list = Plans();
    size_t i = list.next;
    if (i >= list.slots.size() || list.slots[i].canvas != &canvas) {
        i = 0;
        while (i < list.slots.size() && list.slots[i].canvas != &canvas) ++i;
        if (i == list.slots.size()) list.slots.push_back({&canvas, std::make_unique<WalkPlan>()});
    }
    list.next = i + 1;
    return *list.slots[i].plan;
}

// Which objects of the sorting canvas `root` take part, and what each holds, written down in draw order.
void Build(Transform* t, const Canvas& root, int parent, WalkPlan& plan) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    PlanNode node;
    node.parent = parent;
    node.firstGroup = static_cast<uint32_t>(plan.groups.size());
    node.firstGraphic = static_cast<uint32_t>(plan.graphics.size());
    const bool shows = ForEachUi(go, [&](UiBehaviour* ui) {
        switch (ui->uiKind()) {
            case UiKind::Canvas:
                if (Hides(*ui, root)) return false;
                break;
            case UiKind::CanvasGroup:
                if (ui->enabled()) plan.groups.push_back(static_cast<CanvasGroup*>(ui));
                break;
            case UiKind::Mask:
                if (ui->enabled()) node.mask = static_cast<Mask*>(ui);
                break;
            case UiKind::Graphic:
                plan.graphics.push_back(static_cast<Graphic*>(ui));
                static_cast<Graphic*>(ui)->SetCanvasVersionSlot(plan.versionSlot);
                break;
        }
        return true;
    });
    if (!shows) {
        plan.groups.resize(node.firstGroup);
        plan.graphics.resize(node.firstGraphic);
        return;
    }
    node.groupCount = static_cast<uint32_t>(plan.groups.size()) - node.firstGroup;
    node.graphicCount = static_cast<uint32_t>(plan.graphics.size()) - node.firstGraphic;
    node.transform = t;
    node.rect = RectTransform::Of(go);
    if (node.mask != nullptr) plan.masks.push_back(node.mask);
    const int index = static_cast<int>(plan.nodes.size());
    plan.nodes.push_back(node);
    const auto& children = t->children();
    for (size_t i = 0; i < children.size(); ++i) Build(children[i], root, index, plan);
}

/// Calls visit(graphic, state, hidden) for every graphic of the plan, in draw order.
template <class F>
void Replay(WalkPlan& plan, const Canvas& canvas, F& visit) {
    plan.states.resize(plan.nodes.size());
    // The objects above the canvas move what it holds too.
    WalkState top;
    for (const Transform* t = canvas.transform()->parent(); t != nullptr; t = t->parent()) {
        top.movedAt = std::max(top.movedAt, t->poseStamp());
    }
    for (size_t i = 0; i < plan.nodes.size(); ++i) {
        const PlanNode& node = plan.nodes[i];
        WalkState state = node.parent < 0 ? top : plan.states[static_cast<size_t>(node.parent)];
        state.movedAt = std::max(state.movedAt, node.transform->poseStamp());
        for (uint32_t k = 0; k < node.groupCount; ++k) Apply(*plan.groups[node.firstGroup + k], state);
        if (node.rect != nullptr) {
            node.rect->Remember();
            if (node.mask != nullptr) ClipTo(node.rect->WorldRect(), state);
        }
        const bool hiddenByMask = node.mask != nullptr && !node.mask->showMaskGraphic();
        for (uint32_t k = 0; k < node.graphicCount; ++k) {
            Graphic* g = plan.graphics[node.firstGraphic + k];
            if (g->enabled()) visit(*g, state, hiddenByMask);
        }
        plan.states[i] = state;
    }
}

/// The plan of the sorting canvas, made again whenever the world's structure changed.
WalkPlan& PlanOf(Canvas& canvas) {
    const uint64_t version = World::StructureVersion();
    const uint64_t frame = Time::frameCount();
    WalkPlan& plan = FindPlan(canvas);
    if (plan.canvasId != canvas.GetInstanceID()) {
        plan = WalkPlan{};
        plan.canvasId = canvas.GetInstanceID();
        plan.versionSlot = Graphic::NewCanvasVersion();
    }
    plan.lastFrame = frame;
    if (plan.builtVersion != version) {
        plan.nodes.clear();
        plan.groups.clear();
        plan.graphics.clear();
        plan.masks.clear();
        Build(canvas.transform(), canvas, -1, plan);
        plan.builtVersion = version;
        // Forget the plans of canvases that stopped drawing (gone, or hidden for a while).
        std::erase_if(Plans().slots, [frame](const PlanSlot& slot) { return slot.plan->lastFrame + 600 < frame; });
    }
    return plan;
}

/// Calls visit(graphic, state, hidden) for every graphic of the sorting canvas, in draw order, from its plan.
template <class F>
void Walk(Canvas& canvas, F& visit) {
    Replay(PlanOf(canvas), canvas, visit);
}

CanvasKey KeyOf(const Canvas& canvas, const WalkPlan& plan, int screenHeight) {
    CanvasKey k;
    k.structure = World::StructureVersion();
    k.graphics = Graphic::CanvasVersion(plan.versionSlot);
    Presentation* p = Presentation::Get();
    k.textures = p != nullptr ? p->textureGeneration() : 0;
    k.rasters = SpriteLibrary::RasterEpoch();
    k.faces = p != nullptr ? p->fonts().FaceGeneration() : 0;
    k.layer = canvas.sortingLayerIndex();
    k.order = canvas.sortingOrder();
    k.screenHeight = screenHeight;
    k.scaleFactor = canvas.scaleFactor();
    return k;
}

// Group alphas and mask switches tell no canvas when they change (only a count of all such changes moves): the
// values the kept walk was made from are written down, to be read again once that count moved.
void ReadLive(WalkPlan& plan, std::vector<float>& alphas, std::vector<uint8_t>& maskShows) {
    plan.keptAlphaVersion = CanvasGroup::AlphaVersion();
    plan.keptMaskVersion = Mask::SettingsVersion();
    alphas.clear();
    for (const CanvasGroup* g : plan.groups) alphas.push_back(g->alpha());
    maskShows.clear();
    for (const Mask* mask : plan.masks) maskShows.push_back(mask->showMaskGraphic() ? 1 : 0);
}

bool LiveReadsAsKept(const WalkPlan& plan) {
    size_t g = 0;
    for (const CanvasGroup* group : plan.groups) {
        if (g >= plan.keptAlphas.size() || group->alpha() != plan.keptAlphas[g++]) return false;
    }
    size_t m = 0;
    for (const Mask* mask : plan.masks) {
        if (m >= plan.keptMaskShows.size() || (mask->showMaskGraphic() ? 1 : 0) != plan.keptMaskShows[m++]) {
            return false;
        }
    }
    return g == plan.keptAlphas.size() && m == plan.keptMaskShows.size();
}

// Whether the groups' alphas and the masks' switches read as they did for the kept walk. While no group and
// no mask anywhere was set since, they do without reading them (they lie all over the heap).
bool LiveUnchanged(WalkPlan& plan) {
    const uint64_t alphas = CanvasGroup::AlphaVersion();
    const uint64_t masks = Mask::SettingsVersion();
    if (alphas == plan.keptAlphaVersion && masks == plan.keptMaskVersion) return true;
    if (!LiveReadsAsKept(plan)) return false;
    plan.keptAlphaVersion = alphas;
    plan.keptMaskVersion = masks;
    return true;
}

// Whether nothing at the canvas, below it or above it moved or was laid out since `tick`.
bool StillSince(const Canvas& canvas, uint64_t tick) {
    const Transform* t = canvas.transform();
    if (t->subtreeStamp() > tick) return false;
    for (t = t->parent(); t != nullptr; t = t->parent()) {
        if (t->poseStamp() > tick) return false;
    }
    return true;
}

}  // namespace

namespace {

// One raycast step at one graphic: what Raycast and a probing Draw both do.
bool Hits(const Graphic& g, const WalkState& state, Vec2 screenPoint) {
    if (!g.raycastTarget() || !state.raycasts) return false;
    if (state.hasClip && !state.clip.Contains(screenPoint)) return false;
    return g.HitTest(screenPoint);
}

RaycastResult HitAt(Graphic& g, const Canvas& canvas, Vec2 screenPoint, int depth) {
    RaycastResult r;
    r.gameObject = g.gameObject();
    r.screenPosition = screenPoint;
    r.sortingLayer = canvas.sortingLayerIndex();
    r.sortingOrder = canvas.sortingOrder();
    r.depth = depth;
    r.eventCamera = canvas.renderMode() == RenderMode::ScreenSpaceCamera ? canvas.worldCamera() : nullptr;
    return r;
}

// Every probe that hits `g`, the graphic `depth` of the walk.
void Probe(Graphic& g, const WalkState& state, const Canvas& canvas, std::span<UiProbe> probes, int depth) {
    for (UiProbe& probe : probes) {
        if (Hits(g, state, probe.screenPoint)) probe.hits.push_back(HitAt(g, canvas, probe.screenPoint, depth));
    }
}

// Where this canvas's hits will begin in each probe: the canvases drawn before it appended theirs.
void NoteProbeStarts(WalkPlan& plan, std::span<const UiProbe> probes) {
    plan.probeStarts.resize(probes.size());
    for (size_t i = 0; i < probes.size(); ++i) plan.probeStarts[i] = probes[i].hits.size();
}

// Keeps what this canvas's walk added to each probe, for the still frames after it.
void KeepProbes(WalkPlan& plan, std::span<const UiProbe> probes) {
    plan.keptProbePoints.resize(probes.size());
    plan.keptProbeHits.resize(probes.size());
    for (size_t i = 0; i < probes.size(); ++i) {
        const auto& hits = probes[i].hits;
        plan.keptProbePoints[i] = probes[i].screenPoint;
        plan.keptProbeHits[i].assign(hits.begin() + static_cast<std::ptrdiff_t>(plan.probeStarts[i]), hits.end());
    }
    plan.probesKept = !probes.empty();
}

bool SameProbePoints(const WalkPlan& plan, std::span<const UiProbe> probes) {
    if (!plan.probesKept || plan.keptProbePoints.size() != probes.size()) return false;
    for (size_t i = 0; i < probes.size(); ++i) {
        if (!(plan.keptProbePoints[i] == probes[i].screenPoint)) return false;
    }
    return true;
}

// The probes of a canvas that holds still: the points it was last probed at take the hits they took then;
// any other point is worked out on the kept plan and kept in turn.
void ProbeStill(WalkPlan& plan, const Canvas& canvas, std::span<UiProbe> probes) {
    if (SameProbePoints(plan, probes)) {
        for (size_t i = 0; i < probes.size(); ++i) {
            const auto& kept = plan.keptProbeHits[i];
            probes[i].hits.insert(probes[i].hits.end(), kept.begin(), kept.end());
        }
        return;
    }
    NoteProbeStarts(plan, probes);
    int depth = 0;
    auto probe = [&](Graphic& g, const WalkState& state, bool) { Probe(g, state, canvas, probes, ++depth); };
    Replay(plan, canvas, probe);
    KeepProbes(plan, probes);
}

}  // namespace

int UiPass::Draw(Canvas& canvas, RenderQueue& queue, int screenHeight, std::span<UiProbe> probes) {
    WalkPlan& plan = PlanOf(canvas);
    const CanvasKey key = KeyOf(canvas, plan, screenHeight);
    // A canvas none of whose graphics changed, that nothing moved and nothing faded queues what it queued,
    // and a pointer resting where it was probed then finds what it found then.
    if (plan.kept.Holds() && key == plan.keptKey && StillSince(canvas, plan.keptTick) && LiveUnchanged(plan)) {
        if (!probes.empty()) ProbeStill(plan, canvas, probes);
        queue.SubmitBatch(plan.kept);
        return plan.keptSubmitted;
    }
    plan.probesKept = false;
    NoteProbeStarts(plan, probes);
    const size_t from = queue.Size();
    const uint64_t tick = Transform::PoseTick();
    UiDrawContext ctx;
    ctx.queue = &queue;
    ctx.layer = canvas.sortingLayerIndex();
    ctx.order = canvas.sortingOrder();
    ctx.scaleFactor = canvas.scaleFactor();
    ctx.screenHeight = screenHeight;
    int depth = 0;
    auto visit = [&](Graphic& g, const WalkState& state, bool hidden) {
        if (!probes.empty()) Probe(g, state, canvas, probes, ++depth);
        if (hidden || state.alpha <= 0.0f) return;
        ctx.alpha = state.alpha;
        ctx.movedAt = state.movedAt;
        if (state.hasClip) {
            if (state.clip.width <= 0.0f || state.clip.height <= 0.0f) return;
            ctx.clip = Rect{state.clip.x, screenHeight - state.clip.yMax(), state.clip.width, state.clip.height};
        } else {
            ctx.clip.reset();
        }
        g.Draw(ctx);
    };
    Replay(plan, canvas, visit);
    // Kept only when every graphic queued what it had kept already: a graphic worked out anew bumps the
    // version, and may yet change again on its own (a picture's first raster tells its size).
    if (KeyOf(canvas, plan, screenHeight) == key) {
        queue.KeepSince(from, plan.kept);
        plan.keptSubmitted = ctx.submitted;
        plan.keptTick = tick;
        plan.keptKey = key;
        ReadLive(plan, plan.keptAlphas, plan.keptMaskShows);
        KeepProbes(plan, probes);
    } else {
        plan.kept.Drop();
    }
    return ctx.submitted;
}

void UiPass::Raycast(Canvas& canvas, Vec2 screenPoint, std::vector<RaycastResult>& hits) {
    std::vector<RaycastResult> found;
    int depth = 0;
    auto visit = [&](Graphic& g, const WalkState& state, bool) {
        ++depth;
        if (Hits(g, state, screenPoint)) found.push_back(HitAt(g, canvas, screenPoint, depth));
    };
    Walk(canvas, visit);
    hits.insert(hits.end(), found.rbegin(), found.rend());
}

}  // namespace engine
