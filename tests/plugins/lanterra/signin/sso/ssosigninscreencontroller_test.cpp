/*
 * Checks how the single-sign-on controller sits between its view and the life-cycle controller.
 * Presses and showings enter through the recording view's Tell, pass the controller and come out
 * as reports of the recording observer; messages, names and avatars go the other way and end in
 * the view's call list. The contact service is asked at each showing, not when the controller is
 * made. Since the view refers to its controller weakly, a test has to hold the controller for as
 * long as it expects reports.
 */
#include "signin/sso/ssosigninscreencontroller.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/sim.h"
#include "plugins/lanterra/signin/windowlessview.h"
#include "qarn/simcontactservice.h"
#include "quelvoutils/fileutils.h"
#include "recordingssoobserver.h"
#include "support/testmodule.h"
#include "text/lifecycleresourceloader.h"

namespace {

using QarnUnified::sim::SimContactService;
using QarnUnified::sim::SimPhoto;
using Calls = std::vector<std::wstring>;

// A single-sign-on view without a window that records what its controller asks of it.
class RecordingSSOView final : public WindowlessView<ISSOSignInScreenView> {
public:
    // The type is recorded as its number, so an Information message reads "message:2:Signed out".
    void ShowMessage(int type, const std::wstring& text) override {
        calls.push_back(L"message:" + std::to_wstring(type) + L":" + text);
    }
    void HideMessage() override { calls.push_back(L"hide"); }
    void SetApplicationLogo(long) override { calls.push_back(L"logo"); }
    void SetStatusText(const std::wstring& text) override { calls.push_back(L"name:" + text); }
    void SetImage(std::shared_ptr<QarnUnified::Photo> photo) override {
        calls.push_back(L"avatar");
        // The call list says just that an avatar came; the pointer is kept to check that it was
        // the contact service's very photo.
        shownPhoto = std::move(photo);
    }
    void UpdateResetLink(bool) override { calls.push_back(L"reset link"); }

    // Tells the observers what the view's window would.
    void Tell(void (ISSOSignInScreenViewOberver::*report)()) { Notify(report); }

    Calls calls;
    std::shared_ptr<QarnUnified::Photo> shownPhoto;
};

class SSOSignInScreenControllerTest : public ::testing::Test {
protected:
    // Registers the life-cycle observer with a made controller and leaves a refused one to the
    // caller's null check. It reads m_view and m_lifecycle at the time of the call, so a test may
    // replace them first.
    std::shared_ptr<SSOSignInScreenController> Make(std::shared_ptr<QarnUnified::ContactService> contact) {
        auto controller = SSOSignInScreenController::Create(m_view, m_loader, std::move(contact), &m_host);
        if (controller) {
            AddObserverAs<IAuthenticationScreenControllerObserver>(*controller, m_lifecycle);
        }
        return controller;
    }

    host::sim::SimHost m_host;
    std::shared_ptr<RecordingSSOView> m_view = std::make_shared<RecordingSSOView>();
    std::shared_ptr<Resource::IResourceLoader> m_loader =
        std::make_shared<LifecycleResourceLoader>(TestModule(), nullptr);
    std::shared_ptr<SimContactService> m_contact = std::make_shared<SimContactService>();
    std::shared_ptr<RecordingSSOObserver> m_lifecycle = std::make_shared<RecordingSSOObserver>();
};

TEST_F(SSOSignInScreenControllerTest, IsMadeWithoutAContactServiceButNotWithoutViewLoaderOrRuntime) {
    struct Case {
        const char* what;
        bool view;
        bool loader;
        bool contact;
        bool runtime;
        bool made;
    };
    const std::vector<Case> cases = {
        {"every input", true, true, true, true, true},
        {"no contact service", true, true, false, true, true},
        {"no view", false, true, true, true, false},
        {"no resource loader", true, false, true, true, false},
        {"no runtime", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        const auto view = std::make_shared<RecordingSSOView>();
        const auto controller =
            SSOSignInScreenController::Create(c.view ? view : nullptr, c.loader ? m_loader : nullptr,
                                              c.contact ? m_contact : nullptr, c.runtime ? &m_host : nullptr);
        EXPECT_EQ(controller != nullptr, c.made) << c.what;
        if (!c.view) {
            continue;
        }
        // Only a made controller is registered with the view, and only weakly.
        const auto lifecycle = std::make_shared<RecordingSSOObserver>();
        if (controller) {
            AddObserverAs<IAuthenticationScreenControllerObserver>(*controller, lifecycle);
            EXPECT_EQ(controller->GetView(), view) << c.what;
        }
        // The view is told even when no controller was made: after a refused Create the press must
        // find no one to report to.
        view->Tell(&ISSOSignInScreenViewOberver::OnSignInButtonPressed);
        EXPECT_EQ(lifecycle->reports, c.made ? Calls{L"sign in"} : Calls{}) << c.what;
    }
}

// OnViewCreated and OnMessagePressed end at the controller, while a banner's press gets through as
// OnManualSettingsPressed, the report into which the real view turns it. Two presses of sign-in
// make two reports, as nothing is merged.
TEST_F(SSOSignInScreenControllerTest, RelaysSignInResetAndTheBannersPressButNotTheViewsCreation) {
    const auto controller = Make(m_contact);
    ASSERT_NE(controller, nullptr);
    m_view->Tell(&ISSOSignInScreenViewOberver::OnViewCreated);
    m_view->Tell(&ISSOSignInScreenViewOberver::OnMessagePressed);
    m_view->Tell(&ISSOSignInScreenViewOberver::OnSignInButtonPressed);
    m_view->Tell(&ISSOSignInScreenViewOberver::OnSignInButtonPressed);
    m_view->Tell(&ISSOSignInScreenViewOberver::OnManualSettingsPressed);
    m_view->Tell(&ISSOSignInScreenViewOberver::OnResetButtonPressed);
    EXPECT_EQ(m_lifecycle->reports, (Calls{L"sign in", L"sign in", L"manual settings", L"reset"}));
    EXPECT_TRUE(m_view->calls.empty());
}

TEST_F(SSOSignInScreenControllerTest, FillsNameAndAvatarFromTheContactServiceEachTimeTheViewIsShown) {
    // The photo is looked up under this identifier: one stored as "avatar-64" leads to no avatar
    // call.
    const std::string avatar = quelvoutils::FileUtils::getLargeAvatar128Identifier();
    struct Case {
        const char* what;
        bool contactService;
        std::string name;
        std::optional<std::string> photoIdentifier;
        Calls calls;
    };
    // A missing photo skips the avatar call, but an empty name is still set, which yields "name:".
    // Names arrive as UTF-8: the two bytes C3 BC become the single wide character 00FC.
    const std::vector<Case> cases = {
        {"no contact service", false, "Ada", avatar, {}},
        {"name and photo", true, "Ada Lovelace", avatar, {L"name:Ada Lovelace", L"avatar"}},
        {"no photo", true, "Ada", std::nullopt, {L"name:Ada"}},
        {"a photo of another size only", true, "Ada", "avatar-64", {L"name:Ada"}},
        {"an empty name", true, "", avatar, {L"name:", L"avatar"}},
        {"a name beyond ASCII", true, "J\xc3\xbcrgen", std::nullopt, {L"name:J\u00fcrgen"}},
    };
    for (const Case& c : cases) {
        const auto contact = std::make_shared<SimContactService>();
        contact->setDisplayName(c.name);
        std::shared_ptr<QarnUnified::Photo> photo;
        if (c.photoIdentifier) {
            photo = std::make_shared<SimPhoto>(std::vector<unsigned char>{1, 2},
                                               QarnUnified::PhotoFileTypeEnum::PNG);
            contact->setPhoto(*c.photoIdentifier, photo);
        }
        // Make reads the fixture's members, so replacing them gives each case empty records.
        m_view = std::make_shared<RecordingSSOView>();
        m_lifecycle = std::make_shared<RecordingSSOObserver>();
        const auto controller = Make(c.contactService ? contact : nullptr);
        ASSERT_NE(controller, nullptr);
        m_view->Tell(&ISSOSignInScreenViewOberver::OnSSOViewDisplayed);
        EXPECT_EQ(m_view->calls, c.calls) << c.what;
        // Two calls mean name and avatar; with fewer, no photo may have been set. Pointers are
        // compared, so the view must get the service's own photo object.
        EXPECT_EQ(m_view->shownPhoto, c.calls.size() == 2 ? photo : nullptr) << c.what;
        // The showing reaches the life-cycle controller in every case, after the filling.
        EXPECT_EQ(m_lifecycle->reports, Calls{L"displayed"}) << c.what;
    }
}

TEST_F(SSOSignInScreenControllerTest, TheNameFollowsTheContactServiceAtEveryShowing) {
    const auto controller = Make(m_contact);
    ASSERT_NE(controller, nullptr);
    // The name is set after the controller is made and changed between two showings, so a copy
    // kept from either moment would fail. The service has no photo, hence no avatar calls.
    m_contact->setDisplayName("Ada");
    m_view->Tell(&ISSOSignInScreenViewOberver::OnSSOViewDisplayed);
    m_contact->setDisplayName("Grace");
    m_view->Tell(&ISSOSignInScreenViewOberver::OnSSOViewDisplayed);
    EXPECT_EQ(m_view->calls, (Calls{L"name:Ada", L"name:Grace"}));
}

TEST_F(SSOSignInScreenControllerTest, PassesMessagesToTheViewAndLeavesTheCredentialSlotsAlone) {
    const auto controller = Make(m_contact);
    ASSERT_NE(controller, nullptr);
    controller->ShowMessage(IMessageDisplay::Information, L"Signed out");
    controller->HideMessage();
    // These three calls must leave no trace: the view's calls and the observer's reports are
    // compared whole, so an extra entry would show.
    controller->ProcessCurrentAuthenticationCredentials();
    controller->FillAuthenticationCredentials(1201, true, true);
    controller->DisplayAuthenticationCredentialsSuccessful();
    EXPECT_EQ(m_view->calls, (Calls{L"message:2:Signed out", L"hide"}));
    EXPECT_TRUE(m_lifecycle->reports.empty());
}

TEST_F(SSOSignInScreenControllerTest, TheViewHoldsItsControllerOnlyWeakly) {
    // The returned shared pointer dies with the statement, so `gone` is expired at once unless the
    // view or an observer list kept the controller alive.
    std::weak_ptr<SSOSignInScreenController> gone = Make(m_contact);
    EXPECT_TRUE(gone.expired());
    m_contact->setDisplayName("Ada");
    // Telling the view must now be harmless: the weak reference leads nowhere, so no name is
    // fetched although one is set.
    m_view->Tell(&ISSOSignInScreenViewOberver::OnSSOViewDisplayed);
    EXPECT_TRUE(m_view->calls.empty());
    EXPECT_TRUE(m_lifecycle->reports.empty());
}

}  // namespace
