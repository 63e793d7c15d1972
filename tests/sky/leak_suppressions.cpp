// LeakSanitizer's default suppressions for the test binary. fontconfig, which
// finds the fonts of cairo's text in the sky tests, keeps what it has read of
// the font files for the life of the process and does not free it at exit;
// that is not a leak of the program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
