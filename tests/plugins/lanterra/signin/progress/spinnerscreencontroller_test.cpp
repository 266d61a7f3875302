/*
 * Runs the progress controller against a recording view and simulated services, so that no window
 * is needed. A test sets up the services, prompts the controller directly or through Tell as a
 * view's observer, then compares the recorded view calls in their order. The state and the skip
 * query choose the status text and the animation; the contact service's name and large photo
 * choose between the photo and the logo. Whoever makes a controller has to keep the returned
 * pointer, because the view does not keep it alive.
 */
#include "signin/progress/spinnerscreencontroller.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/sim.h"
#include "plugins/lanterra/signin/windowlessview.h"
#include "qarn/sim.h"
#include "qarn/simsystemservice.h"
#include "quelvoutils/fileutils.h"
#include "signin/progress/progressstatus.h"
#include "support/testmodule.h"
#include "text/lifecycleresourceloader.h"

namespace {

using namespace QarnUnified::LifeCycleStateEnum;
using QarnUnified::sim::SimPhoto;
using Calls = std::vector<std::wstring>;

// A progress view without a window that records what the controller asks of it.
class RecordingSpinnerView final : public WindowlessView<ISpinnerScreenView> {
public:
    // Messages leave no trace in the record, so the comparisons below neither notice nor rule out
    // such calls.
    void ShowMessage(int, const std::wstring&) override {}
    void HideMessage() override {}
    void SetStatusText(const std::wstring& text) override { calls.push_back(L"text:" + text); }
    void ShowProgressAnimation(bool visible) override {
        calls.push_back(visible ? L"animation:shown" : L"animation:hidden");
    }
    void ShowLogo() override { calls.push_back(L"logo"); }
    void SetImage(const std::wstring& name, std::shared_ptr<QarnUnified::Photo> photo) override {
        calls.push_back(L"photo:" + name);
        shownPhoto = std::move(photo);
    }

    // Tells the observers what the view's window would.
    void Tell(void (ISpinnerScreenViewOberver::*report)()) { Notify(report); }

    // The calls in the order they came, each with its argument after a colon, so that one
    // comparison checks order, count and values.
    Calls calls;
    // Kept beside the record because the text there holds only the name; ShowLogo does not clear
    // it.
    std::shared_ptr<QarnUnified::Photo> shownPhoto;
};

class SpinnerScreenControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<SpinnerScreenController> Make() {
        return SpinnerScreenController::Create(m_view, m_system, m_contact, m_loader, &m_host);
    }
    // Empties the record while returning it, so the next comparison sees only later calls.
    Calls Take() { return std::exchange(m_view->calls, {}); }

    host::sim::SimHost m_host;
    std::shared_ptr<RecordingSpinnerView> m_view = std::make_shared<RecordingSpinnerView>();
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimContactService> m_contact =
        std::make_shared<QarnUnified::sim::SimContactService>();
    std::shared_ptr<Resource::IResourceLoader> m_loader =
        std::make_shared<LifecycleResourceLoader>(TestModule(), nullptr);
};

TEST(ProgressStatus, GivesTheTextAndAnimationOfEachStateAndSkipQuery) {
    struct Case {
        LifeCycleState state;
        bool skipped;
        ProgressStatus status;
    };
    // An absent text and the text -1 are different results: only skipped discovery has no text and
    // stops the animation, while states without a text of their own give -1 and keep it running.
    // Skipping leaves SIGNINGIN at 219, and the undefined state 42 falls back to -1 too.
    const std::vector<Case> cases = {
        {DISCOVERING, false, {218, true}}, {DISCOVERING, true, {std::nullopt, false}},
        {SIGNINGIN, false, {219, true}},   {SIGNINGIN, true, {219, true}},
        {SIGNINGOUT, true, {220, true}},   {SIGNEDOUT, false, {-1, true}},
        {SIGNEDIN, false, {-1, true}},     {BROWSER_DISPLAYED, true, {-1, true}},
        {RESETTING, false, {-1, true}},    {static_cast<LifeCycleState>(42), false, {-1, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetProgressStatus(c.state, c.skipped), c.status) << c.state << " skipped " << c.skipped;
    }
}

TEST_F(SpinnerScreenControllerTest, ItIsMadeWithoutTheContactServiceOrLoaderButNotWithoutTheOthers) {
    EXPECT_NE(Make(), nullptr);
    // Both optional inputs are missing at once here; each call below leaves out just one required
    // input.
    EXPECT_NE(SpinnerScreenController::Create(m_view, m_system, nullptr, nullptr, &m_host), nullptr);
    EXPECT_EQ(SpinnerScreenController::Create(nullptr, m_system, m_contact, m_loader, &m_host), nullptr);
    EXPECT_EQ(SpinnerScreenController::Create(m_view, nullptr, m_contact, m_loader, &m_host), nullptr);
    EXPECT_EQ(SpinnerScreenController::Create(m_view, m_system, m_contact, m_loader, nullptr), nullptr);
}

TEST_F(SpinnerScreenControllerTest, ShowsTheStateTextsFromTheStringSetAndHidesTheAnimationWhenSkipping) {
    struct Case {
        LifeCycleState state;
        bool skipped;
        Calls calls;
    };
    // Both kinds of missing text reach the view as an empty string: SIGNEDIN gives "text:" with
    // the animation shown, skipped DISCOVERING gives "text:" with it hidden. The text is set
    // before the animation.
    const std::vector<Case> cases = {
        {DISCOVERING, false, {L"text:Finding services...", L"animation:shown"}},
        {DISCOVERING, true, {L"text:", L"animation:hidden"}},
        {SIGNINGIN, true, {L"text:Signing in...", L"animation:shown"}},
        {SIGNINGOUT, false, {L"text:Signing out...", L"animation:shown"}},
        {SIGNEDIN, false, {L"text:", L"animation:shown"}},
    };
    const auto controller = Make();
    ASSERT_NE(controller, nullptr);
    for (const Case& c : cases) {
        // ShowProgressState takes only the state, so the skip answer must be in the system service
        // before the call.
        m_system->setNetworkCheckSkipped(c.skipped);
        controller->ShowProgressState(c.state);
        EXPECT_EQ(Take(), c.calls) << c.state << " skipped " << c.skipped;
    }
}

TEST_F(SpinnerScreenControllerTest, ChoosesPhotoOrLogoOverTheContactServiceNameAndPhoto) {
    const std::string avatar = quelvoutils::FileUtils::getLargeAvatar128Identifier();
    struct Case {
        const char* what;
        bool contactService;
        std::string name;
        std::optional<std::string> photoIdentifier;
        bool photoData;
        Calls calls;
    };
    // The photo needs a contact service, a name and a photo under the large avatar's identifier;
    // lacking one of them gives the logo. A photo object without data still counts as a photo. The
    // last name goes in as UTF-8 bytes and must reach the view as one wide character, not two.
    const std::vector<Case> cases = {
        {"no contact service", false, "Ada", avatar, true, {L"logo"}},
        {"no name", true, "", avatar, true, {L"logo"}},
        {"no photo", true, "Ada", std::nullopt, true, {L"logo"}},
        {"a photo of another size only", true, "Ada", "avatar-64", true, {L"logo"}},
        {"name and photo", true, "Ada Lovelace", avatar, true, {L"photo:Ada Lovelace"}},
        {"a photo without data", true, "Ada", avatar, false, {L"photo:Ada"}},
        {"a name beyond ASCII", true, "J\xc3\xbcrgen", avatar, true, {L"photo:J\u00fcrgen"}},
    };
    for (const Case& c : cases) {
        // A new contact service and view for each case, so no photo or recorded call carries over
        // from the case before.
        const auto contact = std::make_shared<QarnUnified::sim::SimContactService>();
        contact->setDisplayName(c.name);
        std::shared_ptr<QarnUnified::Photo> photo;
        // Without an identifier nothing is registered and photo stays null; that case ends in the
        // logo.
        if (c.photoIdentifier) {
            photo = std::make_shared<SimPhoto>(
                c.photoData ? std::optional(std::vector<unsigned char>{1, 2}) : std::nullopt,
                QarnUnified::PhotoFileTypeEnum::JPEG);
            contact->setPhoto(*c.photoIdentifier, photo);
        }
        const auto view = std::make_shared<RecordingSpinnerView>();
        const auto controller = SpinnerScreenController::Create(
            view, m_system, c.contactService ? contact : nullptr, m_loader, &m_host);
        ASSERT_NE(controller, nullptr);
        view->Tell(&ISpinnerScreenViewOberver::OnDisplaySpinningMode);
        EXPECT_EQ(view->calls, c.calls) << c.what;
        // The view must get the very object the contact service holds, not a copy. Logo cases are
        // left out, as they hand over no photo.
        if (c.calls.front() != L"logo") {
            EXPECT_EQ(view->shownPhoto, photo) << c.what;
        }
    }
}

TEST_F(SpinnerScreenControllerTest, AMissingPhotoIsTracedOnlyAtTheTraceLevel) {
    m_contact->setDisplayName("Ada");
    const auto controller = Make();
    ASSERT_NE(controller, nullptr);
    // Looks for one line matching in text, level and method, so other log lines cannot satisfy it.
    const auto traced = [this] {
        for (const host::sim::LogLine& line : m_host.logLines()) {
            if (line.text == L"Photo is empty!" && line.level == 5 &&
                line.method == "SpinnerScreenController::OnDisplaySpinningMode") {
                return true;
            }
        }
        return false;
    };
    // The line has level 5: a maximum of 4 keeps it out, and raising the maximum to 5 lets the
    // same call write it.
    m_host.setMaxLogLevel(4);
    m_view->Tell(&ISpinnerScreenViewOberver::OnDisplaySpinningMode);
    EXPECT_FALSE(traced());
    m_host.setMaxLogLevel(5);
    m_view->Tell(&ISpinnerScreenViewOberver::OnDisplaySpinningMode);
    EXPECT_TRUE(traced());
    // The log level changes only the tracing; the logo is shown both times.
    EXPECT_EQ(Take(), (Calls{L"logo", L"logo"}));
}

TEST_F(SpinnerScreenControllerTest, TheCreatedViewShowsTheFrameworksCurrentState) {
    const auto controller = Make();
    ASSERT_NE(controller, nullptr);
    // Reported before the view says it was created. The single text and animation pair expected
    // below means that the report alone makes no view call.
    m_system->lifeCycle()->reportState(SIGNINGIN);
    m_view->Tell(&ISpinnerScreenViewOberver::OnViewCreated);
    EXPECT_EQ(Take(), (Calls{L"text:Signing in...", L"animation:shown"}));
}

TEST_F(SpinnerScreenControllerTest, TheViewHoldsItsControllerOnlyWeakly) {
    // The only owning pointer is a temporary that ends with this statement, so the weak pointer is
    // expired at once unless the view, still alive, holds the controller.
    std::weak_ptr<SpinnerScreenController> gone = Make();
    EXPECT_TRUE(gone.expired());
    // Notifying after the controller has gone must be harmless and reach no one.
    m_view->Tell(&ISpinnerScreenViewOberver::OnDisplaySpinningMode);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
