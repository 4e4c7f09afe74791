// Built into every program of the sanitizer build (NATLIGHT_SANITIZE), so
// that the tests, natlight-cli started by a test and a program started by
// hand all run with the same settings, whoever starts them.

extern "C" {

const char* __ubsan_default_options();

// A report names every frame.
const char* __ubsan_default_options() { return "print_stacktrace=1"; }

}  // extern "C"
