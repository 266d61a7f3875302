#pragma once
// The framework's text processor: it finds links, e-mail addresses, phone numbers,
// mentions, search matches and emoticons in a message and replaces each with a piece of
// HTML built from the template the client gives for its kind. "$1" to "$5" in a
// template stand for parts of the match. Every part the processor puts into a template
// is HTML-escaped, and a part inside an event-handler attribute (onclick="...") is first
// escaped for a script string in single quotes, so that a crafted message cannot add
// markup or script. Operations are listed in the processor's order; positions the
// client never uses are left out. Templates and paths are narrow (UTF-8) texts.

#include <memory>
#include <string>
#include <vector>

namespace QarnUnified {

class TextProcessor {
public:
    virtual ~TextProcessor();
    // 3: the emoticon definition files, in the order they are read.
    virtual void setEmoticonDefinitionFiles(std::shared_ptr<std::vector<std::string>> paths) = 0;
    // 6: whether emoticons are replaced at all.
    virtual void setEmoticonReplacementEnabled(bool enabled) = 0;
    // 7 to 16: the replacement templates. An empty phone-number template switches the
    // replacement of phone numbers off.
    virtual void setHyperlinkReplacementFormat(const std::string& format) = 0;           // 7
    virtual void setEmailReplacementFormat(const std::string& format) = 0;               // 8
    virtual void setPhoneNumberReplacementFormat(const std::string& format) = 0;         // 9
    virtual void setCallLinkReplacementFormat(const std::string& format) = 0;            // 10
    virtual void setInstantMessageLinkReplacementFormat(const std::string& format) = 0;  // 11
    virtual void setNetworkShareLinkReplacementFormat(const std::string& format) = 0;    // 12
    virtual void setStaticEmoticonReplacementFormat(const std::string& format) = 0;      // 13
    virtual void setAnimatedEmoticonReplacementFormat(const std::string& format) = 0;    // 14
    virtual void setMentionReplacementFormat(const std::string& format) = 0;             // 15
    virtual void setSearchMatchHighlightFormat(const std::string& format) = 0;           // 16
};

}  // namespace QarnUnified
