#include "peersession.h"

#include <utility>

#include "automationlog.h"
#include "automationtoken.h"
#include "linereader.h"
#include "listenerstate.h"
#include "quelvoutils/secureerasestring.h"

namespace quelvoutils {
namespace {

constexpr const char* kMethod = "quelvoutils::AutomationListener";
constexpr std::string_view kMenuPrefix = "[MENU]-[";
constexpr std::string_view kSignInMark = "[SIGNIN]";

// The id of "[MENU]-[id]...", or nothing when the id is no decimal number of 32 bits.
std::optional<UINT> MenuId(std::string_view command) {
    const std::string_view rest = command.substr(kMenuPrefix.size());
    const std::size_t end = rest.find(']');
    if (end == 0 || end == std::string_view::npos || end > 10) {
        return std::nullopt;
    }
    std::uint64_t id = 0;
    for (const char c : rest.substr(0, end)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        id = id * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return id <= 0xFFFFFFFFu ? std::optional<UINT>(static_cast<UINT>(id)) : std::nullopt;
}

}  // namespace

PeerSession::PeerSession(UniqueFd peer, int stopEvent, ListenerState& state, const AutomationToken& token,
                         std::chrono::milliseconds tokenTimeout)
    : m_peer(std::move(peer)),
      m_stopEvent(stopEvent),
      m_state(state),
      m_token(token),
      m_tokenTimeout(tokenTimeout) {}

bool PeerSession::run() {
    LineReader reader(m_peer.get(), m_stopEvent, MaxLineLength);
    std::string line;
    line.reserve(MaxLineLength + 1);
    LineReader::Result result = admit(reader, line) ? LineReader::Result::Line : LineReader::Result::End;
    while (result == LineReader::Result::Line) {
        result = reader.next(line, std::nullopt);
        if (result == LineReader::Result::Line) {
            handle(line);
        }
    }
    secureEraseString(line);
    if (result == LineReader::Result::TooLong) {
        AutomationLog::instance().post(AutomationLog::Warning, kMethod,
                                       "Automation peer dropped: a line longer than 65536 bytes");
    }
    m_state.countSessionEnded();
    return result != LineReader::Result::Stopped;
}

bool PeerSession::admit(LineReader& reader, std::string& line) {
    const LineReader::Result result = reader.next(line, std::chrono::steady_clock::now() + m_tokenTimeout);
    const bool admitted = result == LineReader::Result::Line && m_token.matches(line);
    secureEraseString(line);
    if (admitted) {
        AutomationLog::instance().post(AutomationLog::Info, kMethod, "Automation peer admitted");
        return true;
    }
    if (result != LineReader::Result::Stopped) {
        m_state.countRefused();
        AutomationLog::instance().post(AutomationLog::Warning, kMethod,
                                       result == LineReader::Result::TimedOut
                                           ? "Automation peer refused: no token in time"
                                           : "Automation peer refused: its first line is not the token");
    }
    return false;
}

void PeerSession::handle(std::string& line) {
    if (line.empty()) {
        return;
    }
    if (line.starts_with(kMenuPrefix)) {
        const std::optional<UINT> id = MenuId(line);
        if (id) {
            m_state.setMenuId(*id);
        }
        AutomationLog::instance().post(id ? AutomationLog::Detail : AutomationLog::Warning, kMethod,
                                       id ? "Automation menu id: " + std::to_string(*id)
                                          : "Automation menu command without a menu id: " + line);
        return;
    }
    const bool signIn = line.find(kSignInMark) != std::string::npos;
    std::string echo = signIn ? "a command with sign-in data (not shown)" : line;
    if (m_state.handOver(line)) {
        AutomationLog::instance().post(AutomationLog::Detail, kMethod,
                                       "Automation command handed over: " + echo);
    } else {
        AutomationLog::instance().post(AutomationLog::Warning, kMethod,
                                       "Automation command dropped, no target window: " + echo);
    }
    secureEraseString(line);
}

}  // namespace quelvoutils
