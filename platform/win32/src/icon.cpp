/*
 * Loads icons from a module's icon groups and implements the calls that inspect and delete them. A
 * load finds the group's sizes, picks a width and height, and adds a record to IconTable, whose
 * handle is the result. No pixels are read: an icon here is its identity and size. DeleteObject
 * serves two tables, since bitmaps can come from GetIconInfo or from GdiTable.
 */
#include "win32/icon.h"

#include <string>
#include <string_view>

#include "format.h"
#include "gditable.h"
#include "iconsizes.h"
#include "icontable.h"
#include "journal.h"
#include "win32/error.h"
#include "win32/metrics.h"
#include "win32/resource.h"

using win32::GdiTable;
using win32::IconTable;

namespace {

constexpr win32::FlagName kLoadFlagNames[] = {
    {LR_LOADFROMFILE, "LR_LOADFROMFILE"}, {LR_DEFAULTSIZE, "LR_DEFAULTSIZE"}, {LR_SHARED, "LR_SHARED"}};
constexpr win32::FlagName kImageNames[] = {
    {IMAGE_BITMAP, "IMAGE_BITMAP"}, {IMAGE_ICON, "IMAGE_ICON"}, {IMAGE_CURSOR, "IMAGE_CURSOR"}};

// The sizes of the module's icon group: a declared one, else its "<number>.ICON"
// resource of type "ICON".
std::optional<std::vector<int>> GroupSizes(HMODULE module, UINT resourceId) {
    if (auto declared = IconTable::instance().declared(module, resourceId)) {
        // An empty declared list means the group does not exist, and the module's real resource is
        // not tried in its place.
        return declared->empty() ? std::nullopt : declared;
    }
    // Resource id 101 is looked up under the name "101.ICON".
    const std::wstring name = std::to_wstring(resourceId) + L".ICON";
    const HRSRC resource = FindResourceW(module, name.c_str(), L"ICON");
    const HGLOBAL data = resource == nullptr ? nullptr : LoadResource(module, resource);
    if (data == nullptr) {
        return std::nullopt;
    }
    // The resource is read by its length, as its text need not end in a null character.
    return win32::ParseIconSizes(
        std::string_view(static_cast<const char*>(LockResource(data)), SizeofResource(module, resource)));
}

// Settles one side. An asked size of 48 is used even if the group does not list it; 0 gives the
// system metric with LR_DEFAULTSIZE, otherwise the first size of the group.
int SideOf(int asked, bool defaultSize, int metric, int first) {
    if (asked != 0) {
        return asked;
    }
    return defaultSize ? GetSystemMetrics(metric) : first;
}

HICON Load(HINSTANCE module, LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
    // Loads icons named by number from the module; bitmaps, cursors, string names and files give
    // null.
    if (type != IMAGE_ICON || !IS_INTRESOURCE(name) || (flags & LR_LOADFROMFILE) != 0) {
        return nullptr;
    }
    const auto resourceId = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
    const auto sizes = GroupSizes(module, resourceId);
    if (!sizes) {
        return nullptr;
    }
    const bool defaultSize = (flags & LR_DEFAULTSIZE) != 0;
    // front() is valid because GroupSizes returns nothing rather than an empty list. Both sides
    // fall back to the same first size, so a list starting with 16 gives 16 by 16.
    return IconTable::instance().add(module, resourceId, SideOf(cx, defaultSize, SM_CXICON, sizes->front()),
                                     SideOf(cy, defaultSize, SM_CYICON, sizes->front()));
}

std::string NameText(LPCWSTR name) {
    // A numeric name is an id stored in the pointer, so it must be printed as a number and not
    // read as text.
    return IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<std::uintptr_t>(name))
                                : win32::QuotedText(name);
}

}  // namespace

extern "C" {

HANDLE LoadImageW(HINSTANCE module, LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
    const HICON icon = Load(module, name, type, cx, cy, flags);
    win32::Journal::instance().record(
        "LoadImageW",
        win32::Arguments(win32::HandleText(module), NameText(name), win32::NameText(type, kImageNames), cx,
                         cy, win32::FlagsText(flags, kLoadFlagNames)),
        win32::HandleText(icon));
    if (icon == nullptr) {
        // Set after the journal entry, so that recording cannot overwrite it. Every kind of failed
        // load reports this one error.
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    }
    return icon;
}

BOOL GetIconInfo(HICON icon, ICONINFO* info) {
    const auto live = IconTable::instance().find(icon);
    if (!live || info == nullptr) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    info->fIcon = TRUE;
    // The hot spot is the centre: 16 for a width of 32, and 8 for 17, as the division rounds down.
    info->xHotspot = static_cast<DWORD>(live->width / 2);
    info->yHotspot = static_cast<DWORD>(live->height / 2);
    // A successful call adds two bitmaps that the caller owns and must pass to DeleteObject; until
    // then they count as live.
    info->hbmMask = IconTable::instance().addBitmap();
    info->hbmColor = IconTable::instance().addBitmap();
    return TRUE;
}

BOOL DestroyIcon(HICON icon) {
    const bool done = IconTable::instance().destroy(icon);
    win32::Journal::instance().record("DestroyIcon", win32::HandleText(icon), win32::BoolText(done));
    if (!done) {
        SetLastError(ERROR_INVALID_ICON_HANDLE);
    }
    return done ? TRUE : FALSE;
}

BOOL DeleteObject(HGDIOBJ object) {
    // The bitmaps of GetIconInfo are tried first; GdiTable is asked when the handle is not one of
    // them. The two tables number their handles from different starting values.
    return IconTable::instance().deleteBitmap(static_cast<HBITMAP>(object)) ||
                   GdiTable::instance().deleteObject(object)
               ? TRUE
               : FALSE;
}

}  // extern "C"
