#pragma once
#include <functional>

namespace Engine {

// The store's in-app review flow: the review information is requested first, then the flow is launched with it.
// Each step answers with an error code, 0 for none.
class InAppReview {
public:
    virtual ~InAppReview() = default;
    virtual void RequestReviewFlow(std::function<void(int error)> done) = 0;
    virtual void LaunchReviewFlow(std::function<void(int error)> done) = 0;
};

}  // namespace Engine
