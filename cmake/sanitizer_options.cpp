// The graphics driver and the desktop's libraries keep memory until the process ends, some of it in
// modules that they have unloaded by then.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:<unknown "
         "module>\nleak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libX11\nleak:libdbus\nleak:libfontconfig\n";
}

// The leak check's runtime guesses where a thread's dynamic TLS lies from what it finds before the block
// that __tls_get_addr answers, a header that this C library does not write: where an allocation happens to
// sit there, it scans a made-up range and its tracer crashes ("Tracer caught signal 11"). The C library takes
// those blocks from malloc, so that the leak check reaches them without the guess.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
