/*
 * Pins the behaviour of ZorvStack: last in, first out, with Pop and Peek giving the element type's
 * default value, not an error, when nothing is left.
 */
#include "ZorvLib/Core/ZorvStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Zorv::ZorvStack;

TEST(ZorvStack, PopsInReverseOrderThenAnswersTheDefault) {
    ZorvStack<std::string> stack;
    for (const char* item : {"a", "b", "c"}) stack.Push(item);
    EXPECT_EQ(stack.Pop(), "c");
    EXPECT_EQ(stack.Pop(), "b");
    EXPECT_EQ(stack.Pop(), "a");
    EXPECT_EQ(stack.Pop(), "");
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(ZorvStack, PeekOnEmptyAnswersTheDefaultAndChangesNothing) {
    ZorvStack<int> stack;
    EXPECT_EQ(stack.Peek(), 0);
    EXPECT_EQ(stack.Size(), 0);
}

// Pushing a, b, a and removing "a" leaves b, a from bottom to top. Had the top one gone, Peek
// would answer "b".
TEST(ZorvStack, RemoveTakesOutTheLowestEqualElement) {
    ZorvStack<std::string> stack;
    for (const char* item : {"a", "b", "a"}) stack.Push(item);
    stack.Remove("a");
    EXPECT_EQ(stack.Peek(), "a");
    EXPECT_EQ(stack.Size(), 2);
    EXPECT_EQ(stack.Pop(), "a");
    EXPECT_EQ(stack.Pop(), "b");
    stack.Push("x");
    // Removing a value that is not there leaves the size at 1.
    stack.Remove("missing");
    EXPECT_EQ(stack.Size(), 1);
    EXPECT_TRUE(stack.Contains("x"));
    EXPECT_FALSE(stack.Contains("a"));
}

TEST(ZorvStack, AnAbsentObjectIsAnElement) {
    ZorvStack<std::shared_ptr<int>> stack;
    stack.Push(nullptr);
    EXPECT_EQ(stack.Size(), 1);
    EXPECT_FALSE(stack.IsEmpty());
    EXPECT_EQ(stack.Peek(), nullptr);
    EXPECT_TRUE(stack.Contains(nullptr));
}
