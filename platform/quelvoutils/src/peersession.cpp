#include "peersession.h"

#include "automationcommandline.h"
#include "automationlog.h"
#include "automationtoken.h"
#include "listenerstate.h"
#include "quelvoutils/secureerasestring.h"

namespace quelvoutils {
namespace {

constexpr const char* kMethod = "quelvoutils::AutomationListener";
constexpr const char* kNotTheToken = "its first line is not the token";

}  // namespace

// Until the token came, no line may be longer than the token with a carriage return.
PeerSession::PeerSession(ListenerState& state, const AutomationToken& token, Clock::time_point deadline)
    : m_state(state), m_token(token), m_deadline(deadline), m_reader(token.length() + 1) {}

PeerSession::~PeerSession() {
    secureEraseString(m_line);
    m_state.countSessionEnded();
}

bool PeerSession::take(std::string_view bytes) {
    m_reader.append(bytes);
    return drain();
}

void PeerSession::ended() {
    m_reader.end();
    drain();
}

void PeerSession::refuse(const std::string& reason) {
    if (m_admitted || m_refused) {
        return;
    }
    m_refused = true;
    m_state.countRefused();
    AutomationLog::instance().post(AutomationLog::Warning, kMethod, "Automation peer refused: " + reason);
}

bool PeerSession::drain() {
    for (;;) {
        switch (m_reader.next(m_line)) {
            case LineReader::Result::NeedMore:
                return true;
            case LineReader::Result::Line:
                if (m_admitted) {
                    HandleCommandLine(m_state, m_line);
                } else if (!admit()) {
                    return false;
                }
                break;
            case LineReader::Result::TooLong:
                secureEraseString(m_line);
                if (m_admitted) {
                    AutomationLog::instance().post(AutomationLog::Warning, kMethod,
                                                   "Automation peer dropped: a line longer than 65536 bytes");
                }
                refuse(kNotTheToken);
                return false;
            case LineReader::Result::End:
                refuse(kNotTheToken);
                return false;
        }
    }
}

// The token line is wiped whatever it held, as every line is once handled, so a line
// that grows never leaves a copy behind; an admitted peer's lines may be as long as any
// command.
bool PeerSession::admit() {
    const bool matches = m_token.matches(m_line);
    secureEraseString(m_line);
    if (!matches) {
        refuse(kNotTheToken);
        return false;
    }
    m_admitted = true;
    m_reader.widen(MaxLineLength);
    AutomationLog::instance().post(AutomationLog::Info, kMethod, "Automation peer admitted");
    return true;
}

}  // namespace quelvoutils
