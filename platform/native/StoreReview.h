#pragma once

// The store's in-app review prompt, as the native kit offers it on a phone. The kit can first ask the user
// whether they like the app (its own confirmation step) or go to the store's prompt at once. A desktop has no
// store: each request is recorded (Requests) and logged, and nothing is started.
//
// Main thread only; Engine::Reset clears the records.

#include <vector>

namespace Platform::Native {

struct ReviewRequest {
    // The kit's own "Do you like this app?" step comes before the store's prompt.
    bool askConfirmation { true };
};

class StoreReview {
public:
    static void RequestReview(ReviewRequest request = {});

    // Every request since the engine's last reset, in order.
    static const std::vector<ReviewRequest>& Requests();
};

} // namespace Platform::Native
