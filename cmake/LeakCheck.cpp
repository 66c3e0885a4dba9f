// Linked into every sanitized program, so that LeakSanitizer reports our leaks and only ours.

extern "C" {

// Mesa unloads its driver before the leak check, and what the driver's globals held would then count as leaked.
__attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}

__attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    // The sound library keeps the Vorbis header of an Ogg file that it fails to open.
    return "leak:libdbus-1.so\n"
           "leak:libjvm.so\n"
           "leak:vorbis_info_init\n";
}

// The sanitizer guesses the bounds of a loaded library's thread-local block, and a wrong guess crashes the leak check.
__attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

__attribute__((visibility("default"))) const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
