/*
 * Appends each review request to one list that lives as long as the process and is emptied by an
 * engine reset.
 */
#include "platform/native/StoreReview.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Platform::Native {

namespace {

std::vector<ReviewRequest>& requests()
{
    static std::vector<ReviewRequest> list;
    static const int resetHook =
        Platform::Engine::Engine::AddSystem(Platform::Engine::FramePhase::Input, {}, [] { list.clear(); });
    (void)resetHook;
    return list;
}

} // namespace

void StoreReview::RequestReview(ReviewRequest request)
{
    requests().push_back(request);
    Platform::Engine::Log::Info(std::string("Native: store review requested (") +
        (request.askConfirmation ? "after the kit's confirmation" : "at once") + ").");
}

// This is the live list, not a copy: later requests show up in it and a reset empties it.
const std::vector<ReviewRequest>& StoreReview::Requests() { return requests(); }

} // namespace Platform::Native
