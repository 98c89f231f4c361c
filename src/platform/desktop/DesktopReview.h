#pragma once
#include <string>

#include "platform/AddressOpener.h"
#include "platform/Review.h"

namespace Engine::Desktop {

// The desktop's review flow: the request answers as set (the automation driver's `review ok|fail`), and the
// flow opens the game's store page in the browser.
class DesktopReview final : public InAppReview {
public:
    // The answer of a failed request: the store is not reachable.
    static constexpr int kUnavailable = -1;

    explicit DesktopReview(AddressOpener& opener) : addresses(&opener) {}
    void RequestReviewFlow(std::function<void(int error)> done) override;
    void LaunchReviewFlow(std::function<void(int error)> done) override;

    std::string storePage;
    bool requestsSucceed = true;
    AddressOpener* addresses;
};

}  // namespace Engine::Desktop
