#pragma once
// A command's number argument: the whole text in decimal, fitting the type; nothing else.

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}
