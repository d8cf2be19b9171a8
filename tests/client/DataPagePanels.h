#pragma once

// What the data page tests read of a page's four panels.

#include <string>
#include <vector>

namespace ClientTesting {

// The names of the page's active panels, in panel order ("loading", "data", "noData", "failure").
template <class Page>
std::vector<std::string> ActivePanels(const Page& page)
{
    std::vector<std::string> names;
    const char* labels[] = { "loading", "data", "noData", "failure" };
    auto panels = page.Panels();
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (panels[i] && panels[i]->gameObject()->activeSelf()) names.push_back(labels[i]);
    return names;
}

} // namespace ClientTesting
