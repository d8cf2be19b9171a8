/*
 * Rebuilds an inbox row from a notification record each time Initialise runs. The record is stored
 * first and then feeds the texts, the link rows and the date mark in turn. Link rows are not
 * updated in place: the existing ones are destroyed and new ones are cloned from the template, so
 * none carries over from an earlier record.
 */
#include "client/displays/notifications/NotificationClientDisplay.h"

#include "platform/engine/GameObject.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ClientApp::DisplayElements::Notifications {

using Common::PushNotifications::Local::NotificationPayloadDisplay;
using Platform::Engine::GameObject;

namespace {

// An empty value hides the text's whole object and leaves its old text in place; a later non-empty
// value shows the object again.
void ShowText(Platform::UI::Text* text, const std::string& value)
{
    if (!text) return;
    text->gameObject()->SetActive(!value.empty());
    if (!value.empty()) text->SetText(value);
}

std::vector<std::string> DistinctLinks(const std::vector<std::string>& urls)
{
    // Keeps the order of first occurrence: a, "", b, a gives a, b. The linear search compares
    // whole strings, so links differing in letter case both stay.
    std::vector<std::string> links;
    for (const auto& url : urls)
        if (!url.empty() && std::find(links.begin(), links.end(), url) == links.end()) links.push_back(url);
    return links;
}

} // namespace

void NotificationClientDisplay::Initialise(Repository::Dtos::NotificationClientDto data)
{
    // The argument is moved from here, so the steps below must read _data and not data.
    _data = std::move(data);
    ShowText(titleText.Get(), _data->Title());
    ShowText(messageText.Get(), _data->Message());

    // Must run before the new rows are made, since this search goes by component type and would
    // find those as well.
    for (auto* link : gameObject()->GetComponentsInChildren<NotificationPayloadDisplay>(true))
        Platform::Engine::Object::Destroy(link->gameObject());
    if (auto* source = payloadTemplate.Get()) {
        for (const auto& url : DistinctLinks(_data->UrlPayloads())) {
            GameObject* row = GameObject::Instantiate(*source->gameObject(), gameObject());
            row->SetActive(true);
            row->SetAsLastSibling();
            if (auto* link = row->GetComponent<NotificationPayloadDisplay>()) link->Initialise(url);
        }
    }

    _dateTimeDisplay = gameObject()->GetComponentInChildren<NotificationDateTimeClientDisplay>(true);
    if (auto* mark = _dateTimeDisplay.Get()) mark->Initialise(*_data);
}

void NotificationClientDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(titleText);
    visitor(messageText);
    visitor(payloadTemplate);
    visitor(_dateTimeDisplay);
}

} // namespace ClientApp::DisplayElements::Notifications
