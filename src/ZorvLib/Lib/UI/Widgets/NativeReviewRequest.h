#pragma once
// The platform's in-app review request; this platform has none, so asking does nothing.
class NativeReviewRequest {
public:
    NativeReviewRequest() = delete;
    static void RequestReview() {}
};
