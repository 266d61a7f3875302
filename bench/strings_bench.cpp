// Texts: one resource-string look-up by id through the localisation helper on the
// plug-in's module, as the plug-in's resource loader makes it, beside a plain hash-map
// look-up and copy of the same text; and one secure-string set and get.

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>

#include "loadedplugin.h"
#include "oq/vexalocalizationhelper.h"
#include "secure/securebuffer.h"
#include "secure/securestring.h"

namespace {

constexpr UINT kResetQuelvoStringId = 211;

void ResourceString(benchmark::State& state) {
    const HINSTANCE module = LoadedPlugin::instance().module();
    if (VEXALocalizationHelper::GetLocalizedCString(module, kResetQuelvoStringId).empty()) {
        state.SkipWithError("the library's string set holds no text 211");
        return;
    }
    for (auto _ : state) {
        std::wstring text = VEXALocalizationHelper::GetLocalizedCString(module, kResetQuelvoStringId);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(ResourceString);

void HashMapString(benchmark::State& state) {
    const HINSTANCE module = LoadedPlugin::instance().module();
    const std::unordered_map<UINT, std::wstring> texts = {
        {kResetQuelvoStringId, VEXALocalizationHelper::GetLocalizedCString(module, kResetQuelvoStringId)}};
    for (auto _ : state) {
        const auto found = texts.find(kResetQuelvoStringId);
        std::wstring text = found == texts.end() ? std::wstring() : found->second;
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(HashMapString);

void SecureString(benchmark::State& state) {
    constexpr char kText[] = "0123456789abcdef";  // 16 characters
    qarn::SecureString secure;
    for (auto _ : state) {
        secure.set(kText, sizeof kText - 1);
        qarn::SecureBuffer clear;
        secure.get(clear);
        benchmark::DoNotOptimize(clear);
    }
}
BENCHMARK(SecureString);

}  // namespace
