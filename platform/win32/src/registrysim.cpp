/*
 * Lets a simulation prepare and inspect the registry directly, by forwarding to the shared
 * RegistryTree. Paths start below the current user's root, and no open handle or access right is
 * needed.
 */
#include "win32/registrysim.h"
#include "registrytree.h"

namespace win32::sim {

// Creates the keys missing on the path and signals watchers, as a program's own write does.
void setRegistryValue(const std::wstring& path, const std::wstring& valueName, const std::wstring& text) {
    RegistryTree::instance().setValue(path, valueName, text);
}

void setRegistryBinaryValue(const std::wstring& path, const std::wstring& valueName,
                            const std::vector<unsigned char>& bytes) {
    RegistryTree::instance().setBinaryValue(path, valueName, bytes);
}

bool deleteRegistryValue(const std::wstring& path, const std::wstring& valueName) {
    return RegistryTree::instance().deleteValue(path, valueName);
}

std::size_t pendingRegistryNotifications() { return RegistryTree::instance().pendingNotifications(); }

std::optional<std::wstring> registryValue(const std::wstring& path, const std::wstring& valueName) {
    return RegistryTree::instance().value(path, valueName);
}

// Creates the key if it is missing. Handles already open keep their rights.
void limitRegistryKeyAccess(const std::wstring& path, REGSAM granted) {
    RegistryTree::instance().limitAccess(path, granted);
}

std::vector<RegistryOpening> registryOpenings() { return RegistryTree::instance().openings(); }

std::size_t droppedRegistryOpenings() { return RegistryTree::instance().droppedOpenings(); }

}  // namespace win32::sim
