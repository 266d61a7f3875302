#pragma once
// A status pane of the hub screen's status bar: a spinner and a one-line text that the
// view itself shows, made from layout template 20824 in the left status area.

#include <string>

#include "hubscreen/statusbarpane.h"

class CHubScreenView::StatusBarStatusPane final : public CHubScreenView::StatusBarPane {
public:
    explicit StatusBarStatusPane(INT priority) : StatusBarPane(priority, false) {}

    // Takes the spinner 20828 and the text 20827 of the pane's window.
    void TakeControls();
    // Shows the spinner or hides it; an empty text empties the static.
    void SetText(std::wstring text, bool spinner) override;

private:
    HVEXAWND m_spinner = nullptr;
    HVEXAWND m_text = nullptr;
};
