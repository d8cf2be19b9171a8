#include "framework/utility/functional/Error.h"

namespace BrimwoodFramework::Utility::Functional::Primitives {

namespace {
const std::optional<std::string>& nullText()
{
    static const std::optional<std::string> text;
    return text;
}
} // namespace

Error::Error(std::optional<std::string> title, std::optional<std::string> message)
    : data(std::make_shared<const Data>(Data { std::move(title), std::move(message) }))
{
}

Error Error::None()
{
    // Every read gives an equal, immutable empty error, so all of them can share one body.
    static const auto empty = std::make_shared<const Data>(Data { std::string(), std::string() });
    return Error(empty);
}

const std::optional<std::string>& Error::Title() const { return data ? data->title : nullText(); }
const std::optional<std::string>& Error::Message() const { return data ? data->message : nullText(); }
std::string Error::TitleText() const { return Title().value_or(std::string()); }
std::string Error::MessageText() const { return Message().value_or(std::string()); }

bool operator==(const Error& left, const Error& right)
{
    if (left.IsNull() || right.IsNull()) return left.IsNull() && right.IsNull();
    return left.Title() == right.Title();
}

std::vector<AtomicValue> Error::GetAtomicValues() const { return { AtomicValue(Title()) }; }

} // namespace BrimwoodFramework::Utility::Functional::Primitives
