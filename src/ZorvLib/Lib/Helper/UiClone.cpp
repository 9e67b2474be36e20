/*
 * Copies an object tree in two passes. CopyNode first creates each object with its placement and
 * records source and copy in a map; Clone then walks that map and fills in the components. Since
 * the whole tree exists before the first component is copied, a cloneable component can translate
 * its references to any object of the tree, whatever the visiting order. Active flags are set in a
 * last loop, still inside the build scope.
 */
#include "ZorvLib/Lib/Helper/UiClone.h"

#include <unordered_map>
#include <vector>

#include "ZorvLib/Lib/Helper/IUiCloneable.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;

// Adds a new Image and sets it value by value from the source. A property not listed here keeps
// its default on the copy, so a property added to Image must be added here too if clones are to
// show it.
void CopyImage(const engine::Image& from, GameObject* to) {
    auto* image = to->AddComponent<engine::Image>();
    image->SetSprite(from.sprite());
    image->SetOverrideSprite(from.overrideSprite());
    image->SetColor(from.color());
    image->SetType(from.type());
    image->SetFillMethod(from.fillMethod());
    image->SetFillOrigin(from.fillOrigin());
    image->SetFillAmount(from.fillAmount());
    image->SetFillClockwise(from.fillClockwise());
    image->SetPreserveAspect(from.preserveAspect());
    image->SetPixelsPerUnitMultiplier(from.pixelsPerUnitMultiplier());
    image->SetRaycastTarget(from.raycastTarget());
}

// Works like CopyImage, for labels: what is not set here stays at the default.
void CopyText(engine::Text& from, GameObject* to) {
    auto* text = to->AddComponent<engine::Text>();
    text->SetFont(from.font());
    text->SetFontSize(from.fontSize());
    text->SetAlignment(from.alignment());
    text->SetSupportRichText(from.supportRichText());
    text->SetWordWrap(from.wordWrap());
    text->SetLineSpacing(from.lineSpacing());
    text->SetOutline(from.outlineWidth(), from.outlineColor());
    // A fully transparent underlay counts as none, so the copy is then left without the call.
    if (from.underlayColor().a > 0.0f) text->SetUnderlay(from.underlayColor());
    text->SetBestFit(from.bestFit(), from.bestFitMinSize(), from.bestFitMaxSize());
    text->SetColor(from.color());
    text->SetRaycastTarget(from.raycastTarget());
    text->SetText(from.text());
}

// Creates the copy of one object, then calls itself for the children in their order, so a parent
// exists before its children and siblings keep their sequence. Components are left to Clone.
GameObject* CopyNode(const GameObject* source, engine::Transform* parent,
                     std::unordered_map<const GameObject*, GameObject*>& copies) {
    const auto* sourceRect = engine::RectTransform::Of(source);
    // The kind of transform is chosen at creation, so a source with a plain transform gets a plain
    // one.
    GameObject* copy = sourceRect != nullptr ? GameObject::Create<engine::RectTransform>(source->name(), parent)
                                             : GameObject::Create(source->name(), parent);
    copy->SetLayer(source->layer());
    copy->SetTag(source->tag());
    engine::Transform* t = copy->transform();
    if (auto* rect = engine::RectTransform::Of(copy); rect != nullptr && sourceRect != nullptr) {
        // The rectangle is described by its anchors and sizes, so under a parent of another size
        // the copy is laid out against that new parent.
        rect->SetAnchors(sourceRect->anchorMin(), sourceRect->anchorMax());
        rect->SetPivot(sourceRect->pivot());
        rect->SetSizeDelta(sourceRect->sizeDelta());
        rect->SetAnchoredPosition(sourceRect->anchoredPosition());
    } else {
        t->SetLocalPosition(source->transform()->localPosition());
    }
    // The anchored position covers only x and y. The depth is taken from the source, while x and y
    // are read back from the copy; taking the source's x and y would undo the anchored placement.
    const engine::Vec3 local = source->transform()->localPosition();
    t->SetLocalPosition(engine::Vec3{t->localPosition().x, t->localPosition().y, local.z});
    t->SetLocalScale(source->transform()->localScale());
    t->SetLocalRotation(source->transform()->localRotation());
    copies[source] = copy;
    for (engine::Transform* child : source->transform()->children()) CopyNode(child->gameObject(), t, copies);
    return copy;
}

}  // namespace

GameObject* UiClone::Clone(const GameObject* source, engine::Transform* parent) {
    if (source == nullptr) return nullptr;
    // Opened before the first object is created and alive until the function returns, so it also
    // covers the activation loop.
    engine::BuildScope scope;
    std::unordered_map<const GameObject*, GameObject*> copies;
    GameObject* root = CopyNode(source, parent, copies);
    // Gives the copy of an object inside the tree and null for one outside it. It refers to the
    // local map, so CloneOnto may use it only during the call and must not keep it.
    const IUiCloneable::CopyOf map = [&copies](const GameObject* from) -> GameObject* {
        auto it = copies.find(from);
        return it != copies.end() ? it->second : nullptr;
    };
    // The map has no fixed order. That is harmless between objects, as they all exist by now;
    // within one object the components keep their order.
    for (const auto& [from, to] : copies) {
        for (int i = 0; i < from->ComponentCount(); ++i) {
            engine::Component* c = from->ComponentAt(i);
            // A destroyed component can still be in the list and must not come back to life on the
            // copy.
            if (c->IsDestroyed()) continue;
            // The first match decides: a component that is an Image or Text is copied as such, and
            // its CloneOnto is not called even if it has one.
            if (auto* image = dynamic_cast<engine::Image*>(c)) {
                CopyImage(*image, to);
            } else if (auto* text = dynamic_cast<engine::Text*>(c)) {
                CopyText(*text, to);
            } else if (auto* group = dynamic_cast<engine::CanvasGroup*>(c)) {
                auto* g = to->AddComponent<engine::CanvasGroup>();
                g->SetAlpha(group->alpha());
                g->SetInteractable(group->interactable());
                g->SetBlocksRaycasts(group->blocksRaycasts());
                g->SetIgnoreParentGroups(group->ignoreParentGroups());
            } else if (auto* mask = dynamic_cast<engine::Mask*>(c)) {
                to->AddComponent<engine::Mask>()->SetShowMaskGraphic(mask->showMaskGraphic());
            } else if (auto* cloneable = dynamic_cast<const IUiCloneable*>(c)) {
                cloneable->CloneOnto(to, map);
            }
        }
    }
    // Active flags last, so that nothing wakes half-filled (the scope defers the rest).
    for (const auto& [from, to] : copies) to->SetActive(from->activeSelf());
    return root;
}
