/*
 * Stores a size reported as text for one area of the hub window, then lets ResizeForMinimum decide
 * from the window's minimum, last size and user-resized flag whether the window must change. The
 * area is stored before the minimum is read, so that the minimum can take the new size into
 * account.
 */
#include "hubscreen/updatesizecmd.h"

#include "common/globalconstants.h"
#include "hubscreen/areasizeupdate.h"

int UpdateSizeCmd::GetIntArgument(const QuelvoSelectionContextStruct* context, const wchar_t* name) {
    const com::Bstr* text = context != nullptr ? context->FindProperty(name) : nullptr;
    return text != nullptr ? SizeArgument(text->Get()) : 0;
}

void UpdateSizeCmd::execute(std::shared_ptr<QuelvoSelectionContextStruct> context) {
    // A missing area type reads as 0 and therefore means the main area; missing sizes are stored
    // as 0 as well.
    const int areaType = GetIntArgument(context.get(), CommandArguments::area_type);
    const SIZE size{GetIntArgument(context.get(), CommandArguments::logical_width),
                    GetIntArgument(context.get(), CommandArguments::logical_height)};
    if (areaType == IHubWindowSizing::MainArea) {
        m_hubWindow->SetAreaSize(IHubWindowSizing::MainArea, size);
    } else if (areaType == IHubWindowSizing::SideArea) {
        m_hubWindow->SetAreaSize(IHubWindowSizing::SideArea, size);
        if (size.cx == 0) {
            return;
        }
    }
    const SIZE minimum{m_hubWindow->GetMinTrackWidth(), m_hubWindow->GetMinTrackHeight()};
    const std::optional<WindowResize> resize =
        ResizeForMinimum(minimum, m_hubWindow->GetLastSize(), m_hubWindow->IsResizedByUser());
    if (!resize) {
        return;
    }
    m_hubWindow->ResizeWindow(resize->size.cx, resize->size.cy);
    // The flag was already read for the decision above, so clearing it affects only later
    // commands.
    if (resize->clearsResizedByUser) {
        m_hubWindow->ClearResizedByUser();
    }
}

std::string UpdateSizeCmd::getName() const { return CommandNames::UpdateSizeCmd; }
