// Feeds arbitrary bytes to one connection of the UI-automation listener, as what a peer
// sends, in chunks of a size the input chooses: with the token line first (a driver) or
// without it (anyone else on the machine). Beyond crashes and sanitizer reports it checks
// the admission: a peer that has not sent the token first gets no command handed over
// and names no menu choice, and no session outlives its connection.

#include <fstream>
#include <optional>
#include <string>

#include "automationtoken.h"
#include "fuzzinput.h"
#include "listenerstate.h"
#include "peersession.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

constexpr wchar_t kClassName[] = L"LanterraFuzzAutomationTarget";

LRESULT TargetProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

struct Listener {
    Listener() {
        WNDCLASSEXW windowClass{};
        windowClass.lpfnWndProc = TargetProcedure;
        windowClass.lpszClassName = kClassName;
        RegisterClassExW(&windowClass);
        state.setTarget(
            CreateWindowExW(0, kClassName, L"target", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
        std::string error;
        token.emplace(*quelvoutils::AutomationToken::create("", 1, error));
        tokenLine = automationTokenText() + "\n";
    }
    // The token as a driver reads it from the token file.
    std::string automationTokenText() const {
        std::ifstream file(token->path());
        std::string text;
        std::getline(file, text);
        return text;
    }
    quelvoutils::ListenerState state;
    std::optional<quelvoutils::AutomationToken> token;
    std::string tokenLine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Listener* const listener = new Listener();
    if (size == 0) {
        return 0;
    }
    const bool driver = (data[0] & 1) != 0;
    const std::size_t chunk = 1 + (data[0] >> 1) * 67u;
    std::string sent = driver ? listener->tokenLine : std::string();
    sent.append(fuzzinput::Text(data + 1, size - 1));

    const auto before = listener->state.counts();
    {
        quelvoutils::PeerSession session(listener->state, *listener->token,
                                         quelvoutils::PeerSession::Clock::time_point::max());
        bool open = true;
        for (std::size_t at = 0; open && at < sent.size(); at += chunk) {
            open = session.take(std::string_view(sent).substr(at, chunk));
        }
        if (open) {
            session.ended();
        }
        fuzzinput::Check(driver || !session.admitted(), "only the token admits a peer");
    }
    const auto after = listener->state.counts();
    fuzzinput::Check(after.sessionsEnded == before.sessionsEnded + 1, "the session's end is counted once");
    if (!driver) {
        fuzzinput::Check(after.commandsHandedOver == before.commandsHandedOver,
                         "a stranger hands nothing over");
        fuzzinput::Check(listener->state.takeMenuId() == 0, "a stranger names no menu choice");
        fuzzinput::Check(after.peersRefused == before.peersRefused + 1, "a stranger is refused");
    }
    win32::sim::pump();
    listener->state.forgetPending();
    listener->state.takeMenuId();
    return 0;
}
