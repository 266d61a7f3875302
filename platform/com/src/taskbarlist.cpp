/*
 * Implements the list object's calls on top of the shared TaskbarShell. Each toolbar or overlay
 * call first builds its journal text, then stops with E_UNEXPECTED unless HrInit has succeeded on
 * this object, and otherwise lets the shell decide. Recorded writes the outcome and hands it back,
 * so refused calls reach the journal too.
 */
#include "taskbarlist.h"

#include <string>
#include <vector>

#include "journaltext.h"
#include "taskbarshell.h"

namespace com {
namespace {

HRESULT Recorded(const std::string& call, HRESULT result) {
    TaskbarShell::instance().record(call + " -> " + ResultText(result));
    return result;
}

// Lists the ids only, as in "[1, 2]"; a null array gives "[]" whatever the count says.
std::string ButtonsText(UINT count, const THUMBBUTTON* buttons) {
    std::string text = "[";
    for (UINT i = 0; buttons != nullptr && i < count; ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(buttons[i].iId);
    }
    return text + "]";
}

}  // namespace

TaskbarList::TaskbarList() { TaskbarShell::instance().listMade(); }

TaskbarList::~TaskbarList() { TaskbarShell::instance().listReleased(); }

HRESULT TaskbarList::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    // Only these two interfaces are answered; a request for any other id also nulls the caller's
    // pointer.
    if (riid != IID_IUnknown && riid != IID_ITaskbarList3) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<ITaskbarList3*>(this);
    // The pointer handed out carries its own reference, which the caller must release.
    AddRef();
    return S_OK;
}

ULONG TaskbarList::AddRef() { return ++m_references; }

ULONG TaskbarList::Release() {
    // The new count is kept in a local because the member is gone once the object deletes itself.
    const ULONG left = --m_references;
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT TaskbarList::HrInit() {
    const HRESULT result = TaskbarShell::instance().initResult();
    // Follows the latest call: a later HrInit that fails closes the object again.
    m_initialised = SUCCEEDED(result);
    return Recorded("HrInit()", result);
}

HRESULT TaskbarList::ThumbBarAddButtons(HWND window, UINT count, const THUMBBUTTON* buttons) {
    const std::string call =
        "ThumbBarAddButtons(" + HandleText(window) + ", " + ButtonsText(count, buttons) + ")";
    if (!m_initialised) {
        return Recorded(call, E_UNEXPECTED);
    }
    std::vector<sim::ThumbnailButton> shown;
    // A null array leaves the list empty, which addButtons refuses with E_INVALIDARG. Otherwise
    // all `count` records are read before the shell checks the limit.
    for (UINT i = 0; buttons != nullptr && i < count; ++i) {
        shown.push_back(ThumbnailButtonFrom(buttons[i]));
    }
    return Recorded(call, TaskbarShell::instance().addButtons(window, std::move(shown)));
}

HRESULT TaskbarList::ThumbBarUpdateButtons(HWND window, UINT count, const THUMBBUTTON* buttons) {
    const std::string call =
        "ThumbBarUpdateButtons(" + HandleText(window) + ", " + ButtonsText(count, buttons) + ")";
    if (!m_initialised) {
        return Recorded(call, E_UNEXPECTED);
    }
    // Checked here because the vector below is built from the pointer range.
    if (buttons == nullptr || count == 0) {
        return Recorded(call, E_INVALIDARG);
    }
    // The raw records are passed on, since their masks must be applied to the values the shell
    // already holds.
    return Recorded(call, TaskbarShell::instance().updateButtons(
                              window, std::vector<THUMBBUTTON>(buttons, buttons + count)));
}

HRESULT TaskbarList::SetOverlayIcon(HWND window, HICON icon, LPCWSTR description) {
    const std::string call = "SetOverlayIcon(" + HandleText(window) + ", " + HandleText(icon) + ", " +
                             QuotedText(description) + ")";
    if (!m_initialised) {
        return Recorded(call, E_UNEXPECTED);
    }
    // A null description becomes empty text, as a std::wstring cannot be built from a null
    // pointer.
    return Recorded(
        call, TaskbarShell::instance().setOverlay(window, icon, description == nullptr ? L"" : description));
}

}  // namespace com
