#pragma once
// Simulation controls of the text-processing library: whether the factory hands out a
// processor, what the client handed it, and the processor at work on a message. Used by
// tests and the simulated client, never by the plug-in.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QarnUnified::sim {

// The kinds of replacement, one template each.
enum class ReplacementKind {
    Hyperlink,
    Email,
    PhoneNumber,
    CallLink,
    InstantMessageLink,
    NetworkShareLink,
    StaticEmoticon,
    AnimatedEmoticon,
    Mention,
    SearchMatchHighlight,
};

// Whether getTextProcessor hands out the processor (at the start: yes).
void setTextProcessorOffered(bool offered);

// The client's calls, in order, each as "operation(argument)" with texts quoted, e.g.
// "setEmoticonReplacementEnabled(true)", "setHyperlinkReplacementFormat(\"<a ...>\")",
// "setEmoticonDefinitionFiles(3 paths)".
std::vector<std::string> textProcessorCalls();
// How many calls went to keep the last 10,000, since the last reset.
std::size_t droppedTextProcessorCalls();
// The template set last for the kind; nothing before any.
std::optional<std::string> replacementTemplate(ReplacementKind kind);
// The emoticon definition files set last.
std::vector<std::string> emoticonDefinitionFiles();
bool emoticonReplacementEnabled();

// The template of the kind filled with the match's parts ($1 is parts[0]; a missing part
// is empty), each escaped as the text processor escapes it: for HTML, and inside an
// event-handler attribute for a single-quoted script string first. The empty text
// without a template.
std::string fillTemplate(ReplacementKind kind, const std::vector<std::string>& parts);

// A message as the processor renders it: words that begin with "http://", "https://" or
// "www." become the hyperlink template with the word as $1 and $2, words with an "@"
// inside the e-mail template with the word as $1; every other text is HTML-escaped.
std::string processMessage(const std::string& message);

// Forgets what the client handed over and offers the processor again.
void resetTextProcessor();

}  // namespace QarnUnified::sim
