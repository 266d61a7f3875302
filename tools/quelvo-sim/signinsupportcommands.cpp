/*
 * Lets a script act on what surrounds sign-in: it lists and answers the host's message boxes,
 * switches the simulated network and maps web addresses to replies from a loopback server. The
 * boxes are read afresh from the host at each command, while the server, the count of served
 * addresses and the body folder stay in the object between commands. Arguments are checked before
 * anything is changed, so a refused command leaves the boxes, the network and the routes as they
 * were.
 */
#include "signinsupportcommands.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>

#include "host/simmessageboxbuttons.h"
#include "netutils/loopbackserver.h"
#include "netutils/sim.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/networksim.h"

namespace {

// Escapes quotes, backslashes and line breaks so that a box stays on one line and its fields can
// be told apart: say "hi" becomes "say \"hi\"". A null text is shown as an empty pair of quotes.
std::string Quoted(const com::Bstr& text) {
    std::string quoted = "\"";
    for (const char c :
         PlekCoreUtils::toString(text.Get() == nullptr ? std::wstring() : std::wstring(text.Get()))) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return quoted + "\"";
}

// Accepts the text only as a whole: "8x" stops before the end and " 8" or "+8" does not start as a
// number for from_chars. A value beyond int's range is refused as well.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool IsHttpAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// The file's bytes, or nothing when it cannot be read or is too large.
std::optional<std::string> ReadBody(const std::string& path) {
    // Opened at its end, so that the position read below is the file's size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return std::nullopt;
    }
    const std::streamoff size = file.tellg();
    // tellg gives -1 on failure, which must be caught before the cast to an unsigned type. The
    // limit is tested before the buffer is allocated; a file of exactly MaxBodyFileBytes still
    // passes.
    if (size < 0 || static_cast<std::size_t>(size) > SignInSupportCommands::MaxBodyFileBytes) {
        return std::nullopt;
    }
    file.seekg(0);
    std::string body(static_cast<std::size_t>(size), '\0');
    file.read(body.data(), size);
    // A read that ends early sets the stream's fail state, so a partial body is not returned. An
    // empty file yields an empty body, which differs from nothing.
    return file ? std::optional<std::string>(std::move(body)) : std::nullopt;
}

}  // namespace

std::vector<std::string> MessageBoxLines(const std::vector<host::sim::MessageBox>& boxes) {
    std::vector<std::string> lines;
    for (const host::sim::MessageBox& box : boxes) {
        std::string line = "box " + std::to_string(box.boxId) + " " + Quoted(box.descriptor.title) + " " +
                           Quoted(box.descriptor.heading) + " " + Quoted(box.descriptor.message);
        for (const host::sim::MessageBoxButton& button : host::sim::MessageBoxButtons(box.descriptor)) {
            line += " [" + std::to_string(button.code) + "] " + PlekCoreUtils::toString(button.text);
        }
        lines.push_back(line);
    }
    return lines;
}

SignInSupportCommands::SignInSupportCommands(host::sim::SimHost& host) : m_host(host) {}

// Defined here, where LoopbackServer is a complete type; the header only declares it, and the
// unique_ptr's deleter needs the full class.
SignInSupportCommands::~SignInSupportCommands() = default;

std::string SignInSupportCommands::boxes(std::ostream& out) const {
    const std::vector<std::string> lines = MessageBoxLines(m_host.openMessageBoxes());
    if (lines.empty()) {
        out << "no open message boxes\n";
    }
    for (const std::string& line : lines) {
        out << line << "\n";
    }
    return {};
}

std::string SignInSupportCommands::answer(const std::string& code, std::ostream& out) {
    const std::optional<int> answer = ParseInt(code);
    if (!answer) {
        return "usage: answer CODE (a number)";
    }
    // A copy held by this function, so top and its button texts stay valid after the host has
    // closed the answered box.
    const std::vector<host::sim::MessageBox> open = m_host.openMessageBoxes();
    if (open.empty()) {
        return "there is no open message box";
    }
    // The newest box comes last in the list, and that is the one on top.
    const host::sim::MessageBox& top = open.back();
    std::string offered;
    for (const host::sim::MessageBoxButton& button : host::sim::MessageBoxButtons(top.descriptor)) {
        if (button.code == *answer) {
            m_host.answerOpenMessageBox(*answer);
            out << "answered box " << top.boxId << " with " << *answer << " ("
                << PlekCoreUtils::toString(button.text) << ")\n";
            return {};
        }
        // Collects the codes passed over. When no button matches, the loop has seen them all and
        // the error can list them, for example "8, 2".
        offered += (offered.empty() ? "" : ", ") + std::to_string(button.code);
    }
    return "box " + std::to_string(top.boxId) + " has no button " + code + " (it offers " + offered + ")";
}

std::string SignInSupportCommands::network(const std::string& setting, std::ostream& out) {
    if (setting != "up" && setting != "down") {
        return "usage: network up|down";
    }
    quelvoutils::sim::setNetworkConnectionAvailable(setting == "up");
    out << "network " << setting << "\n";
    return {};
}

// Needs at least three arguments, since they are indexed without a test; the command table admits
// three or four.
std::string SignInSupportCommands::serve(const std::vector<std::string>& arguments, std::ostream& out) {
    const std::string& url = arguments[0];
    const std::optional<int> status = ParseInt(arguments[1]);
    if (!IsHttpAddress(url)) {
        return "serve: the address must begin with http:// or https://";
    }
    if (url.find_first_of("?#") != std::string::npos) {
        return "serve: the address takes no query (it answers the address with any query)";
    }
    if (!status || *status < 100 || *status > 599) {
        return "serve: the status must be a number from 100 to 599";
    }
    // With the body folder "scripts" and the argument "a.json" the path is scripts/a.json. Without
    // a folder the argument is used as it stands.
    const bool relative = !arguments[2].starts_with("/") && !m_bodyFolder.empty();
    const std::string bodyPath = relative ? m_bodyFolder + "/" + arguments[2] : arguments[2];
    // "-" gives a body that is present but empty, so it is not mistaken for a file that could not
    // be read.
    std::optional<std::string> body =
        arguments[2] == "-" ? std::optional<std::string>(std::string()) : ReadBody(bodyPath);
    if (!body) {
        return "serve: cannot read " + arguments[2] + " (or it is larger than " +
               std::to_string(MaxBodyFileBytes) + " bytes)";
    }
    const std::string location = arguments.size() > 3 ? arguments[3] : std::string();
    // Made at the first use and kept in the member, because requests for the address arrive during
    // later commands.
    if (!m_server) {
        m_server = std::make_unique<qarn::netutils::sim::LoopbackServer>();
    }
    if (!m_server->listening()) {
        return "serve: the loopback server could not start";
    }
    // Each call gets a path of its own, /served/1, then /served/2, so replies for different
    // addresses do not share one.
    const std::string path = "/served/" + std::to_string(++m_served);
    // The size is read before the body is moved into the reply, after which body no longer holds
    // it.
    const std::size_t bytes = body->size();
    qarn::netutils::sim::ScriptedReply reply = qarn::netutils::sim::Reply(*status, std::move(*body));
    m_server->answer(path, location.empty() ? reply : reply.withHeader("Location", location));
    qarn::netutils::sim::routeUrl(url, m_server->url(path));
    out << "serving " << url << ": " << *status << ", " << bytes << " bytes, from " << m_server->url(path);
    if (!location.empty()) {
        // The redirect's query and fragment are left out of the transcript: a target ending in
        // /done?code=1 is shown up to /done. The header sent above carries the full text.
        out << ", to " << location.substr(0, location.find_first_of("?#"));
    }
    out << "\n";
    return {};
}
