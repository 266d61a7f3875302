#pragma once
// The message boxes that one prompt view has open through the broker. A box is open from
// its show until the host answers it or the view closes it; closing (also of every box
// still open when the view goes) asks the host to close it as dismissed and forgets its
// callback, so that no callback outlives the view that showed the box.

#include <memory>
#include <set>

#include "common/ibambi.h"

class PromptBoxes {
public:
    explicit PromptBoxes(std::shared_ptr<IBambi> bambi);
    ~PromptBoxes();
    PromptBoxes(const PromptBoxes&) = delete;
    PromptBoxes& operator=(const PromptBoxes&) = delete;

    void Show(UINT boxId, const MessageBoxRequest& request);
    // The host answered the box.
    void Answered(UINT boxId);
    // Asks the host to close the box with the dismissed code, whether or not it is still
    // open, and forgets its callback.
    void Close(UINT boxId);

private:
    std::shared_ptr<IBambi> m_bambi;
    std::set<UINT> m_open;
};
