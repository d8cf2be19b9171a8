#include "framework/utility/MessagesUtils.h"

namespace BrimwoodFramework::Utility::Messages {

using Platform::Engine::Color;

namespace {
void appendHexByte(std::string& out, std::uint8_t value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    out += digits[value >> 4];
    out += digits[value & 0x0F];
}
} // namespace

std::string MessagesUtils::SetColor(std::string_view message, const Color& color)
{
    double squares =
        double(color.r) * color.r + double(color.g) * color.g + double(color.b) * color.b + double(color.a) * color.a;
    // The default colour is fully clear, which would hide the text; it stands for the framework's cyan.
    auto bytes = (squares < 1e-10 ? Color::cyan : color).ToColor32();
    std::string out = "<color=#";
    appendHexByte(out, bytes.r);
    appendHexByte(out, bytes.g);
    appendHexByte(out, bytes.b);
    appendHexByte(out, bytes.a);
    out += '>';
    out += message;
    out += "</color>";
    return out;
}

} // namespace BrimwoodFramework::Utility::Messages
