#pragma once
// A text of a journal entry that equal texts share. A long session records the same few
// texts (the same source files, methods, messages and calls) thousands of times: each
// distinct text is held once, for as long as an entry holds it, and an entry holds only
// a pointer to it (the pool counts the holders). It reads as the string it replaced:
// compared, searched, converted to the string, added to one.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "simjournal/sharedtextpool.h"

namespace simjournal {

template <class Char>
class BasicSharedText {
public:
    using String = std::basic_string<Char>;
    using View = std::basic_string_view<Char>;
    using const_iterator = typename View::const_iterator;
    static constexpr std::size_t npos = View::npos;

    BasicSharedText() = default;
    explicit BasicSharedText(View text) : m_text(text.empty() ? nullptr : Pool::instance().share(text)) {}
    explicit BasicSharedText(const Char* text) : BasicSharedText(text != nullptr ? View(text) : View()) {}
    explicit BasicSharedText(const String& text) : BasicSharedText(View(text)) {}
    BasicSharedText(const BasicSharedText& other) : m_text(other.m_text) {
        if (m_text != nullptr) {
            Pool::hold(m_text);
        }
    }
    BasicSharedText(BasicSharedText&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)) {}
    BasicSharedText& operator=(BasicSharedText other) noexcept {
        std::swap(m_text, other.m_text);
        return *this;
    }
    ~BasicSharedText() {
        if (m_text != nullptr) {
            Pool::instance().release(m_text);
        }
    }

    const String& str() const { return m_text != nullptr ? m_text->text : Empty(); }
    View view() const { return str(); }
    operator const String&() const { return str(); }

    bool empty() const { return m_text == nullptr; }
    std::size_t size() const { return view().size(); }
    const_iterator begin() const { return view().begin(); }
    const_iterator end() const { return view().end(); }
    std::size_t find(View part, std::size_t from = 0) const { return view().find(part, from); }
    bool starts_with(View part) const { return view().starts_with(part); }
    bool ends_with(View part) const { return view().ends_with(part); }

    friend bool operator==(const BasicSharedText& text, View other) { return text.view() == other; }
    friend bool operator==(const BasicSharedText& text, const BasicSharedText& other) {
        return text.m_text == other.m_text || text.view() == other.view();
    }
    friend String operator+(String left, const BasicSharedText& right) { return left += right.view(); }
    friend String operator+(const Char* left, const BasicSharedText& right) {
        return String(left) += right.view();
    }
    friend String operator+(const BasicSharedText& left, View right) { return String(left.view()) += right; }

    // How a failed test prints the text: quoted, wide characters outside ASCII as \x{...}.
    friend void PrintTo(const BasicSharedText& text, std::ostream* out) {
        *out << '"';
        for (const Char c : text.view()) {
            const auto code = static_cast<unsigned long>(static_cast<std::make_unsigned_t<Char>>(c));
            if (code < 0x80) {
                *out << static_cast<char>(code);
            } else if (sizeof(Char) == 1) {
                *out << static_cast<char>(c);
            } else {
                *out << "\\x{" << std::hex << code << std::dec << '}';
            }
        }
        *out << '"';
    }

private:
    using Pool = SharedTextPool<Char>;

    static const String& Empty() {
        static const String empty;
        return empty;
    }

    typename Pool::Text* m_text = nullptr;  // null for the empty text
};

using SharedText = BasicSharedText<char>;
using SharedWideText = BasicSharedText<wchar_t>;

}  // namespace simjournal
