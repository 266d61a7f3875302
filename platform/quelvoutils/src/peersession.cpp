#include "peersession.h"

#include <utility>

#include "automationcommandline.h"
#include "automationlog.h"
#include "automationtoken.h"
#include "linereader.h"
#include "listenerstate.h"
#include "quelvoutils/secureerasestring.h"

namespace quelvoutils {
namespace {

constexpr const char* kMethod = "quelvoutils::AutomationListener";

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

void PeerSession::handle(std::string& line) { HandleCommandLine(m_state, line); }

}  // namespace quelvoutils
