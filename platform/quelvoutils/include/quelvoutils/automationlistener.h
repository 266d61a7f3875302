#pragma once
// The UI-automation listener ("test instance"): a test driver on this machine connects
// to 127.0.0.1 on the listener's port and sends UI-automation commands, one a line,
// which the listener hands to its target window. Only a driver that can read the
// listener's token file may drive the client: the first line of a connection must be
// the token, a random text made anew at each start and written to a file that only the
// current user can read (see the README for its path and format). A connection whose
// first line is anything else is closed with nothing done.
//
// Each later line is one command. The listener keeps its text and posts the target
// window WM_COMMAND with CommandId in the low word of wParam and the command's number
// (never 0) in lParam; the window takes the text with TakeCommand(number) on the UI
// thread. No address of the text is ever posted. A command "[MENU]-[id]-..." is not
// posted: it names the menu item that the next pop-up menu chooses (GetGlobalMenuId).
// Commands that hold "[SIGNIN]" carry sign-in data and are never logged.
//
// The listener runs on a thread of its own, started by StartAutomationListener and
// stopped and joined by StopAutomationListener or by the destructor. Start, stop and
// SetTargetWindow are called on the UI thread; the other operations on any thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "win32/types.h"

namespace quelvoutils {

class AutomationSimAccess;
class ListenerState;
class ListenerThread;

class AutomationListener {
public:
    // The ports a listener takes: the automation host and client use the port after it.
    static constexpr std::uint32_t FirstPort = 1;
    static constexpr std::uint32_t LastPort = 65534;
    // ID_AUTOMATION_COMMAND, the command id of the WM_COMMAND that carries a command.
    static constexpr WORD CommandId = 35768;

    AutomationListener();
    ~AutomationListener();
    AutomationListener(const AutomationListener&) = delete;
    AutomationListener& operator=(const AutomationListener&) = delete;

    // Listens on 127.0.0.1:port, writes a new token file and starts the thread. False,
    // with nothing started, for a port outside FirstPort-LastPort, a listener already
    // running, a port that cannot be bound, or a token file that cannot be made.
    bool StartAutomationListener(std::uint32_t port);
    // Stops the thread and joins it, closes the connection and the port, removes the
    // token file and forgets the commands not taken. Nothing when not running.
    void StopAutomationListener();

    // The window that receives the commands (null: none; commands that arrive then are
    // dropped with a log line). Changing it forgets the commands not taken.
    void SetTargetWindow(HWND window);
    // The text of the command whose number a WM_COMMAND carried, once: a second call, or
    // a number that no command has, gives nothing.
    std::optional<std::string> TakeCommand(LPARAM number);

    // A report for the driver (a warning or error of the command interpreter, a display
    // trace line); the listener keeps the last 1000. A wide text is kept as UTF-8.
    void Enqueue(const std::string& text);
    void Enqueue(const std::wstring& text);
    // Marks the command being handled as processed (true) or not; handing over a new
    // command clears the mark.
    void SetMsgProcessed(bool processed);
    // The menu item id that the last "[MENU]" command named, once (0 when none).
    UINT GetGlobalMenuId();

private:
    friend class AutomationSimAccess;

    std::unique_ptr<ListenerState> m_state;
    std::unique_ptr<ListenerThread> m_thread;
};

}  // namespace quelvoutils
