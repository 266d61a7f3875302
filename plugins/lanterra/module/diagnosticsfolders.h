#pragma once
// The client's folders that the host runtime gathers for diagnostics, each with the name
// it is filed under.

#include <array>
#include <string>

struct DiagnosticsFolder {
    std::wstring folder;
    std::wstring name;
};

// The log, performance, roaming, bootstrap and diagnostics folders, in the order the
// runtime gets them.
std::array<DiagnosticsFolder, 5> DiagnosticsFolders();
// The messaging log folder, "Brisel", which the start adds after them.
DiagnosticsFolder MessagingLogFolder();
