#pragma once

// The English names of the countries the admin country selector lists, by ISO 3166-1 alpha-2 code: 250 rows,
// the codes AD to ZW in alphabetical order and then Kosovo (XK, a code in general use but outside the
// standard), Palestine, Taiwan and South Georgia and the South Sandwich Islands. Codes are looked up
// ignoring letter case ("xk" finds Kosovo). The table is part of the program: it never changes at run time.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace AdminApp::Controller::Utils {

class AdminCountriesData {
public:
    struct Row {
        std::string_view Code;
        std::string_view Name;
    };
    static constexpr std::size_t RowCount = 250;

    // Every row, in the selector's order.
    static std::span<const Row> CountryCodeToName() { return rows; }
    // The name of the country with that code (any letter case); none for a code the table does not hold.
    static std::optional<std::string_view> TryGetName(std::string_view code);

private:
    static const std::array<Row, RowCount> rows;
};

} // namespace AdminApp::Controller::Utils
