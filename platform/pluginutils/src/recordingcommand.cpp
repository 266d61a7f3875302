/*
 * Runs nothing: execute appends its context, null included, so m_contexts holds one entry per call
 * in call order.
 */
#include "pluginutils/recordingcommand.h"

#include <utility>

namespace pluginutils::sim {

RecordingCommand::RecordingCommand(std::string name, bool enabled)
    : m_name(std::move(name)), m_enabled(enabled) {}

void RecordingCommand::execute(std::shared_ptr<QuelvoSelectionContextStruct> context) {
    m_contexts.push_back(std::move(context));
}

}  // namespace pluginutils::sim
