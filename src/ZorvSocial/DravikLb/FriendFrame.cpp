/*
 * Puts the invitable or the default registry picture on the object's UI image or sprite renderer.
 * The public setters all end in Show, which looks the components up itself and so does not depend
 * on Awake.
 */
#include "ZorvSocial/DravikLb/FriendFrame.h"

#include "Scripts/SpriteLoader.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"

void FriendFrame::Awake() { FindPicture(); }

void FriendFrame::FindPicture() {
    // Searches only while both are unset: one reference set beforehand is enough to stop the
    // lookup.
    if (!img && !sr) {
        img = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
        sr = engine::Ref<engine::SpriteRenderer>(gameObject()->GetComponent<engine::SpriteRenderer>());
    }
}

void FriendFrame::SetLevel(int) { Show(false); }
void FriendFrame::Reset() { Show(false); }
void FriendFrame::SetInvitable() { Show(true); }

void FriendFrame::Show(bool invitable) {
    if (!SpriteLoader::HasInstance()) return;
    const SpriteHandle& handle =
        invitable ? SpriteLoader::Instance()->frames.invitableFrame : SpriteLoader::Instance()->frames.defaultFrame;
    // An unset slot leaves the current picture in place.
    if (!handle.IsSet()) return;
    engine::SpritePtr sprite = engine::SpriteLibrary::Load(handle.name);
    // A row filled while its list is closed has not woken yet.
    FindPicture();
    if (img) img->SetSprite(sprite);
    if (sr) sr->SetSprite(sprite);
}
