// The prompts' view factory and resource loaders, and the certificate viewer.

#include "certificatewindow/mvc/viewfactory.h"

#include <gtest/gtest.h>

#include "certificatewindow/mvc/certificate.h"
#include "certificatewindow/mvc/certificateinfoviewfactory.h"
#include "certificatewindow/mvc/certificateinfowindow.h"
#include "certificatewindow/mvc/wincryptapi.h"
#include "certificatewindow/mvc/windowview.h"
#include "plugins/lanterra/certificatewindow/certificatetest.h"
#include "pluginutils/zizur.h"
#include "text/resourcestrings.h"

namespace {

using namespace CertificateWindow;
using certificatetest::kErrorPicture;
using certificatetest::kWarningPicture;

// Checks the two factories behind the certificate prompt and the certificate viewer: the texts and
// pictures they load, when they refuse to make something, and what the viewer returns. The fixture
// makes the viewer's factory first because the prompt's factory takes it as an argument. Both
// serve as resource loaders, but only the prompt's adds the host's product name to the texts and
// has pictures. Showing a certificate ends in the simulated crypt32, which records each request
// for the test to read.
class ViewFactoryTest : public certificatetest::CertificateTest {
protected:
    void SetUp() override {
        // Must run first: it loads the resource strings, creates the parent window and gives the
        // host the product name that the texts below contain.
        CertificateTest::SetUp();
        infoFactory = CertificateInfoViewFactory::create(TestModule(), winCrypt);
        viewFactory = ViewFactory::create(&host, parent, TestModule(), infoFactory);
        ASSERT_TRUE(infoFactory);
        ASSERT_TRUE(viewFactory);
    }

    std::shared_ptr<IWinCrypt> winCrypt = std::make_shared<WinCryptApi>();
    std::shared_ptr<CertificateInfoViewFactory> infoFactory;
    std::shared_ptr<ViewFactory> viewFactory;
};

TEST_F(ViewFactoryTest, TheTextsThatNameTheProductGetItsName) {
    // The caller passes only "ann"; the loader itself supplies the product name for the other
    // placeholder.
    EXPECT_TRUE(
        GetResourceString(175, {L"ann"}, viewFactory)
            .ends_with(L"Tell the administrator that Korvath Quelvo is prompting you to accept the ann "
                       L"certificate."));
    // Here the certificate's name comes before the product's, the reverse of text 175, so both
    // orders must come out right.
    EXPECT_EQ(GetResourceString(182, {L"ann"}, viewFactory),
              L"The server is presenting a certificate for ann that Korvath Quelvo cannot accept.");
    EXPECT_EQ(GetResourceString(181, {}, viewFactory), L"Accept");
    // The viewer's loader adds nothing: a text with two placeholders and no arguments
    // cannot be made.
    EXPECT_EQ(infoFactory->getResource(175, {}), nullptr);
    EXPECT_EQ(GetResourceString(191, {}, infoFactory), L"Verify Certificate");
    // An unknown id gives an empty text, not a failure.
    EXPECT_EQ(GetResourceString(9999, {}, viewFactory), L"");
}

TEST_F(ViewFactoryTest, OnlyThePromptsLoaderHasPictures) {
    const auto error = viewFactory->getImageResource(2);
    const auto warning = viewFactory->getImageResource(3);
    ASSERT_TRUE(error);
    ASSERT_TRUE(warning);
    // An image is a module and a resource id: 2 leads to picture 20687 and 3 to 20679.
    EXPECT_EQ(error->getImage(), std::make_pair(TestModule(), kErrorPicture));
    EXPECT_EQ(warning->getImage(), std::make_pair(TestModule(), kWarningPicture));
    EXPECT_EQ(error->getText(), L"ErrorMessage");
    EXPECT_EQ(viewFactory->getImageResource(1), nullptr);
    EXPECT_EQ(infoFactory->getImageResource(2), nullptr);
}

TEST_F(ViewFactoryTest, NothingIsMadeWithoutWhatItNeeds) {
    // Each refused call leaves out one argument, so the null result can be put down to that
    // argument alone.
    EXPECT_FALSE(ViewFactory::create(nullptr, parent, TestModule(), infoFactory));
    EXPECT_FALSE(ViewFactory::create(&host, parent, nullptr, infoFactory));
    EXPECT_FALSE(ViewFactory::create(&host, parent, TestModule(), nullptr));
    EXPECT_FALSE(CertificateInfoViewFactory::create(TestModule(), nullptr));
    EXPECT_FALSE(CertificateInfoWindow::create(nullptr, winCrypt));
    // The exception: this window is made without the crypt interface, although the factory above
    // refuses to do without it.
    EXPECT_TRUE(CertificateInfoWindow::create(infoFactory, nullptr));
    const auto manager = pluginutils::Zizur::GetInterface();
    const auto info = infoFactory->createInfoView();
    EXPECT_FALSE(WindowView::create(parent, TestModule(), nullptr, viewFactory, manager));
    EXPECT_FALSE(WindowView::create(parent, TestModule(), info, nullptr, manager));
    EXPECT_FALSE(WindowView::create(parent, TestModule(), info, viewFactory, nullptr));
    EXPECT_FALSE(WindowView::create(parent, nullptr, info, viewFactory, manager));
    // With everything in place a view is made, so the refusals above do not come from the fixture.
    EXPECT_TRUE(viewFactory->createView());
}

TEST_F(ViewFactoryTest, TheViewerAnswersWhetherItShowedTheCertificate) {
    const auto viewer = infoFactory->createInfoView();
    EXPECT_EQ(viewer->show(parent, nullptr), E_FAIL);
    EXPECT_EQ(viewer->show(parent, std::make_shared<Certificate>(nullptr, winCrypt)), E_FAIL);
    const auto certificate =
        Certificate::createFromText(MakeTestCertificate("server.example.com").pem, winCrypt);
    EXPECT_EQ(viewer->show(parent, certificate), S_OK);
    // One request after three calls: the two that returned E_FAIL never reached the system's
    // viewer.
    ASSERT_EQ(crypt32::sim::viewerRequests().size(), 1u);
    EXPECT_EQ(crypt32::sim::viewerRequests()[0].parent, parent);
}

}  // namespace
