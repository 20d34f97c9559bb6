// Built into the sanitized program only. libdbus, which Qt loads for a real
// display, keeps memory to the end of the process. That leak is not ours, so
// it is suppressed: a sanitized run that leaks nothing of its own ends with 0.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
