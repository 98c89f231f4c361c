/*
 * Answers through `done` before either call returns; an empty `storePage` fails the launch without
 * asking the opener.
 */
#include "platform/desktop/DesktopReview.h"

namespace Engine::Desktop {

void DesktopReview::RequestReviewFlow(std::function<void(int error)> done) { done(requestsSucceed ? 0 : kUnavailable); }

void DesktopReview::LaunchReviewFlow(std::function<void(int error)> done) {
    done(!storePage.empty() && addresses->Open(storePage) ? 0 : kUnavailable);
}

}  // namespace Engine::Desktop
