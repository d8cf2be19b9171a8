#pragma once

// The client's modals (sport filter, rate-us, notification permission): every ModalPage among the
// manager's children. It opens and closes them one animation at a time, hides the banner while a modal is up
// and restores it after a normal close when it was showing, and raises OnModalClosed after every normal
// close (after the caller's callback and the banner's restore). A forced close (ForceCloseModals: toasts with
// an action and deep links call it before they navigate) raises nothing and leaves the banner hidden.
//
// Busy (IsAnimating): a modal animates or a full-screen page fades. ShowModal and CloseModal do nothing
// while busy, the modals' close buttons neither.

#include "client/modals/ModalPage.h"
#include "client/modals/domain/ModalName.h"
#include "client/shell/Parameters.h"
#include "framework/utility/singleton/Singleton.h"
#include "platform/engine/Event.h"

#include <functional>
#include <vector>

namespace ClientApp::ModalsElements {

class ModalsManager : public BrimwoodFramework::Utility::Singleton::Singleton<ModalsManager> {
public:
    using Callback = std::function<void()>;
    using ModalName = Domain::ModalName;

    inline static Platform::Engine::Event<ModalName> OnModalClosed;

    bool IsAnimating() const;
    static bool IsBusy() { return HasInstance() && Instance()->IsAnimating(); }

    // Opens a closed modal; remembers whether a banner showed and hides it.
    void ShowModal(ModalName name, Callback callback = {}, const Parameters& parameters = {});
    // Closes an open modal: then the callback, the banner's restore, OnModalClosed.
    void CloseModal(ModalName name, Callback callback = {}, const Parameters& parameters = {});
    // Closes every open modal, even while busy; `callback` runs at once when none is open, else once, when
    // the last exit has ended.
    void ForceCloseModals(Callback callback = {});

    ModalPage* PageNamed(ModalName name) const;
    bool BannerAdWasShowing() const { return _bannerAdWasShowing; }

protected:
    void Awake() override;

private:
    std::vector<Platform::Engine::Ref<ModalPage>> _pages;
    bool _bannerAdWasShowing { false };
};

} // namespace ClientApp::ModalsElements
