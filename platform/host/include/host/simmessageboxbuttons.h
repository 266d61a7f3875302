#pragma once
// The buttons that the simulated host shows for a message box, from the descriptor's
// button-set number (`buttons`), each with the result code it answers. Used by tests and
// the simulated client, never by the plug-in.
//
// - 5: the descriptor's first three button texts, answering 91, 92 and 93;
// - any other number above 0: one main button answering that number (8 reset, 7 renew,
//   12 refresh), labelled with the first button text when there is one;
// - and always last the close box, answering 2 (the box was dismissed).

#include <string>
#include <vector>

#include "host/messageboxdescriptor.h"
#include "host/messageboxhost.h"

namespace host::sim {

inline constexpr MESSAGE_RET_CODES MessageBoxDismissed = 2;
inline constexpr std::int32_t ThreeButtonSet = 5;
inline constexpr MESSAGE_RET_CODES FirstOwnButton = 91;

struct MessageBoxButton {
    std::wstring text;
    MESSAGE_RET_CODES code = MessageBoxDismissed;
    bool operator==(const MessageBoxButton&) const = default;
};

std::vector<MessageBoxButton> MessageBoxButtons(const MessageBoxDescriptor& descriptor);

}  // namespace host::sim
