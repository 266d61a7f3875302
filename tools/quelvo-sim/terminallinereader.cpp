#include "terminallinereader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cwchar>

namespace {

constexpr int kHistorySize = 500;
constexpr std::size_t kIncomplete = static_cast<std::size_t>(-2);
constexpr std::size_t kInvalid = static_cast<std::size_t>(-1);

// The write end of the pipe that wakes the reader. The SIGINT handler writes one byte to
// it and does nothing else; the reader, waiting in poll() on the terminal and the pipe,
// then ends the input. A pipe, unlike a flag alone, cannot miss a signal that arrives just
// before the wait, nor one handled on another thread.
volatile std::sig_atomic_t g_wakeWrite = -1;

void OnInterrupt(int) {
    const int savedErrno = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(g_wakeWrite, &byte, 1);
    errno = savedErrno;
}

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

}  // namespace

TerminalLineReader::TerminalLineReader(std::string prompt, std::FILE* out, Background background,
                                       SecretTest carriesSecret)
    : m_prompt(std::move(prompt)),
      m_out(out),
      m_background(std::move(background)),
      m_carriesSecret(std::move(carriesSecret)),
      m_history(history_init(), &history_end),
      m_editLine(el_init("quelvo-sim", stdin, out, stderr), &el_end) {
    int wake[2];
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_wakeRead = wake[0];
        m_wakeWrite = wake[1];
    }
    g_wakeWrite = m_wakeWrite;
    struct sigaction onInterrupt {};
    onInterrupt.sa_handler = OnInterrupt;
    sigemptyset(&onInterrupt.sa_mask);
    sigaction(SIGINT, &onInterrupt, &m_previousInterrupt);

    HistEvent event;
    history(m_history.get(), &event, H_SETSIZE, kHistorySize);
    EditLine* editLine = m_editLine.get();
    el_set(editLine, EL_EDITOR, "emacs");
    el_set(editLine, EL_HIST, history, m_history.get());
    el_set(editLine, EL_CLIENTDATA, this);
    el_set(editLine, EL_PROMPT, &TerminalLineReader::promptOf);
    el_set(editLine, EL_GETCFN, &TerminalLineReader::readCharacter);
    keepInputUncooked();
}

// The editor's settings between lines, and the terminal's from now on, leave out the
// line discipline's editing and echo.
void TerminalLineReader::keepInputUncooked() {
    termios settings{};
    if (tcgetattr(STDIN_FILENO, &settings) != 0) {
        return;
    }
    m_terminalSettings = settings;
    el_set(m_editLine.get(), EL_SETTY, "-x", "-icanon", "-echo", "-iexten", nullptr);
    settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &settings);
}

TerminalLineReader::~TerminalLineReader() {
    m_editLine.reset();
    if (m_terminalSettings) {
        tcsetattr(STDIN_FILENO, TCSADRAIN, &*m_terminalSettings);
    }
    sigaction(SIGINT, &m_previousInterrupt, nullptr);
    g_wakeWrite = -1;
    for (const int fd : {m_wakeRead, m_wakeWrite}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

std::optional<std::string> TerminalLineReader::readLine() {
    int count = 0;
    const char* text = el_gets(m_editLine.get(), &count);
    if (text == nullptr || count <= 0 || m_ended) {
        std::fputc('\n', m_out);
        std::fflush(m_out);
        return std::nullopt;
    }
    std::string line(text, static_cast<std::size_t>(count));
    if (line.ends_with('\n')) {
        line.pop_back();
    }
    if (!IsBlank(line) && !m_carriesSecret(line)) {
        HistEvent event;
        history(m_history.get(), &event, H_ENTER, line.c_str());
    }
    return line;
}

char* TerminalLineReader::promptOf(EditLine* editLine) { return readerOf(editLine).m_prompt.data(); }

int TerminalLineReader::readCharacter(EditLine* editLine, wchar_t* character) {
    return readerOf(editLine).nextCharacter(*character);
}

TerminalLineReader& TerminalLineReader::readerOf(EditLine* editLine) {
    void* reader = nullptr;
    el_get(editLine, EL_CLIENTDATA, &reader);
    return *static_cast<TerminalLineReader*>(reader);
}

// One character in the locale's encoding: 1 when there is one, 0 at the end of the input,
// -1 on an error or Ctrl-C. Bytes that start no character are dropped, as libedit's own
// reader does.
int TerminalLineReader::nextCharacter(wchar_t& character) {
    char bytes[MB_LEN_MAX];
    std::size_t count = 0;
    for (;;) {
        if (const int read = nextByte(bytes[count]); read != 1) {
            character = L'\0';
            return read;
        }
        ++count;
        for (;;) {
            std::mbstate_t state{};
            const std::size_t length = std::mbrtowc(&character, bytes, count, &state);
            if (length == kIncomplete && count < sizeof bytes) {
                break;
            }
            if (length != kIncomplete && length != kInvalid) {
                return 1;
            }
            if (count == 1) {
                count = 0;
                break;
            }
            bytes[0] = bytes[count - 1];  // the last byte may start a character of its own
            count = 1;
        }
    }
}

int TerminalLineReader::nextByte(char& byte) {
    pollfd waits[] = {{STDIN_FILENO, POLLIN, 0}, {m_wakeRead, POLLIN, 0}, {m_background.fd, POLLIN, 0}};
    for (;;) {
        const int ready = poll(waits, m_background.fd >= 0 ? 3 : 2, -1);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            return -1;
        }
        if (waits[1].revents != 0) {
            errno = EINTR;
            return -1;
        }
        if (waits[2].revents != 0 && !runBackground()) {
            m_ended = true;
            return 0;
        }
        if (waits[0].revents != 0) {
            return static_cast<int>(read(STDIN_FILENO, &byte, 1));
        }
    }
}

bool TerminalLineReader::runBackground() {
    m_background.clear();
    if (!m_background.due()) {
        return true;
    }
    std::fputc('\n', m_out);
    std::fflush(m_out);
    const bool goOn = m_background.run();
    if (goOn) {
        el_set(m_editLine.get(), EL_REFRESH);
    }
    return goOn;
}
