#pragma once
// The text-processing library's entry: one factory per process, which hands out the
// text processor (empty when the library has none to give).

#include <memory>

#include "textprocessor/textprocessor.h"

namespace QarnUnified {

class PelliskFactory {
public:
    static PelliskFactory* getInstance();
    std::shared_ptr<TextProcessor> getTextProcessor();

private:
    PelliskFactory() = default;
};

}  // namespace QarnUnified
