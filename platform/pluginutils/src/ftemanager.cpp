/*
 * Forwards the coach-mark calls to the one FteRegistry and writes a journal line for each call
 * that changes something. The registry acts first, since several lines report its resulting state
 * rather than the arguments.
 */
#include "pluginutils/ftemanager.h"

#include <utility>

#include "fteregistry.h"
#include "journal.h"
#include "plekcoreutils/stringutils.h"

namespace pluginutils {

FTEManager* FTEManager::Instance() {
    static FTEManager manager;
    return &manager;
}

void FTEManager::Init(std::vector<std::shared_ptr<FTEMetaData>> marks, std::wstring nextText,
                      std::wstring gotItText, std::wstring skipText, bool rightToLeft) {
    FteRegistry::instance().init(std::move(marks), std::move(nextText), std::move(gotItText),
                                 std::move(skipText), rightToLeft);
    // Counted after the registry has dropped null marks: three marks with one null are logged as
    // "2 marks".
    Journal::instance().record("FTEManager.Init(" +
                               std::to_string(FteRegistry::instance().state().known.size()) + " marks" +
                               (rightToLeft ? ", right to left)" : ")"));
}

std::shared_ptr<FTEMetaData> FTEManager::GetFteMeta(const std::wstring& name) const {
    return FteRegistry::instance().find(name);
}

void FTEManager::SetUp(std::vector<std::shared_ptr<FTEMetaData>> tour) {
    FteRegistry::instance().setUp(std::move(tour));
    std::string names;
    // The loop reads a copy of the state, which lives until the loop ends, so no lock is held.
    // Tour marks a and b give ["a", "b"].
    for (const std::wstring& name : FteRegistry::instance().state().tour) {
        names += (names.empty() ? "\"" : ", \"") + PlekCoreUtils::toString(name) + "\"";
    }
    Journal::instance().record("FTEManager.SetUp([" + names + "])");
}

void FTEManager::ShowNextFteWindow() {
    const auto shown = FteRegistry::instance().showNext();
    // An empty result means that the tour had no mark left, and is logged as "end".
    Journal::instance().record("FTEManager.ShowNextFteWindow(" +
                               (shown ? "\"" + PlekCoreUtils::toString(*shown) + "\"" : std::string("end")) +
                               ")");
}

void FTEManager::CloseFteWindow() {
    FteRegistry::instance().close();
    Journal::instance().record("FTEManager.CloseFteWindow()");
}

}  // namespace pluginutils
