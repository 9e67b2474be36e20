/*
 * Samples a clip into two reused buffers, then writes the results to the objects that the track
 * paths name below the root. Resolve turns paths into Transforms through a cache that belongs to
 * one root at a time. Numeric values are written first and sprite frames second, and a path that
 * leads nowhere is skipped, so a clip may name parts the hierarchy lacks.
 */
#include "engine/components/ClipApplier.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Changes one channel of the current colour and keeps the other three, so tracks for separate
// channels combine on one object. A SpriteRenderer takes precedence over a Graphic; with neither,
// nothing is written.
void SetChannel(GameObject* go, AnimProperty p, float v) {
    auto apply = [&](Color c) {
        switch (p) {
            case AnimProperty::ColorR: c.r = v; break;
            case AnimProperty::ColorG: c.g = v; break;
            case AnimProperty::ColorB: c.b = v; break;
            default: c.a = v; break;
        }
        return c;
    };
    if (auto* r = go->GetComponent<SpriteRenderer>()) {
        r->SetColor(apply(r->color()));
    } else if (auto* g = go->GetComponent<Graphic>()) {
        g->SetColor(apply(g->color()));
    }
}

}  // namespace

Transform* ClipApplier::Resolve(GameObject* root, const std::string& path) {
    // Indexing creates the entry on first sight of a path. Only hits are stored in it, so a path
    // that was not found is searched for again on the next call.
    Target& target = targets_[path];
    if (Transform* t = target.transform.get()) return t;
    if (target.found) {
        // It was there and is gone: look again, something of that name may have replaced it.
        target.found = false;
    }
    Transform* t = path.empty() ? root->transform() : root->transform()->Find(path);
    if (t != nullptr) {
        target.transform = t;
        target.found = true;
    }
    return t;
}

void ClipApplier::Apply(GameObject* root, const AnimationClip& clip, float time) {
    if (root == nullptr) return;
    // Paths are relative to the root, so Transforms cached for another root would be the wrong
    // targets.
    if (root_.get() != root) {
        targets_.clear();
        root_ = root;
    }
    // Clearing keeps the vectors' capacity, so repeated calls can reuse their memory.
    values_.clear();
    sprites_.clear();
    clip.Sample(time, values_, sprites_);
    for (const SampledValue& v : values_) {
        Transform* t = Resolve(root, *v.path);
        if (t == nullptr) continue;
        switch (v.property) {
            case AnimProperty::PositionX:
            case AnimProperty::PositionY:
            case AnimProperty::PositionZ: {
                // Each axis arrives as its own value, so the vector is read, changed in one
                // component and written back; an axis without a track keeps what it had.
                Vec3 p = t->localPosition();
                (v.property == AnimProperty::PositionX ? p.x : v.property == AnimProperty::PositionY ? p.y : p.z) =
                    v.value;
                t->SetLocalPosition(p);
                break;
            }
            case AnimProperty::RotationZ: t->SetLocalRotation(v.value); break;
            case AnimProperty::ScaleX:
            case AnimProperty::ScaleY:
            case AnimProperty::ScaleZ: {
                Vec3 s = t->localScale();
                (v.property == AnimProperty::ScaleX ? s.x : v.property == AnimProperty::ScaleY ? s.y : s.z) = v.value;
                t->SetLocalScale(s);
                break;
            }
            case AnimProperty::ColorR:
            case AnimProperty::ColorG:
            case AnimProperty::ColorB:
            case AnimProperty::ColorA: SetChannel(t->gameObject(), v.property, v.value); break;
        }
    }
    for (const SampledSprite& s : sprites_) {
        Transform* t = Resolve(root, *s.path);
        if (t == nullptr) continue;
        GameObject* go = t->gameObject();
        if (auto* r = go->GetComponent<SpriteRenderer>()) {
            // Compares names first, so a frame held over many calls is not set again each time.
            if (!r->sprite() || r->sprite()->name() != *s.sprite) r->SetSprite(*s.sprite);
        } else if (auto* img = go->GetComponent<Image>()) {
            if (!img->sprite() || img->sprite()->name() != *s.sprite) img->SetSprite(*s.sprite);
        }
    }
}

}  // namespace engine
