#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

// In a sanitizer build, looks for leaks now, while the application and the libraries it
// loaded still live: closing the display unloads the OpenGL driver, whose own leaks could
// then no longer be named, nor suppressed. The check at exit is then left out.
inline void checkLeaksWhileLibrariesAreLoaded() {
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
}
