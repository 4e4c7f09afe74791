// Built into every program of the sanitizer build (NATLIGHT_SANITIZE), so
// that the tests, natlight-cli started by a test and a program started by
// hand all run with the same settings, whoever starts them.

extern "C" {

const char* __ubsan_default_options();
const char* __lsan_default_suppressions();
const char* __asan_default_options();

// A report names every frame.
const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// Leaks of system libraries, not ours: on a real X display Qt's xcb
// platform talks to D-Bus, whose library keeps a buffer to the end; and
// natlight-cli keeps one Qt application for its printouts and charts to the
// end of the process, whose fonts leave fontconfig's own cache allocated.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }

// natlight-cli: memory errors are reported, leaks are not looked for (see
// the top-level CMakeLists.txt).
const char* __asan_default_options() {
#ifdef NATLIGHT_QT_TO_THE_END
  return "detect_leaks=0";
#else
  return "";
#endif
}

}  // extern "C"
