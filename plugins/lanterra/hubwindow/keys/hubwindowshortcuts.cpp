/*
 * Carries two kinds of key press to actions on the hub window. For shortcuts, Register stores the
 * listener's id under the action number in m_ids; a press comes back to OnShortcutKey, which finds
 * the action by that id and passes it to RunAction. System hot keys skip m_ids: OnHotKey switches
 * on the fixed id and sends a payload or starts a named command. Both paths lock the weak owner
 * first and stop if it is gone.
 */
#include "hubwindow/keys/hubwindowshortcuts.h"

#include <array>

#include "common/servicelookup.h"
#include "common/uithreaddispatch.h"
#include "oq/vexaaccessibilityutils.h"
#include "oq/vexaacctext.h"
#include "oq/vexaapi.h"
#include "oq/vexamessages.h"
#include "pluginutils/commandmanager.h"
#include "pluginutils/diagnosticstool.h"
#include "pluginutils/shortcutkeyslistener.h"
#include "pluginutils/windowutils.h"
#include "quelvoutils/stringutils.h"
#include "win32/activation.h"
#include "win32/window.h"

using pluginutils::CommandManager;
using pluginutils::DiagnosticsTool;
using pluginutils::ShortcutKeysListener;

namespace {

constexpr int kPriority = 2;
constexpr int kTitleCapacity = 260;
constexpr int kAnnounceTitleAction = 8;
constexpr int kRestoreAction = 7;
// The order in which a pressed shortcut is compared with the registered actions.
constexpr std::array<int, kShortcutActionCount> kMatchOrder = {8, 0, 1, 2, 3, 4, 5, 6, 7};

void RunAsync(const char* command, std::shared_ptr<QuelvoSelectionContextStruct> context = nullptr) {
    CommandManager::instance()->runCommandByNameAsync(command, std::move(context));
}

}  // namespace

HubWindowShortcuts::HubWindowShortcuts(std::weak_ptr<IHubWindowShortcutsOwner> window)
    : m_window(std::move(window)) {}

HubWindowShortcuts::~HubWindowShortcuts() {
    for (const auto& [action, id] : m_ids) {
        ShortcutKeysListener::UnRegisterShortcutKey(id);
    }
}

void HubWindowShortcuts::RegisterShortcuts() {
    if (const std::shared_ptr<IHubWindowShortcutsOwner> window = m_window.lock()) {
        Register(window->NativeWindow(), ShortcutTarget::HubWindow);
    }
}

void HubWindowShortcuts::RegisterTabShortcuts() {
    const std::shared_ptr<IHubWindowShortcutsOwner> window = m_window.lock();
    // Without a hub screen nothing changes: registrations made on an earlier screen stay until a
    // later call replaces them or the destructor runs.
    if (!window || !window->GetHubScreen()) {
        return;
    }
    Register(window->GetHubScreen()->GetWindow(), ShortcutTarget::HubScreen);
}

void HubWindowShortcuts::Register(HWND window, ShortcutTarget target) {
    for (const HubShortcutKey& shortcut : kHubShortcutKeys) {
        if (shortcut.target != target) {
            continue;
        }
        // A new id would overwrite the old one in m_ids, and the old registration could then no
        // longer be ended, here or in the destructor.
        if (const auto earlier = m_ids.find(shortcut.action); earlier != m_ids.end()) {
            ShortcutKeysListener::UnRegisterShortcutKey(earlier->second);
        }
        // weak_from_this is empty until a shared_ptr owns the object, so registration can't take
        // place in the constructor.
        m_ids[shortcut.action] = ShortcutKeysListener::RegisterShortcutKey(
            window, true, true, kPriority, shortcut.modifiers, shortcut.key, weak_from_this());
    }
}

bool HubWindowShortcuts::OnShortcutKey(HWND, int shortcutId) {
    const std::shared_ptr<IHubWindowShortcutsOwner> window = m_window.lock();
    // Id 0 is refused before the search, so an entry in m_ids that holds 0 never runs an action.
    if (!window || shortcutId == 0) {
        return false;
    }
    for (int action : kMatchOrder) {
        const auto registered = m_ids.find(action);
        if (registered != m_ids.end() && registered->second == shortcutId) {
            RunAction(*window, action);
            break;
        }
    }
    return false;
}

bool HubWindowShortcuts::OnShortcutKeyReleased(int) { return false; }

// Tests 8 first, then the tab range 2 to 6, then 7. Whatever is left opens the settings menu,
// which means 0 and 1; a new action number without its own branch would end up there too.
void HubWindowShortcuts::RunAction(IHubWindowShortcutsOwner& window, int action) {
    if (action == kAnnounceTitleAction) {
        AnnounceWindowTitle(window);
    } else if (const std::optional<int> position = TabPositionOfAction(action)) {
        if (window.GetHubScreen()) {
            window.GetHubScreen()->SelectTabAt(*position);
        }
    } else if (action == kRestoreAction) {
        if (!window.getIsForeground()) {
            window.RestoreFromTray();
        }
    } else {
        window.ShowSettingsMenuFromButton();
    }
}

// The window's accessible text becomes the title for the screen reader, and comes back
// after the current message.
void HubWindowShortcuts::AnnounceWindowTitle(IHubWindowShortcutsOwner& window) {
    const auto context = std::make_shared<QuelvoSelectionContextStruct>();
    // Runs synchronously, unlike RunAsync, because the next line reads the command's answer from
    // the context.
    CommandManager::instance()->runCommandByName("AnnounceWindowTitleCommand", context);
    const com::Bstr* asked = context->FindProperty(L"AnnounceNativeTitle");
    // The presence of a string is what counts; its text is not looked at.
    if (asked == nullptr || asked->Get() == nullptr) {
        return;
    }
    wchar_t title[kTitleCapacity] = {};
    // Up to 259 characters fit beside the terminator. The zeroed buffer reads as empty if the call
    // fails, which the check below catches.
    GetWindowTextW(pluginutils::WindowUtils::GetTopParent(GetFocus()), title, kTitleCapacity);
    const HVEXAWND vexaWindow = window.VexaWindow();
    if (title[0] == L'\0' || vexaWindow == nullptr) {
        return;
    }
    // Copied, because the text is put back by a task that runs after the accessible text has been
    // replaced and this function has returned.
    const std::wstring saved = vexaGetAccText(vexaWindow);
    vexaSendMessage(vexaWindow, VEXAM_SETACCTEXT, 0, reinterpret_cast<LPARAM>(title));
    OQ::CVexaAccessibilityUtils::NotifyScreenReaderToReadAccText(vexaWindow);
    DispatchToUiThread(m_window, [vexaWindow, saved](IHubWindowShortcutsOwner& alive) {
        // If the window was made again in the meantime, the old text does not belong to the new
        // handle.
        if (alive.VexaWindow() == vexaWindow) {
            vexaSendMessage(vexaWindow, VEXAM_SETACCTEXT, 0, reinterpret_cast<LPARAM>(saved.c_str()));
        }
    });
}

bool HubWindowShortcuts::OnHotKey(int hotKeyId) {
    const std::shared_ptr<IHubWindowShortcutsOwner> window = m_window.lock();
    if (!window) {
        return false;
    }
    switch (hotKeyId) {
        case DiagnosticsTool::ShortCutRegID:
        case DiagnosticsTool::ContactResolution_ShortCutRegID:
            if (IPluginRuntime* runtime = window->GetPluginRuntime()) {
                const com::Bstr name(hotKeyId == DiagnosticsTool::ShortCutRegID
                                         ? DiagnosticsTool::OpenServiceDiscoveryWindow
                                         : DiagnosticsTool::OpenContactResolutionWindow);
                runtime->SendPayload(nullptr, name.Get());
            }
            // The key counts as handled even when there is no runtime to send to.
            return true;
        case DiagnosticsTool::SeachHubWindow_ShortCutRegID:
            RunAsync("SeachHubWindow");
            return true;
        case DiagnosticsTool::MakeCallOnHubWindow_ShortCutRegID:
            if (!window->IsOneWindowMode()) {
                return false;
            }
            RunAsync("MakeCallForConrrentConv");
            return true;
        case DiagnosticsTool::SetFocusToInputBox:
            RunAsync("InputBoxFocusSetterCommand");
            return true;
        case DiagnosticsTool::SetFocusToPresenceArea:
            RunAsync("PresenceAreaFocusSetterCommand");
            return true;
        case DiagnosticsTool::SetFocusToPresenceMenu: {
            // Same command as for the presence area, told apart by this property; without a system
            // service the mode is sent as false.
            const std::shared_ptr<QarnUnified::SystemService> system =
                GetSystemService(window->ServiceFactory());
            const auto context = std::make_shared<QuelvoSelectionContextStruct>();
            context->SetProperty(L"isBriselMessagingMode",
                                 quelvoutils::toWideString(system && system->isTeamMessagingMode()).c_str());
            RunAsync("PresenceAreaFocusSetterCommand", context);
            return true;
        }
        default:
            return false;
    }
}
