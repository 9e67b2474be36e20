/*
 * Check derives scale and position from the login state, and a missing FacebookManager counts as
 * logged out.
 */
#include "Scripts/Map/SetMapIconScale.h"

#include "ZorvSocial/Core/FacebookManager.h"
#include "engine/core/Transform.h"

void SetMapIconScale::Awake() { FacebookManager::OnLogin.Add(this, [this] { Check(); }); }

void SetMapIconScale::OnEnable() { Check(); }

// OnLogin is static and its handler captures this, so it must go before the object does.
void SetMapIconScale::OnDestroy() { FacebookManager::OnLogin.Remove(this); }

void SetMapIconScale::Check() {
    const bool loggedIn = FacebookManager::HasInstance() && FacebookManager::Instance()->IsLoggedIn();
    const float scale = loggedIn ? FB_SCALE : NON_FB_SCALE;
    transform()->SetLocalScale({scale, scale, scale});
    transform()->SetLocalPosition(engine::Vec3{0.0f, loggedIn ? FB_OFFSET : NON_FB_OFFSET, 0.0f});
}
