// The simulated text processor: keeps what the client hands it and fills the templates
// as the processor does. The lock guards the state, which the client may set from any
// thread.

#include <cctype>
#include <map>
#include <mutex>

#include "simjournal/linejournal.h"
#include "templatefill.h"
#include "textprocessor/pelliskfactory.h"
#include "textprocessor/sim.h"

namespace QarnUnified {
namespace {

using sim::ReplacementKind;

// Puts the text in double quotes with a backslash before each inner quote or backslash, so a"b is
// journaled as "a\"b" and the end of the argument stays recognisable.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    }
    return quoted + "\"";
}

// One instance serves both sides: the client reaches it through the TextProcessor interface, the
// simulation controls through state(). The fields are public for those controls, which take
// m_mutex themselves before touching anything but the journal.
class SimTextProcessor final : public TextProcessor {
public:
    static const std::shared_ptr<SimTextProcessor>& instance() {
        static const std::shared_ptr<SimTextProcessor> processor = std::make_shared<SimTextProcessor>();
        return processor;
    }
    static SimTextProcessor& state() { return *instance(); }

    void setEmoticonDefinitionFiles(std::shared_ptr<std::vector<std::string>> paths) override {
        std::lock_guard lock(m_mutex);
        // Copies the list, so later changes to the client's vector do not show here. A null
        // pointer counts as an empty list and is journaled as 0 paths.
        m_emoticonFiles = paths ? *paths : std::vector<std::string>();
        m_calls.record("setEmoticonDefinitionFiles(" + std::to_string(m_emoticonFiles.size()) + " paths)");
    }
    void setEmoticonReplacementEnabled(bool enabled) override {
        std::lock_guard lock(m_mutex);
        m_emoticonsEnabled = enabled;
        m_calls.record(std::string("setEmoticonReplacementEnabled(") + (enabled ? "true" : "false") + ")");
    }
    void setHyperlinkReplacementFormat(const std::string& format) override {
        set("setHyperlinkReplacementFormat", ReplacementKind::Hyperlink, format);
    }
    void setEmailReplacementFormat(const std::string& format) override {
        set("setEmailReplacementFormat", ReplacementKind::Email, format);
    }
    void setPhoneNumberReplacementFormat(const std::string& format) override {
        set("setPhoneNumberReplacementFormat", ReplacementKind::PhoneNumber, format);
    }
    void setCallLinkReplacementFormat(const std::string& format) override {
        set("setCallLinkReplacementFormat", ReplacementKind::CallLink, format);
    }
    void setInstantMessageLinkReplacementFormat(const std::string& format) override {
        set("setInstantMessageLinkReplacementFormat", ReplacementKind::InstantMessageLink, format);
    }
    void setNetworkShareLinkReplacementFormat(const std::string& format) override {
        set("setNetworkShareLinkReplacementFormat", ReplacementKind::NetworkShareLink, format);
    }
    void setStaticEmoticonReplacementFormat(const std::string& format) override {
        set("setStaticEmoticonReplacementFormat", ReplacementKind::StaticEmoticon, format);
    }
    void setAnimatedEmoticonReplacementFormat(const std::string& format) override {
        set("setAnimatedEmoticonReplacementFormat", ReplacementKind::AnimatedEmoticon, format);
    }
    void setMentionReplacementFormat(const std::string& format) override {
        set("setMentionReplacementFormat", ReplacementKind::Mention, format);
    }
    void setSearchMatchHighlightFormat(const std::string& format) override {
        set("setSearchMatchHighlightFormat", ReplacementKind::SearchMatchHighlight, format);
    }

    // Not recursive: a function that holds it must not call another that takes it, such as
    // replacementTemplate.
    std::mutex m_mutex;
    bool m_offered = true;
    // Has a lock of its own, taken inside m_mutex when a setter records; reading the calls
    // therefore needs no m_mutex.
    simjournal::LineJournal m_calls;
    // A kind has an entry only once its template was set, which keeps "never set" apart from "set
    // to the empty text".
    std::map<ReplacementKind, std::string> m_templates;
    std::vector<std::string> m_emoticonFiles;
    bool m_emoticonsEnabled = false;

private:
    // Shared by the ten template setters. Storing and journaling under one lock keeps the order of
    // the calls in step with the state: the last journaled template of a kind is the one in force.
    void set(const char* operation, ReplacementKind kind, const std::string& format) {
        std::lock_guard lock(m_mutex);
        m_templates[kind] = format;
        m_calls.record(std::string(operation) + "(" + Quoted(format) + ")");
    }
};

bool IsLink(const std::string& word) {
    return word.starts_with("http://") || word.starts_with("https://") || word.starts_with("www.");
}

// Needs at least one character on each side of the first "@": in "a@b" it is at 1 and 2 < 3 holds,
// "a@" fails as 2 < 2 does not, and "@b" fails at position 0.
bool IsEmailAddress(const std::string& word) {
    const std::size_t at = word.find('@');
    return at != std::string::npos && at > 0 && at + 1 < word.size();
}

std::string RenderWord(const std::string& word) {
    if (IsLink(word)) {
        return sim::fillTemplate(ReplacementKind::Hyperlink, {word, word});
    }
    if (IsEmailAddress(word)) {
        return sim::fillTemplate(ReplacementKind::Email, {word});
    }
    return sim::EscapeHtml(word);
}

}  // namespace

TextProcessor::~TextProcessor() = default;

PelliskFactory* PelliskFactory::getInstance() {
    static PelliskFactory factory;
    return &factory;
}

// Withdrawing the offer affects later calls only: a processor handed out before stays valid and
// goes on recording into the same state.
std::shared_ptr<TextProcessor> PelliskFactory::getTextProcessor() {
    SimTextProcessor& processor = SimTextProcessor::state();
    std::lock_guard lock(processor.m_mutex);
    return processor.m_offered ? SimTextProcessor::instance() : nullptr;
}

namespace sim {

void setTextProcessorOffered(bool offered) {
    SimTextProcessor& processor = SimTextProcessor::state();
    std::lock_guard lock(processor.m_mutex);
    processor.m_offered = offered;
}

std::vector<std::string> textProcessorCalls() { return SimTextProcessor::state().m_calls.lines(); }

std::size_t droppedTextProcessorCalls() { return SimTextProcessor::state().m_calls.dropped(); }

// Returns a copy, so the caller can use the template after the lock is released.
std::optional<std::string> replacementTemplate(ReplacementKind kind) {
    SimTextProcessor& processor = SimTextProcessor::state();
    std::lock_guard lock(processor.m_mutex);
    const auto found = processor.m_templates.find(kind);
    return found == processor.m_templates.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::vector<std::string> emoticonDefinitionFiles() {
    SimTextProcessor& processor = SimTextProcessor::state();
    std::lock_guard lock(processor.m_mutex);
    return processor.m_emoticonFiles;
}

bool emoticonReplacementEnabled() {
    SimTextProcessor& processor = SimTextProcessor::state();
    std::lock_guard lock(processor.m_mutex);
    return processor.m_emoticonsEnabled;
}

// Takes no lock itself; replacementTemplate locks for the copy, and the filling runs outside the
// lock.
std::string fillTemplate(ReplacementKind kind, const std::vector<std::string>& parts) {
    const std::optional<std::string> format = replacementTemplate(kind);
    return format ? FillTemplate(*format, parts) : std::string();
}

std::string processMessage(const std::string& message) {
    std::string rendered;
    std::string word;
    for (const char c : message) {
        // The cast matters for UTF-8 text: isspace is undefined for negative values, which bytes
        // above 0x7F have where char is signed.
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            word += c;
            continue;
        }
        rendered += RenderWord(word) + c;
        word.clear();
    }
    // The last word has no whitespace after it to trigger its rendering.
    return rendered + RenderWord(word);
}

// Clears state and journal under one lock, so a setter on another thread falls wholly before or
// wholly after the reset. The instance itself stays, and pointers to it remain valid.
void resetTextProcessor() {
    SimTextProcessor& processor = SimTextProcessor::state();
    std::lock_guard lock(processor.m_mutex);
    processor.m_offered = true;
    processor.m_calls.clear();
    processor.m_templates.clear();
    processor.m_emoticonFiles.clear();
    processor.m_emoticonsEnabled = false;
}

}  // namespace sim
}  // namespace QarnUnified
