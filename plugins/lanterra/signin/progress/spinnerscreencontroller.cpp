/*
 * Translates life-cycle states into what the progress view shows. ShowProgressState runs when
 * called from outside and once more from OnViewCreated, so that a new window starts with the
 * present state. OnDisplaySpinningMode answers the view's request to choose between photo and
 * logo, calling back into the same view.
 */
#include "signin/progress/spinnerscreencontroller.h"

#include <utility>

#include "common/hostlog.h"
#include "plekcoreutils/stringutils.h"
#include "quelvoutils/fileutils.h"
#include "signin/progress/progressstatus.h"
#include "signin/screencontrollerfactory.h"
#include "text/resourcestrings.h"

std::shared_ptr<SpinnerScreenController> SpinnerScreenController::Create(
    const std::shared_ptr<ISpinnerScreenView>& view, std::shared_ptr<QarnUnified::SystemService> system,
    std::shared_ptr<QarnUnified::ContactService> contact,
    std::shared_ptr<Resource::IResourceLoader> resourceLoader, IPluginRuntime* runtime) {
    if (!view || !system || runtime == nullptr) {
        return nullptr;
    }
    return MakeScreenController<SpinnerScreenController, ISpinnerScreenViewOberver>(
        view, std::move(system), std::move(contact), std::move(resourceLoader), runtime);
}

SpinnerScreenController::SpinnerScreenController(std::shared_ptr<ISpinnerScreenView> view,
                                                 std::shared_ptr<QarnUnified::SystemService> system,
                                                 std::shared_ptr<QarnUnified::ContactService> contact,
                                                 std::shared_ptr<Resource::IResourceLoader> resourceLoader,
                                                 IPluginRuntime* runtime)
    : m_system(std::move(system)),
      m_contact(std::move(contact)),
      m_view(std::move(view)),
      m_runtime(runtime),
      m_resourceLoader(std::move(resourceLoader)) {}

void SpinnerScreenController::ShowProgressState(QarnUnified::LifeCycleStateEnum::LifeCycleState state) {
    const ProgressStatus status = GetProgressStatus(state, m_system->isNetworkCheckSkipped());
    const std::wstring text =
        status.textId ? GetResourceString(static_cast<UINT>(*status.textId), {}, m_resourceLoader) : L"";
    // An empty text makes the view ask for photo or logo, so OnDisplaySpinningMode can run inside
    // this call, before the animation is set.
    m_view->SetStatusText(text);
    m_view->ShowProgressAnimation(status.animationVisible);
}

void SpinnerScreenController::OnViewCreated() {
    // Without a life cycle there is no state to show, and the view is left as it is.
    if (const std::shared_ptr<QarnUnified::LifeCycle> lifeCycle = m_system->getLifeCycle()) {
        ShowProgressState(lifeCycle->getState());
    }
}

// The photo needs a contact service, a name and a photo object; if one is missing, the logo shows.
// The name is checked first, so no photo is requested for a nameless contact.
void SpinnerScreenController::OnDisplaySpinningMode() {
    if (!m_contact) {
        m_view->ShowLogo();
        return;
    }
    const std::string name = m_contact->getDisplayName();
    if (name.empty()) {
        m_view->ShowLogo();
        return;
    }
    std::shared_ptr<QarnUnified::Photo> photo =
        m_contact->getPhoto(quelvoutils::FileUtils::getLargeAvatar128Identifier());
    if (!photo) {
        HostLog({m_runtime, LogLevel::Trace, "SpinnerScreenController::OnDisplaySpinningMode"},
                L"Photo is empty!");
        m_view->ShowLogo();
        return;
    }
    m_view->SetImage(PlekCoreUtils::toWideString(name), std::move(photo));
}
