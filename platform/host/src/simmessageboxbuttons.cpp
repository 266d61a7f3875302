/*
 * Builds the buttons a simulated message box shows, each a label paired with the code it answers.
 * The descriptor selects three buttons of its own, one main button or none, and a closing button
 * comes last in every case.
 */
#include "host/simmessageboxbuttons.h"

namespace host::sim {
namespace {

std::wstring Text(const com::Bstr& text) { return text.Get() == nullptr ? std::wstring() : text.Get(); }

// The label of a main button without a text of its own.
std::wstring MainLabel(MESSAGE_RET_CODES code) {
    switch (code) {
        case 7:
            return L"Renew";
        case 8:
            return L"Reset";
        case 12:
            return L"Refresh";
        default:
            return L"OK";
    }
}

}  // namespace

std::vector<MessageBoxButton> MessageBoxButtons(const MessageBoxDescriptor& descriptor) {
    std::vector<MessageBoxButton> buttons;
    if (descriptor.buttons == ThreeButtonSet) {
        for (int i = 0; i < 3; ++i) {
            const std::wstring text = Text(descriptor.buttonTexts[i]);
            // The label counts from 1 but the code from 0: an empty second text gives "Button 2"
            // with FirstOwnButton + 1.
            buttons.push_back(
                {text.empty() ? L"Button " + std::to_wstring(i + 1) : text, FirstOwnButton + i});
        }
    } else if (descriptor.buttons > 0) {
        // The set's value doubles as the answer code: 7 without a text gives "Renew", answering 7.
        const std::wstring text = Text(descriptor.buttonTexts[0]);
        buttons.push_back({text.empty() ? MainLabel(descriptor.buttons) : text, descriptor.buttons});
    }
    buttons.push_back({L"Close", MessageBoxDismissed});
    return buttons;
}

}  // namespace host::sim
