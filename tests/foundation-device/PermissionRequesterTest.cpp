// The storage-permission questions of the photo-sharing flow.
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "ZorvLib/Core/ZorvPermissionRequester.h"
#include "engine/testing/Host.h"

namespace {

// Drives ZorvPermissionRequester against a scripted device, with and without the ability to ask
// the player. Without it the photo action runs inside the request itself; with it the action is
// held until the test supplies the answer. The device is declared before the host, so it is
// installed first and outlives it.
class PermissionRequesterTest : public ::testing::Test {
protected:
    device_test::ScopedDevice device;
    engine::testing::Host host;
};

TEST_F(PermissionRequesterTest, WithoutAPromptThePhotoFlowGoesOnAtOnce) {
    ZorvPermissionRequester* requester = ZorvPermissionRequester::Instance();
    EXPECT_FALSE(requester->HasExtPermission());
    EXPECT_FALSE(requester->CanPromptForExtPermission(true));
    EXPECT_FALSE(requester->CanPromptForExtPermission(false));

    int calls = 0;
    requester->RequestExtPermForPhoto([&] { ++calls; });
    EXPECT_EQ(calls, 1) << "before returning";
    requester->CallbackForPhoto();
    EXPECT_EQ(calls, 2) << "the action is kept";

    requester->RequestExtPermForPhoto(nullptr);
    requester->CallbackForPhoto();
    EXPECT_EQ(calls, 2) << "none clears the kept action";

    requester->RequestExtPermForPerf();
    // Neither the photo nor the perf request reaches the device when it cannot prompt.
    EXPECT_EQ(device->storagePermissionRequests, 0);
}

TEST_F(PermissionRequesterTest, WhereThePlayerCanBeAskedTheFlowWaitsForTheAnswer) {
    device->canRequestStoragePermission = true;
    ZorvPermissionRequester* requester = ZorvPermissionRequester::Instance();
    EXPECT_TRUE(requester->CanPromptForExtPermission(true));

    int calls = 0;
    requester->RequestExtPermForPhoto([&] { ++calls; });
    // Nothing may run yet, as the answer is still open.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(device->AnswerStoragePermission(true), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(requester->HasExtPermission());

    requester->RequestExtPermForPerf();
    // One request for the photo and one for perf: the second is sent although permission has
    // already been granted.
    EXPECT_EQ(device->storagePermissionRequests, 2);
}

}  // namespace
