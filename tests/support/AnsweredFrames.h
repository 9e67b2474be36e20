#pragma once
// Frames that run only after the replies in flight have come: however slowly a loopback server answers in real
// time, its reply lands in the same frame of game time, so what a test then finds missing never came.
#include <cmath>

#include "engine/net/Http.h"
#include "engine/testing/Host.h"

namespace testsupport {

/// How long, in real time, a frame waits for a reply in flight before it runs.
inline constexpr int REPLY_WAIT_MS = 5000;

/// Runs frames for `seconds` of the fixed step (`fps` frames a second), each after the replies in flight have come.
inline void StepSecondsAnswered(engine::testing::Host& host, double seconds, int fps) {
    const int frames = static_cast<int>(std::lround(seconds * fps));
    for (int i = 0; i < frames; ++i) {
        engine::Http::WaitForReply(REPLY_WAIT_MS);
        host.Step();
    }
}

/// Runs frames until nothing is in flight (at most `maxFrames`), then two more for what the last replies set off.
inline void SettleReplies(engine::testing::Host& host, int maxFrames) {
    for (int i = 0; i < maxFrames && engine::Http::PendingCount() > 0; ++i) {
        engine::Http::WaitForReply(REPLY_WAIT_MS);
        host.Step();
    }
    host.Step(2);
}

}  // namespace testsupport
