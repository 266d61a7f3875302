#pragma once
// When the advanced settings dialog lets the user save: only after a change, and only
// with a complete choice: "Automatic", or an account type whose server screen is shown
// with its default servers, or with an address in every required row. Rows that are
// not required are not looked at.

#include <cstddef>
#include <vector>

struct ManualServerRowState {
    bool required = false;
    bool hasEdit = false;
    std::size_t addressLength = 0;
};

struct ManualSaveState {
    bool changed = false;
    bool automaticChecked = false;
    bool manualShown = false;
    bool defaultServersChecked = false;
    std::vector<ManualServerRowState> rows;
};

bool IsManualSaveEnabled(const ManualSaveState& state);
