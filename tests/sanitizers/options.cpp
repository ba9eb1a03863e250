// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every program of the sanitizer tree: the first report ends the
// program with a failure. Only leaks inside system libraries are let be.

extern "C" {

const char* __asan_default_options() {
  return "halt_on_error=1:detect_leaks=1:print_suppressions=0:detect_stack_use_after_return=1:"
         "check_initialization_order=1:strict_init_order=1";
}

const char* __ubsan_default_options() {
  return "halt_on_error=1:print_stacktrace=1";
}

// One line per library, with the reason it is not ours to mend.
const char* __lsan_default_suppressions() {
  return
      // Fontconfig keeps the configuration Qt's font database loaded until
      // the process ends; a program that ends without destroying its
      // application object (a fuzz target, the game losing its display)
      // sees it as a leak.
      "leak:libfontconfig.so\n"
      // With no session bus to be found, libdbus runs its helper to start
      // one; when the helper is missing, it drops the buffer it read the
      // helper's answer into.
      "leak:libdbus-1.so\n"
      // On Wayland, Qt's plugin leaves proxies of the connection it closes
      // at the end to libwayland, and Mesa's EGL, which it starts for its
      // decorations, keeps what its driver made before it unloads it.
      "leak:libwayland-client.so\n"
      "leak:libEGL_mesa.so\n";
}

}  // extern "C"
