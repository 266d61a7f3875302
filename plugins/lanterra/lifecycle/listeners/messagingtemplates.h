#pragma once
// The replacement templates that the text processor fills with the parts of a match
// ("$1" to "$5"): links of six kinds (an element of the message view's link class whose
// click calls the view's link script with the target and the kind), mentions, the
// search-match highlight and the two emoticon pictures. The processor escapes every part
// it puts in, so the templates hold no escaping of their own.

#include <string>

// One link template: tooltip and script argument are the target; the content is shown.
std::string LinkTemplate(const std::string& target, const std::string& kind, const std::string& content);

struct MessagingTemplates {
    std::string hyperlink;
    std::string email;
    std::string callLink;
    std::string instantMessageLink;
    std::string networkShareLink;
    std::string mentionAsContactCard;
    std::string mention;
    std::string searchMatchHighlight;
    std::string staticEmoticon;
    std::string animatedEmoticon;
};

MessagingTemplates MakeMessagingTemplates();
