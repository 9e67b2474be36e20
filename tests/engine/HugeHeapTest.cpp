// The tunables the game restarts itself with: the huge-page heap is added to what stands, and whatever the player
// set for it already holds.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/app/HugeHeap.h"

namespace {

TEST(HugeHeap, TheTunablesGainTheHugePageHeapOnlyWhereNothingSaysSo) {
    struct Case {
        const char* current;
        std::optional<std::string> asked;
    };
    const Case cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=1", std::nullopt},
        {"glibc.malloc.hugetlb=0", std::nullopt},  // the player's own "off"
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", std::nullopt},
        // Another tunable whose name only begins the same is not this one.
        {"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb", "glibc.malloc.hugetlb:glibc.malloc.hugetlb=1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::HugeHeap::TunablesAskingHugePages(c.current), c.asked)
            << (c.current != nullptr ? c.current : "(unset)");
    }
}

}  // namespace
