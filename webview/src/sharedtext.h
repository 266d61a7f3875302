#pragma once
// The texts the library and the back end share: a null one reads as "".

#include <memory>
#include <string>

#include "webviewcontract/payloads.h"

namespace zwv {

inline std::wstring TextOf(const evts::SharedText& text) { return text ? *text : std::wstring(); }

inline evts::SharedText Shared(const std::wstring& text) { return std::make_shared<std::wstring>(text); }

}  // namespace zwv
