#pragma once
// A minimal back-key stack for builds that lack the foundation's ZorvEscape: the most recently pushed handler alone
// receives the back key, and after each delivery (and when this stack comes into being or the app returns from
// the background) the key is blocked for 0.6 s of real time. BackKeys uses it only when ZorvEscape is missing.
#include <vector>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Lib/Helper/EscapeHandler.h"
#include "engine/core/OwnerKey.h"

class BackKeyFallback : public Zorv::ZorvSingleton<BackKeyFallback> {
public:
    static constexpr float minEscapeGap = 0.6f;

    void Add(Zorv::IEscape* handler);
    /// Removes the lowest occurrence of `handler`.
    void Remove(Zorv::IEscape* handler);
    int Count() const { return static_cast<int>(handlers_.size()); }

protected:
    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Entry {
        Zorv::IEscape* handler;
        engine::OwnerKey life;
    };
    void Block();

    std::vector<Entry> handlers_;
    float blockTill_ = 0.0f;
};
