#pragma once
// The advanced settings dialog's own Tab and Shift+Tab order between "Automatic" (A),
// the checked radio button of the account list (R, which is A itself while "Automatic"
// is checked), the default-servers (D) and listed-servers (F) radio buttons of R's
// server screen, Save and Cancel. Entering another group of controls has a screen
// reader say which one. What the order does not handle is left to the library's
// default order.

enum class ManualFocusStop { None, Automatic, AccountRadio, DefaultServers, ListedServers, Save, Cancel };

enum class ManualFocusGroup { None, AccountGroup, LoginServerGroup };

// Which of the stops the focus is on: R may be A.
struct ManualFocusPosition {
    bool onAutomatic = false;
    bool onAccountRadio = false;
    bool onDefaultServers = false;
    bool onListedServers = false;
    bool onSave = false;
    bool onCancel = false;
};

struct ManualRadioState {
    bool exists = false;
    bool checked = false;
    bool enabled = false;
};

struct ManualFocusState {
    bool automaticChecked = false;
    bool accountRadioExists = false;  // a radio of the account list is checked
    ManualRadioState defaultServers;
    ManualRadioState listedServers;
    bool saveEnabled = false;
};

struct ManualFocusMove {
    bool handled = false;
    ManualFocusStop focus = ManualFocusStop::None;  // None: the focus stays
    ManualFocusGroup announce = ManualFocusGroup::None;

    bool operator==(const ManualFocusMove&) const = default;
};

ManualFocusMove ManualTabMove(const ManualFocusPosition& position, const ManualFocusState& state,
                              bool backward);
