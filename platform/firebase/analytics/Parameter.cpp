/*
 * Builds the three kinds of parameter value and renders them as text through the JSON library.
 */
#include "platform/firebase/analytics/Parameter.h"

#include <nlohmann/json.hpp>

namespace Platform::Firebase::Analytics {

Parameter::Parameter(std::string name, std::string value)
    : name(std::move(name))
    , value(std::move(value))
{
}

// A null pointer becomes an empty text, since constructing std::string from null is undefined.
Parameter::Parameter(std::string name, const char* value)
    : Parameter(std::move(name), std::string(value ? value : ""))
{
}

Parameter::Parameter(std::string name, std::int64_t value)
    : name(std::move(name))
    , value(value)
{
}

Parameter::Parameter(std::string name, double value)
    : name(std::move(name))
    , value(value)
{
}

// The JSON dump quotes and escapes texts: text 5 gives "5", integer 5 gives 5.
std::string Parameter::ToString() const
{
    return std::visit(
        [](const auto& v) { return nlohmann::json(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); },
        value);
}

} // namespace Platform::Firebase::Analytics
