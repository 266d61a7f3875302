// Feeds arbitrary bytes to the command-line controller as a command line that the relay
// hands over, with its "--userpass" value taken out as the relay takes it, while the
// sign-in screen is shown. Beyond crashes and sanitizer reports it checks what the
// controller promises: credentials are handed over at most once a command line, always
// with a user name and a password, and only when the command line gave them.

#include <memory>

#include "fuzzinput.h"
#include "host/sim.h"
#include "lifecycle/commandline/commandlinecontroller.h"
#include "lifecycle/commandline/icommandlinecontrollerobserver.h"
#include "quelvoutils/commandlinehelper.h"
#include "quelvoutils/secureerasestring.h"
#include "signin/observableobject.h"

namespace {

class CheckingObserver final : public ICommandLineControllerObserver {
public:
    void OnCommandLineCredentials(const std::wstring& userName, const qarn::SecureString& password,
                                  bool /*autoLogin*/) override {
        qarn::SecureBuffer clear;
        password.get(clear);
        fuzzinput::Check(!userName.empty() && clear.size() > 0,
                         "credentials have a user name and a password");
        ++handOvers;
    }
    int handOvers = 0;
};

struct Controller {
    Controller() {
        host.setMaxLogLevel(6);
        controller = CommandLineController::Create(&host);
        AddObserverAs<ICommandLineControllerObserver>(*controller, observer);
        controller->OnScreenCreated();
    }
    host::sim::SimHost host;
    std::shared_ptr<CommandLineController> controller;
    std::shared_ptr<CheckingObserver> observer = std::make_shared<CheckingObserver>();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Controller* const fixture = new Controller();
    const std::string commandLine(fuzzinput::Text(data, size));
    std::string userPass;
    const bool named =
        quelvoutils::CommandLineHelper::extractParameter(commandLine, "--userpass", userPass) >= 0 ||
        quelvoutils::CommandLineHelper::extractParameter(commandLine, "--argFile") >= 0;
    fixture->observer->handOvers = 0;
    fixture->controller->OnCommandLineReceived(commandLine, qarn::SecureString(userPass));
    quelvoutils::secureEraseString(userPass);
    fuzzinput::Check(fixture->observer->handOvers <= 1, "credentials are handed over once");
    fuzzinput::Check(named || fixture->observer->handOvers == 0,
                     "only a command line with credentials gives them");
    fixture->host.clearJournal();
    return 0;
}
