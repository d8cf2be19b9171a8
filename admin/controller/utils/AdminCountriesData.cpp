#include "admin/controller/utils/AdminCountriesData.h"

#include "framework/utility/TextCompare.h"

namespace AdminApp::Controller::Utils {

std::optional<std::string_view> AdminCountriesData::TryGetName(std::string_view code)
{
    for (const Row& row : rows)
        if (BrimwoodFramework::Utility::EqualsIgnoringCase(row.Code, code)) return row.Name;
    return std::nullopt;
}

} // namespace AdminApp::Controller::Utils
