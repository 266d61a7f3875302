// The simulated host's message boxes as the user answers them: answers queued ahead for
// the boxes still to come, and the answer to the box on top.

#include "host/sim.h"
#include "win32/uiqueue.h"

namespace host::sim {

void SimHost::queueMessageBoxAnswer(MESSAGE_RET_CODES answer) { m_queuedAnswers.push_back(answer); }

HRESULT SimHost::answerOpenMessageBox(MESSAGE_RET_CODES answer) {
    for (auto box = m_messageBoxes.rbegin(); box != m_messageBoxes.rend(); ++box) {
        if (box->open) {
            return answerMessageBox(box->boxId, answer);
        }
    }
    return E_FAIL;
}

std::vector<MessageBox> SimHost::openMessageBoxes() const {
    std::vector<MessageBox> open;
    for (const MessageBox& box : m_messageBoxes) {
        if (box.open) {
            open.push_back(box);
        }
    }
    return open;
}

void SimHost::postQueuedAnswer(UINT boxId) {
    if (m_queuedAnswers.empty()) {
        return;
    }
    const MESSAGE_RET_CODES answer = m_queuedAnswers.front();
    m_queuedAnswers.pop_front();
    win32::uiqueue::post([this, alive = std::weak_ptr<void>(m_alive), boxId, answer] {
        if (alive.expired() || findOpenBox(boxId) == nullptr) {
            return;
        }
        answerMessageBox(boxId, answer);
    });
}

}  // namespace host::sim
