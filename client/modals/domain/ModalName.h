#pragma once

// The names of the client's modals (bottom sheets). Each modal page carries one as scene data.

namespace ClientApp::ModalsElements::Domain {

enum class ModalName { SportTypeFiltering, RequestReview, RequestNotifications };

} // namespace ClientApp::ModalsElements::Domain
