#pragma once

// URL escaping in the form style of the engine's web requests (application/x-www-form-urlencoded): ASCII
// letters and digits and "-", "_", ".", "*" stay, a space becomes "+", every other byte (reserved characters,
// "+" itself, controls and each byte of a UTF-8 character) becomes "%" and two upper-case hex digits.

#include <string>
#include <string_view>

namespace Platform::Http {

std::string EscapeURL(std::string_view text);

} // namespace Platform::Http
