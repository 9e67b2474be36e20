/*
 * Each enable hides all hosts, activates one random pick and, when positions are listed, moves
 * this object itself to a random one. The two draws are independent, and the same pick can come
 * twice running.
 */
#include "ZorvLib/Lib/UI/SceneHelpers/ShowRandomHost.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void ShowRandomHost::Awake() {
    // Children are collected once, so ones added after Awake are not drawn.
    if (!hosts.empty()) return;
    for (engine::Transform* child : transform()->children()) hosts.emplace_back(child->gameObject());
}

void ShowRandomHost::HideAll() {
    for (const auto& host : hosts) {
        if (host) host->SetActive(false);
    }
}

void ShowRandomHost::OnEnable() {
    HideAll();
    if (!hosts.empty()) {
        // The upper bound counts as exclusive: three hosts give 0, 1 or 2. An emptied entry can be
        // drawn, and then nothing shows.
        const auto& pick = hosts[engine::Random::Range(0, static_cast<int>(hosts.size()))];
        if (pick) pick->SetActive(true);
    }
    if (!randomPositions.empty()) {
        transform()->SetLocalPosition(randomPositions[engine::Random::Range(0, static_cast<int>(randomPositions.size()))]);
    }
}

void ShowRandomHost::OnDisable() { HideAll(); }
