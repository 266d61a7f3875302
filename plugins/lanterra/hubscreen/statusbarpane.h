#pragma once
// A pane of the hub screen's status bar: an empty window, made from layout template
// 20252 in the left or the right status area, that the view hands to the host so that
// the plug-in that asked for it fills it. Its priority decides which pane of the left
// area shows (the smallest number). The view owns the panes; a pane's window goes with
// its status area or when the pane is removed.

#include <string>

#include "hubscreen/hubscreenview.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"

class CHubScreenView::StatusBarPane
    : public OQ::CVexaWindowImpl<CHubScreenView::StatusBarPane, OQ::CVexaWindow> {
public:
    StatusBarPane(INT priority, bool rightSide) : m_priority(priority), m_rightSide(rightSide) {}
    // Takes itself off the pane's window while it still has one.
    virtual ~StatusBarPane() = default;
    StatusBarPane(const StatusBarPane&) = delete;
    StatusBarPane& operator=(const StatusBarPane&) = delete;

    // A status pane's text and spinner; a plain pane has neither.
    virtual void SetText(std::wstring text, bool spinner);

    INT GetPriority() const { return m_priority; }
    void SetPriority(INT priority) { m_priority = priority; }
    bool IsRightSide() const { return m_rightSide; }

private:
    INT m_priority;
    bool m_rightSide;
};
