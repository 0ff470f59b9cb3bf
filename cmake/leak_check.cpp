// Keeps what Mesa and SDL leave behind at exit out of the leak check. Linked into the game and its tool;
// empty unless the address sanitizer is on.
#ifdef __SANITIZE_ADDRESS__

/// A driver that is unloaded takes the pointers to its own tables with it, and they would count as leaks from
/// nowhere. So none is unloaded.
extern "C" int dlclose(void*) noexcept { return 0; }

/// SDL's connection to the desktop's message bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
