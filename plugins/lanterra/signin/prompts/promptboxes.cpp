/*
 * Tracks by id the boxes one view has open, so that destruction can close whatever the host has
 * not yet answered.
 */
#include "signin/prompts/promptboxes.h"

#include <utility>

namespace {

constexpr MESSAGE_RET_CODES kDismissed = 2;

}  // namespace

PromptBoxes::PromptBoxes(std::shared_ptr<IBambi> bambi) : m_bambi(std::move(bambi)) {}

PromptBoxes::~PromptBoxes() {
    // Walks a copy, because Close erases from m_open and would invalidate the loop's iterator.
    for (const UINT boxId : std::set(m_open)) {
        Close(boxId);
    }
}

void PromptBoxes::Show(UINT boxId, const MessageBoxRequest& request) {
    m_open.insert(boxId);
    m_bambi->ShowMessageBox(boxId, request);
}

void PromptBoxes::Answered(UINT boxId) { m_open.erase(boxId); }

void PromptBoxes::Close(UINT boxId) {
    m_open.erase(boxId);
    m_bambi->CloseMessageBox(boxId, kDismissed);
    m_bambi->RemoveCallback(boxId);
}
