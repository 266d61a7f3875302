#pragma once
// The reset prompt as a host message box: the plain reset confirmation, or (the
// certificate variant) the question whether to keep the secure-phone certificate. Each
// display shows a new box through the broker; the host's answer becomes one
// notification of IResetQuelvoViewObserver. A code that does not belong to the prompt
// shown is ignored, with a log line. Boxes still open when the view goes are closed.

#include <memory>

#include "common/ibambi.h"
#include "host/pluginruntime.h"
#include "signin/observableobject.h"
#include "signin/prompts/iresetquelvoview.h"
#include "signin/prompts/promptboxes.h"

class ResetQuelvoView final : public IResetQuelvoView,
                              public ObservableObject,
                              public std::enable_shared_from_this<ResetQuelvoView> {
public:
    // Empty without the broker or the runtime.
    static std::shared_ptr<ResetQuelvoView> Create(std::shared_ptr<IBambi> bambi, bool certificateVariant,
                                                   IPluginRuntime* runtime);
    ResetQuelvoView(std::shared_ptr<IBambi> bambi, bool certificateVariant, IPluginRuntime* runtime);

    using IModalDialogWindow::DisplayModal;
    // The flag changes nothing. A parent that is not the sign-in frame shows nothing.
    void DisplayModal(std::shared_ptr<IVisualWindow> parent, bool flag) override;

private:
    void OnMessageBoxResult(UINT boxId, MESSAGE_RET_CODES code);
    MessageBoxDescriptor Descriptor() const;

    IPluginRuntime* m_runtime;
    PromptBoxes m_boxes;
    bool m_certificateVariant;
};
