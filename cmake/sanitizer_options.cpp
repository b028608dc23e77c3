// The graphics driver and the desktop's libraries keep memory until the process ends, some of it in
// modules that they have unloaded by then.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:<unknown "
         "module>\nleak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libX11\nleak:libdbus\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
