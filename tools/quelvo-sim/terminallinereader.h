#pragma once
// Command lines typed at the terminal, with line editing and a history (libedit). Ctrl-D on
// an empty line and Ctrl-C both end the input; each time the input ends, a line end is
// written so that what follows starts on a line of its own. While the reader lives the
// terminal never cooks what is typed, between lines either: keys typed while a command
// runs or while the prompt is drawn wait, unechoed, for the line editor, and Ctrl-D stays
// Ctrl-D. The terminal's own settings come back when the reader goes. A line that carries
// a password never goes into the history, so that the up arrow cannot show it again.

#include <histedit.h>
#include <signal.h>
#include <termios.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "linereader.h"

class TerminalLineReader final : public LineReader {
public:
    // Work that arrives while the reader waits for a key: when `fd` becomes readable,
    // `clear` makes it unreadable again and, when `due` says there is work, the reader
    // leaves the prompt's line, has `run` do the work (it prints what it did) and draws
    // the prompt and the line being edited again. `run` answers false when the input
    // is to end.
    struct Background {
        int fd = -1;
        std::function<void()> clear;
        std::function<bool()> due;
        std::function<bool()> run;
    };

    // Whether a line carries a password.
    using SecretTest = std::function<bool(const std::string& line)>;

    // Reads standard input, showing `prompt` and the line being edited on `out`; the lines
    // that `carriesSecret` names are left out of the history. While the reader lives,
    // SIGINT only wakes it to end the input; the handler it replaces comes back afterwards.
    TerminalLineReader(std::string prompt, std::FILE* out, Background background, SecretTest carriesSecret);
    ~TerminalLineReader() override;
    TerminalLineReader(const TerminalLineReader&) = delete;
    TerminalLineReader& operator=(const TerminalLineReader&) = delete;

    std::optional<std::string> readLine() override;

private:
    static char* promptOf(EditLine* editLine);
    static int readCharacter(EditLine* editLine, wchar_t* character);
    static TerminalLineReader& readerOf(EditLine* editLine);

    void keepInputUncooked();
    int nextCharacter(wchar_t& character);
    int nextByte(char& byte);
    // Runs the background work; false when the input is to end.
    bool runBackground();

    std::string m_prompt;
    std::FILE* m_out;
    Background m_background;
    SecretTest m_carriesSecret;
    bool m_ended = false;  // the background work ended the input
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    struct sigaction m_previousInterrupt {};
    std::optional<termios> m_terminalSettings;  // as they were before the reader
    std::unique_ptr<History, decltype(&history_end)> m_history;
    std::unique_ptr<EditLine, decltype(&el_end)> m_editLine;
};
