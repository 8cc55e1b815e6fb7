/* Preloaded into the game by bench/startup/run.sh: writes the wall-clock
 * time of every SDL buffer swap, in nanoseconds since the epoch, one a line,
 * to the file named by GLINTRUN_SWAP_LOG. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Window SDL_Window;

void SDL_GL_SwapWindow(SDL_Window* window) {
  static void (*real)(SDL_Window*);
  static FILE* out;
  if (!real) real = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  real(window);
  if (!out) {
    const char* path = getenv("GLINTRUN_SWAP_LOG");
    if (!path || !(out = fopen(path, "w"))) return;
  }
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  fprintf(out, "%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
  fflush(out);
}
