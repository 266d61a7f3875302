#pragma once
// An owned COM string: frees its BSTR when destroyed or replaced, copies the string
// when copied. It holds exactly one pointer, so a record of holders keeps the layout
// of a record of BSTRs.

#include <string>
#include <string_view>
#include <utility>

#include "com/bstr.h"

namespace com {

class Bstr {
public:
    Bstr() = default;
    Bstr(std::nullptr_t) {}
    Bstr(const wchar_t* text) : m_text(SysAllocString(text)) {}
    Bstr(std::wstring_view text) : m_text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    Bstr(const Bstr& other) : m_text(Duplicate(other.m_text)) {}
    Bstr(Bstr&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)) {}
    ~Bstr() { SysFreeString(m_text); }

    Bstr& operator=(const Bstr& other) {
        if (this != &other) {
            Bstr(other).Swap(*this);
        }
        return *this;
    }
    Bstr& operator=(Bstr&& other) noexcept {
        Bstr(std::move(other)).Swap(*this);
        return *this;
    }

    // Takes over a string that the caller allocated.
    static Bstr Adopt(BSTR text) {
        Bstr result;
        result.m_text = text;
        return result;
    }

    BSTR Get() const { return m_text; }
    UINT Length() const { return SysStringLen(m_text); }
    bool IsNull() const { return m_text == nullptr; }
    std::wstring_view View() const { return {m_text == nullptr ? L"" : m_text, Length()}; }
    std::wstring Str() const { return std::wstring(View()); }

    // A new copy that the caller must free.
    BSTR Copy() const { return Duplicate(m_text); }
    BSTR Detach() { return std::exchange(m_text, nullptr); }
    void Swap(Bstr& other) noexcept { std::swap(m_text, other.m_text); }

private:
    static BSTR Duplicate(BSTR text) {
        return text == nullptr ? nullptr : SysAllocStringLen(text, SysStringLen(text));
    }

    BSTR m_text = nullptr;
};

}  // namespace com
