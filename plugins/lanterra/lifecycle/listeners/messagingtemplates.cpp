/*
 * Builds markup strings that keep "$n" places for the parts of a match by joining fixed HTML
 * around a few arguments. One helper gives each repeated form (link, mention, emoticon picture),
 * and MakeMessagingTemplates calls them with the class or kind that sets the variants apart.
 */
#include "lifecycle/listeners/messagingtemplates.h"

namespace {

std::string MentionTemplate(const std::string& displayType) {
    return "<mention uri=\"$1\" type=\"$2\" displayType=\"" + displayType + "\">$3</mention>";
}

// "$5" fills both the width and the height, so the picture is always drawn square.
std::string EmoticonTemplate(const std::string& pictureClass) {
    return "<img class=\"" + pictureClass +
           "\" tabindex=\"0\" title=\"$1\" src=\"$2\" name=\"$3\" alt=\"$4\" draggable=\"false\" "
           "width=\"$5px\" "
           "height=\"$5px\" />";
}

}  // namespace

// The phone-number link of the plug-in object has the same form.
std::string LinkTemplate(const std::string& target, const std::string& kind, const std::string& content) {
    // The target goes in twice, as the tooltip and as the script's quoted argument, so the e-mail
    // template holds "$1" three times: twice after "mailto:" and once as the shown content.
    return "<a class=\"quelvolink\" tooltip=\"" + target +
           "\" onclick=\"quelvoEventHandle.clickQuelvoLink(event,  '" + target + "', '" + kind + "')\">" +
           content + "</a>";
}

MessagingTemplates MakeMessagingTemplates() {
    return MessagingTemplates{
        .hyperlink = LinkTemplate("$1", "url", "$2"),
        .email = LinkTemplate("mailto:$1", "email", "$1"),
        .callLink = LinkTemplate("$1", "callProt", "$2"),
        .instantMessageLink = LinkTemplate("$1", "imProt", "$2"),
        .networkShareLink = LinkTemplate("file:$1", "uncLinkProt", "$2"),
        .mentionAsContactCard = MentionTemplate("contactCard"),
        .mention = MentionTemplate("mention"),
        .searchMatchHighlight = "<span unselectable='on' class='filterMatchHighlight'>$1</span>",
        .staticEmoticon = EmoticonTemplate("emoticonStatic"),
        .animatedEmoticon = EmoticonTemplate("emoticonAnimated"),
    };
}
