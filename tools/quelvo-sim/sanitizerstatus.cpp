// A fault that a sanitizer of the build with sanitizers reports (AddressSanitizer, its
// leak check at the end, UndefinedBehaviorSanitizer) ends quelvo-sim with a status of its
// own, 3, which no outcome of a run has: 0 done, 1 a command was an error, 2 a usage
// error. The sanitizers' runtimes call these at their start; without sanitizers nothing
// does. A user's own ASAN_OPTIONS or UBSAN_OPTIONS still win.

extern "C" {

const char* __asan_default_options();
const char* __ubsan_default_options();

__attribute__((used, visibility("default"))) const char* __asan_default_options() { return "exitcode=3"; }

__attribute__((used, visibility("default"))) const char* __ubsan_default_options() { return "exitcode=3"; }

}  // extern "C"
