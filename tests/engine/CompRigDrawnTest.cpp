// The game's own figures, played for a few seconds on screen, walking in from off screen, waiting off screen
// and leaving it, must draw exactly the commands they always drew, frame by frame: the figures that skip work
// (off screen, parts that hold still, keys that do not change) may not change a single draw. The reference is
// tests/data/anim/rig-draws.txt, a digest of every frame's commands; PLINKORY_WRITE_RIG_DRAWS=1 writes it anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/components/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/gfx/Texture.h"
#include "engine/render/Camera.h"
#include "engine/testing/Host.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct Walk {
    const char* name;
    const char* rig;
    const char* animation;
    Vec2 from;
    float scale;
    bool flipX;
    int waitFrames;  // standing at `from` before setting off
    float speed;     // world units a second along x
    int frames;
};

// Level 1's decorative animals walk 6.4 units in 9 s at half size and fly at 0.45.
const Walk kWalks[] = {
    {"fox tense on screen", "Players/Fox", "NormalTense", {0.0f, -2.0f}, 1.0f, false, 0, 0.0f, 200},
    {"walker comes in from the left", "Animals/AniObsolete1", "Walk", {-4.6f, -4.1f}, 0.5f, false, 0, 0.711f, 300},
    {"mirrored walker comes in from the right", "Animals/AniBlueBird", "Walk", {4.6f, -3.0f}, 0.5f, true, 0, -0.711f, 300},
    {"flyer waits off screen, then crosses", "Animals/AniBlueBird", "Flying", {-6.0f, 1.0f}, 0.45f, false, 90, 3.0f, 240},
    {"walker leaves to the right", "Animals/AniGreyBird", "Walk", {1.5f, 0.0f}, 0.5f, false, 0, 1.0f, 240},
    {"dragon half above the top", "Dragons/DragonWitch", "Idle", {0.0f, 5.2f}, 1.0f, false, 0, 0.0f, 150},
    {"slow walker creeps in", "Animals/AniWhiteBird", "Idle", {-3.3f, 2.0f}, 0.5f, false, 0, 0.25f, 240},
};

uint64_t Mix(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

template <typename T>
uint64_t Mix(uint64_t h, const T& value) {
    return Mix(h, &value, sizeof value);
}

// What a command draws, without the texture's address or serial (made in another order, they differ).
uint64_t Digest(const engine::DrawList& list) {
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < list.Size(); ++i) {
        const engine::DrawCommand& c = list[i];
        h = Mix(h, c.kind);
        h = Mix(h, c.flipX);
        h = Mix(h, c.flipY);
        h = Mix(h, c.texture != nullptr ? c.texture->Width() : 0);
        h = Mix(h, c.texture != nullptr ? c.texture->Height() : 0);
        for (float v : {c.src.x, c.src.y, c.src.width, c.src.height, c.dst.x, c.dst.y, c.dst.width, c.dst.height,
                        c.angle, c.centre.x, c.centre.y}) {
            h = Mix(h, v);
        }
        h = Mix(h, c.rgba, sizeof c.rgba);
        h = Mix(h, c.hasClip);
        if (c.hasClip) {
            for (float v : {c.clip.x, c.clip.y, c.clip.width, c.clip.height}) h = Mix(h, v);
        }
    }
    return h;
}

std::string ReferencePath() { return std::string(PLINKORY_SOURCE_DIR) + "/tests/data/anim/rig-draws.txt"; }

// One line a frame: "<walk>|<frame>|<live count> <live digest>|<read-back count> <read-back digest>".
std::string Play(engine::testing::Host& host, engine::Camera& camera, const Walk& walk) {
    auto make = [&](const char* name) {
        auto* figure = engine::GameObject::Create(name)->AddComponent<engine::SkeletonAnimation>();
        EXPECT_TRUE(figure->SetRig(walk.rig)) << walk.rig;
        EXPECT_TRUE(figure->SetAnimation(0, walk.animation, true)) << walk.animation;
        figure->SetFlipX(walk.flipX);
        figure->transform()->SetLocalScale(Vec3{walk.scale, walk.scale, 1.0f});
        return figure;
    };
    engine::SkeletonAnimation* live = make("Live");
    engine::SkeletonAnimation* readBack = make("ReadBack");
    std::ostringstream out;
    for (int frame = 0; frame < walk.frames; ++frame) {
        const float moving = static_cast<float>(std::max(0, frame - walk.waitFrames)) / 60.0f;
        const Vec3 at{walk.from.x + walk.speed * moving, walk.from.y, 0.0f};
        live->transform()->SetPosition(at);
        readBack->transform()->SetPosition(at);
        host.Step();
        camera.Sync();
        out << walk.name << '|' << frame;
        for (auto [figure, exact] : {std::pair{live, false}, std::pair{readBack, true}}) {
            engine::RenderQueue queue;
            queue.SetExactFrame(exact);
            figure->Submit(queue, camera);
            engine::DrawList list;
            queue.Record(list);
            out << '|' << list.Size() << ' ' << std::hex << Digest(list) << std::dec;
        }
        out << '\n';
    }
    engine::GameObject::Destroy(live->gameObject());
    engine::GameObject::Destroy(readBack->gameObject());
    host.Step();
    return out.str();
}

TEST(CompRigDrawn, GameFiguresDrawWhatTheyAlwaysDrew) {
    engine::testing::Host host;
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetCullingMask(0);  // only this test's queues draw the figures
    std::string got;
    for (const Walk& walk : kWalks) got += Play(host, *camera, walk);

    const char* write = std::getenv("PLINKORY_WRITE_RIG_DRAWS");
    if (write != nullptr && std::strcmp(write, "1") == 0) {
        std::ofstream(ReferencePath(), std::ios::binary) << got;
        GTEST_SKIP() << "wrote " << ReferencePath();
    }
    std::ifstream in(ReferencePath(), std::ios::binary);
    ASSERT_TRUE(in) << "no reference at " << ReferencePath();
    std::map<std::string, std::string> want;  // "<walk>|<frame>" -> the rest of the line
    for (std::string line; std::getline(in, line);) {
        const size_t cut = line.find('|', line.find('|') + 1);
        if (cut != std::string::npos) want[line.substr(0, cut)] = line.substr(cut);
    }
    std::istringstream lines(got);
    int compared = 0, differing = 0;
    for (std::string line; std::getline(lines, line);) {
        const size_t cut = line.find('|', line.find('|') + 1);
        const std::string key = line.substr(0, cut);
        auto it = want.find(key);
        ASSERT_NE(it, want.end()) << "no reference for " << key;
        ++compared;
        if (it->second != line.substr(cut) && ++differing <= 5) {
            ADD_FAILURE() << key << ": drew " << line.substr(cut) << ", always drew " << it->second;
        }
    }
    EXPECT_EQ(differing, 0) << "of " << compared << " frames";
    EXPECT_EQ(compared, static_cast<int>(want.size()));
}

}  // namespace
