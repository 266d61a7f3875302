/*
 * Has the framework ask about a server certificate from a worker thread, then lets later commands
 * read the resulting prompt and press its buttons as the user would. Each question is kept in
 * m_asked with its response object, and both the status listing and the running report of answers
 * are drawn from there. The Trust store belongs to the simulated crypt32, which the constructor
 * points at a temporary folder and the destructor resets, so the object has to live as long as the
 * store is used. The last function binds `cert` and `trust` to these methods.
 */
#include "certificatecommands.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <system_error>

#include "crypt32/certificates.h"
#include "crypt32/sim.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "oq/vexaapp.h"
#include "plekcoreutils/stringutils.h"
#include "qarn/simsystemservice.h"
#include "simulatedclient.h"
#include "win32/messages.h"
#include "win32/sim.h"

namespace {

// Ids of the prompt's dialog template and of the controls in it. The template id finds the open
// prompt, and the others are looked up inside that prompt, so they must match the dialog that the
// plug-in builds.
constexpr UINT kPromptTemplate = 20636;
constexpr UINT kBody = 20670;
constexpr UINT kTitle = 20684;
constexpr UINT kAccept = 20652;
constexpr UINT kDecline = 20654;
constexpr UINT kShowCertificate = 20653;
constexpr DWORD kEncoding = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;

// The file's text; an error when it is no regular file of at most `limit` bytes.
std::string ReadText(const std::string& path, std::size_t limit, std::string& text) {
    // The error_code overloads make a missing or unreadable path come back as a message instead of
    // an exception.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return path + " is no readable regular file";
    }
    // The size is checked before anything is read, so an oversized file is not loaded into memory.
    // A failing size query sets the error and is refused here as well.
    if (std::filesystem::file_size(path, error) > limit || error) {
        return path + " is larger than " + std::to_string(limit) + " bytes";
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return {};
}

// A wide text as a quoted narrow one, line breaks as \n.
std::string Quoted(const std::wstring& text) {
    // Keeps a text of several lines on one line of the transcript: a body of "a", line break, "b"
    // is printed as "a\nb".
    std::string quoted = "\"";
    for (const char character : PlekCoreUtils::toString(text)) {
        quoted += character == '\n' ? std::string("\\n") : std::string(1, character);
    }
    return quoted + "\"";
}

std::string Hex(const std::vector<BYTE>& bytes) {
    std::ostringstream text;
    for (const BYTE byte : bytes) {
        // The cast makes the stream print a number, since a BYTE would go out as a character. The
        // width applies to one output only and is set again for each byte, so 0x0A gives "0A" and
        // not "A".
        text << std::uppercase << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(byte);
    }
    return text.str();
}

// The thumbprint and the subject's name of DER bytes.
std::pair<std::string, std::string> Identify(const std::vector<BYTE>& der) {
    // Bytes that don't parse as a certificate give "?" for both parts, so callers can print the
    // result without a check. Once made, the context must be freed, which happens after both
    // properties have been copied out.
    PCCERT_CONTEXT context =
        CertCreateCertificateContext(kEncoding, der.data(), static_cast<DWORD>(der.size()));
    if (context == nullptr) {
        return {"?", "?"};
    }
    // A SHA-1 hash is 20 bytes long, so the thumbprint has 40 hex digits.
    std::vector<BYTE> hash(20);
    DWORD size = static_cast<DWORD>(hash.size());
    CertGetCertificateContextProperty(context, CERT_SHA1_HASH_PROP_ID, hash.data(), &size);
    wchar_t name[256];
    CertGetNameStringW(context, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name, 256);
    CertFreeCertificateContext(context);
    return {Hex(hash), PlekCoreUtils::toString(name)};
}

// The DER bytes of a PEM text; empty when it holds none.
std::vector<BYTE> Decode(const std::string& pem) {
    // The first call has no buffer and only yields the decoded size, and the second fills a buffer
    // of that size. A text without a PEM header fails in the first call and ends as an empty
    // result.
    DWORD size = 0;
    if (!CryptStringToBinaryA(pem.c_str(), static_cast<DWORD>(pem.size()), CRYPT_STRING_BASE64HEADER, nullptr,
                              &size, nullptr, nullptr)) {
        return {};
    }
    std::vector<BYTE> der(size);
    CryptStringToBinaryA(pem.c_str(), static_cast<DWORD>(pem.size()), CRYPT_STRING_BASE64HEADER, der.data(),
                         &size, nullptr, nullptr);
    return der;
}

// Appends the numbers of a comma-separated list, so a repeated status= option adds to the earlier
// one. On failure the numbers before the bad one are already in the list, and the caller drops the
// whole request.
bool ParseStatuses(const std::string& list, std::vector<std::int32_t>& statuses) {
    for (const std::string& code : PlekCoreUtils::split(list, ",")) {
        const int number = PlekCoreUtils::toInt(code, -1);
        // -1 is also the fallback for text that is no number, so the text itself tells the two
        // apart: "-1" is accepted, while "abc" and "-5" are refused.
        if (number < 0 && code != "-1") {
            return false;
        }
        statuses.push_back(number);
    }
    return true;
}

// Null when the framework's service is not the simulated one, as only that type has
// askAboutCertificate.
std::shared_ptr<QarnUnified::sim::SimSystemService> SystemOf(QarnUnified::sim::SimServiceFactory& framework) {
    return std::dynamic_pointer_cast<QarnUnified::sim::SimSystemService>(
        framework.getService(QarnUnified::SystemService::TypeName));
}

std::wstring TextOf(HVEXAWND prompt, UINT id) { return vexaGetWindowText(vexaGetDlgItem(prompt, id)); }

// Looks at the element's own visible style, and a control that isn't there counts as hidden.
bool IsShown(HVEXAWND element) { return element != nullptr && (vexaGetStyle(element) & WS_VISIBLE) != 0; }

}  // namespace

// mkdtemp replaces the X's in the pattern itself and creates the folder for the current user only.
// m_folder is set only when every step succeeded, and an empty m_folder tells the destructor that
// there is nothing to undo.
CertificateCommands::CertificateCommands() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::string pattern = (base / "quelvo-sim-stores-XXXXXX").string();
    if (!error && mkdtemp(pattern.data()) != nullptr && crypt32::sim::useStoreFolder(pattern)) {
        m_folder = pattern;
    }
}

CertificateCommands::~CertificateCommands() {
    if (m_folder.empty()) {
        return;
    }
    // The simulated crypt32 lets go of its state first, and the folder beneath it is deleted
    // afterwards. Errors are ignored because a destructor must not throw.
    crypt32::sim::reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string CertificateCommands::cert(QarnUnified::sim::SimServiceFactory& framework,
                                      const std::vector<std::string>& arguments, std::ostream& out) {
    if (arguments.empty()) {
        status(framework, out);
        return {};
    }
    const std::string& first = arguments[0];
    // These four words are taken as user actions before any file is considered, so a file named
    // "accept" has to be given as "./accept".
    if (first == "accept" || first == "decline" || first == "close" || first == "show") {
        return arguments.size() == 1 ? answer(first, out) : "usage: cert accept|decline|close|show";
    }
    return ask(framework, arguments, out);
}

std::string CertificateCommands::ask(QarnUnified::sim::SimServiceFactory& framework,
                                     const std::vector<std::string>& arguments, std::ostream& out) {
    QarnUnified::sim::SimCertificateRequest request;
    request.displayName = "server";
    bool named = false;
    // Starts at 1 because the first argument is the file. Options may come in any order, and the
    // first word that is no option becomes the name; a second such word is a usage error.
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string& option = arguments[index];
        if (option.starts_with("status=")) {
            if (!ParseStatuses(option.substr(7), request.statuses)) {
                return "cert: status=N,... takes numbers";
            }
        } else if (option == "noaccept") {
            request.allowAccept = false;
        } else if (option == "nostore") {
            request.storeOnAccept = false;
        } else if (!named) {
            request.displayName = option;
            named = true;
        } else {
            return "usage: cert FILE [NAME] [status=N,...] [noaccept] [nostore]";
        }
    }
    // All input is checked before the framework is asked, so a mistyped option or a bad file
    // leaves no request behind in m_asked.
    if (std::string problem = ReadText(arguments[0], MaxFileBytes, request.certificateData);
        !problem.empty()) {
        return "cert: " + problem;
    }
    const auto system = SystemOf(framework);
    if (!system) {
        return "the framework has no system service";
    }
    QarnUnified::sim::SimCertificateQuestion question;
    // The lambda fills a local variable that the next statement reads, so this relies on
    // raiseOnWorkerThread returning only after the lambda has run.
    QarnUnified::sim::raiseOnWorkerThread([&] { question = system->askAboutCertificate(request); });
    // The response object is kept because the user may answer in a later command.
    m_asked.push_back({request.displayName, question.response});
    out << "the framework asked " << question.asked << " callback(s) about " << request.displayName << "\n";
    return {};
}

void CertificateCommands::reportAnswers(std::ostream& out) {
    // Each request remembers how many of its answers were printed. With two answers and `reported`
    // at 1, only the second is printed and `reported` becomes 2, so the next call prints nothing
    // for it.
    for (Asked& asked : m_asked) {
        const std::vector<std::string>& answers = asked.response->answers();
        for (; asked.reported < answers.size(); ++asked.reported) {
            out << "answer " << asked.name << ": " << answers[asked.reported] << "\n";
        }
    }
}

void CertificateCommands::status(QarnUnified::sim::SimServiceFactory& framework, std::ostream& out) const {
    const HVEXAWND prompt = OQ::sim::findDialog(kPromptTemplate);
    if (prompt == nullptr) {
        out << "prompt: none\n";
    } else {
        out << "prompt: " << Quoted(TextOf(prompt, kTitle)) << "\n";
        out << "body: " << Quoted(TextOf(prompt, kBody)) << "\n";
        out << "buttons:";
        // Hidden buttons are left out, so the line shows what the user could click.
        for (const UINT button : {kShowCertificate, kAccept, kDecline}) {
            if (IsShown(vexaGetDlgItem(prompt, button))) {
                out << " " << button << " " << Quoted(TextOf(prompt, button));
            }
        }
        const HVEXAWND focus = OQ::CVexaApp::GetCurrentSession()->GetFocus();
        out << "\nfocus: " << (focus != nullptr ? std::to_string(vexaGetDlgCtrlID(focus)) : "none") << "\n";
    }
    std::size_t unanswered = 0;
    for (const Asked& asked : m_asked) {
        unanswered += asked.response->answers().empty() ? 1 : 0;
    }
    // The request on show is unanswered too but is not waiting behind the prompt, so it is taken
    // off: two unanswered requests with a prompt open give 1, without one 2. The test for zero
    // keeps the unsigned count from wrapping.
    out << "waiting: " << unanswered - (prompt != nullptr && unanswered > 0 ? 1 : 0) << "\n";
    const auto values = framework.config()->values();
    const auto written = values.find(L"PromptInvalidCertificate");
    out << "PromptInvalidCertificate: "
        << (written != values.end() ? PlekCoreUtils::toString(written->second) : "unset") << "\n";
    for (const Asked& asked : m_asked) {
        const auto& answers = asked.response->answers();
        out << "request " << asked.name << ": " << (answers.empty() ? "unanswered" : answers.front()) << "\n";
    }
}

std::string CertificateCommands::answer(const std::string& action, std::ostream& out) const {
    const HVEXAWND prompt = OQ::sim::findDialog(kPromptTemplate);
    if (prompt == nullptr) {
        return "no certificate prompt is shown";
    }
    if (action == "close") {
        win32::sim::sendMessage(vexaGetHWND(prompt), WM_CLOSE, 0, 0);
        out << "the user closes the certificate prompt\n";
        return {};
    }
    const UINT button = action == "accept" ? kAccept : (action == "decline" ? kDecline : kShowCertificate);
    // The button's text is read before the click, because the click can take the prompt away and
    // the text is printed afterwards.
    const std::wstring text = TextOf(prompt, button);
    if (!IsShown(vexaGetDlgItem(prompt, button)) || !OQ::sim::click(vexaGetDlgItem(prompt, button))) {
        return "the certificate prompt has no " + action + " button";
    }
    out << "the user clicks " << Quoted(text) << "\n";
    if (action != "show") {
        return {};
    }
    // Pending messages are run first, so that a viewer opened in response to the click is recorded
    // before the requests are read. The last request is the newest.
    win32::sim::pump();
    const auto requests = crypt32::sim::viewerRequests();
    if (requests.empty()) {
        out << "viewer: not opened\n";
        return {};
    }
    const crypt32::sim::ViewerRequest& shown = requests.back();
    const auto [thumbprint, name] = Identify(shown.certificate);
    // The stream is shared with the other commands, so it is put back to decimal right after the
    // flags.
    out << "viewer: " << Quoted(shown.title) << " size " << shown.size << " flags 0x" << std::hex
        << shown.flags << std::dec << " certificate " << thumbprint << " " << name << "\n";
    return {};
}

std::string CertificateCommands::trust(const std::vector<std::string>& arguments, std::ostream& out) {
    if (arguments.size() == 2 && arguments[0] == "add") {
        std::string pem;
        if (std::string problem = ReadText(arguments[1], MaxFileBytes, pem); !problem.empty()) {
            return "trust: " + problem;
        }
        const std::vector<BYTE> der = Decode(pem);
        // An empty result from Decode means the file held no PEM text, and it is refused before
        // the store is touched.
        if (der.empty() || !crypt32::sim::addCopy(L"Trust", der)) {
            return "trust: " + arguments[1] + " holds no certificate that the store takes";
        }
        out << "another program adds a copy of " << Identify(der).first << " to Trust\n";
        return {};
    }
    if (!arguments.empty()) {
        return "usage: trust [add FILE]";
    }
    // The map counts copies by thumbprint, while `order` keeps the sequence in which certificates
    // first appear. Copies A, B, A give two entries: A with 2 copies, then B with 1 copy.
    std::vector<std::pair<std::string, std::string>> order;
    std::map<std::string, int> copies;
    for (const std::vector<BYTE>& copy : crypt32::sim::storedCopies(L"Trust")) {
        const auto identity = Identify(copy);
        if (copies[identity.first]++ == 0) {
            order.push_back(identity);
        }
    }
    out << "Trust: " << order.size() << " certificate(s)\n";
    for (const auto& [thumbprint, name] : order) {
        out << "  " << thumbprint << " " << name << ": " << copies[thumbprint] << " cop"
            << (copies[thumbprint] == 1 ? "y" : "ies") << "\n";
    }
    return {};
}

void SimulatedClient::defineCertificateCommands() {
    // The upper bound of 5 fits the longest form: FILE, NAME, status=, noaccept and nostore.
    m_commands["cert"] = {
        "cert [FILE [NAME] [status=N,...] [noaccept] [nostore] | accept|decline|close|show]",
        "the framework asks about the certificate in FILE; the prompt and the answers; the user "
        "answers the prompt",
        0, 5, [this](const auto& args) {
            return answered(m_certificates.cert(m_framework, args, m_streams.transcript));
        }};
    m_commands["trust"] = {"trust [add FILE]", "the user's Trust store; another program adds a copy", 0, 2,
                           [this](const auto& args) {
                               return answered(m_certificates.trust(args, m_streams.transcript));
                           }};
}
