/*
 * Declares the object through which a client reaches the simulated task bar. Its own state is just
 * a reference count and the mark that HrInit sets; window buttons and the journal live in
 * TaskbarShell, so all list objects see the same ones. A client calls HrInit first, then the
 * toolbar and overlay calls, and ends with Release.
 */
#pragma once

#include <atomic>

#include "com/taskbarlist.h"

namespace com {

// One task-bar list object of the simulated shell: a counted COM object that forwards
// to the shell's buttons once HrInit has succeeded. Made by CoCreateInstance.
class TaskbarList final : public ITaskbarList3 {
public:
    TaskbarList();
    // A copy would duplicate the reference count and miss the live count that the constructor
    // raises.
    TaskbarList(const TaskbarList&) = delete;
    TaskbarList& operator=(const TaskbarList&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE HrInit() override;
    // The Reserved calls answer E_NOTIMPL with or without HrInit, and leave no journal line.
    HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved7() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved9() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved10() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved11() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved12() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved13() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved14() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND window, UINT count,
                                                 const THUMBBUTTON* buttons) override;
    HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND window, UINT count,
                                                    const THUMBBUTTON* buttons) override;
    HRESULT STDMETHODCALLTYPE Reserved17() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND window, HICON icon, LPCWSTR description) override;
    HRESULT STDMETHODCALLTYPE Reserved19() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved20() override { return E_NOTIMPL; }

private:
    // Private, so that outside code cannot delete the object or put it on the stack; Release
    // destroys it.
    ~TaskbarList();

    // Starts at 1 for the creator, who therefore needs no AddRef but owes one Release.
    std::atomic<ULONG> m_references{1};
    // Not atomic, unlike the count: HrInit must have finished before another thread uses the
    // object.
    bool m_initialised = false;
};

}  // namespace com
