// The random source's scopes: a level's rules draw from a stream of their own while a scope lives, the thread's
// shared source is left where it stood, and nested scopes give the outer stream back when they end.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Random.h"

namespace {

TEST(RandomScope, DrawsGoToTheScopesStreamAndTheSharedSourceIsLeftWhereItStood) {
    engine::Random::Seed(5);
    const std::mt19937_64 sharedBefore = engine::Random::Engine();
    std::mt19937_64 rules(11);
    std::mt19937_64 expected(11);
    {
        engine::Random::Scope scope(rules);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(engine::Random::Range(0, 1000), engine::Random::Draws::Range(expected, 0, 1000));
    }
    EXPECT_EQ(rules, expected);
    EXPECT_EQ(engine::Random::Engine(), sharedBefore);
}

TEST(RandomScope, ANestedScopeGivesTheOuterStreamBackWhenItEnds) {
    std::mt19937_64 outer(1);
    std::mt19937_64 inner(2);
    engine::Random::Scope first(outer);
    {
        engine::Random::Scope second(inner);
        EXPECT_EQ(&engine::Random::Engine(), &inner);
        // Seeding inside a scope reseeds the scope's stream.
        engine::Random::Seed(9);
        EXPECT_EQ(inner, std::mt19937_64(9));
    }
    EXPECT_EQ(&engine::Random::Engine(), &outer);
}

}  // namespace
