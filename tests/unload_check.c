/* A host that unloads the library while a thread that called in still runs: the thread's exit
 * then runs the library's end for it, so dlclose must leave the library loaded.
 *
 *   unload_check path/to/libzareva.so   -> exit status 0 */
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>

#include "zareva/zareva.h"

typedef int (*create_fn)(zareva_isolate **, zareva_thread **);
typedef int (*attach_fn)(zareva_isolate *, zareva_thread **);
typedef int (*tear_down_fn)(zareva_thread *);

static attach_fn attach;
static zareva_isolate *isolate;
static pthread_barrier_t attached, unloaded;

static void *worker(void *unused) {
  zareva_thread *thread = NULL;
  (void)unused;
  if (attach(isolate, &thread) != ZAREVA_OK) fprintf(stderr, "the attach failed\n");
  pthread_barrier_wait(&attached);
  pthread_barrier_wait(&unloaded);
  return NULL; /* exits attached */
}

int main(int argc, char **argv) {
  void *library;
  create_fn create;
  tear_down_fn tear_down;
  zareva_thread *main_thread = NULL;
  pthread_t t;
  if (argc != 2 || (library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL)) == NULL) {
    fprintf(stderr, "usage: unload_check LIBRARY (%s)\n", dlerror());
    return 1;
  }
  /* The POSIX form of taking a function from dlsym, which ISO C does not convert. */
  *(void **)&create = dlsym(library, "zareva_isolate_create");
  *(void **)&attach = dlsym(library, "zareva_thread_attach");
  *(void **)&tear_down = dlsym(library, "zareva_isolate_tear_down");
  if (create == NULL || attach == NULL || tear_down == NULL || create(&isolate, &main_thread) != ZAREVA_OK) return 1;
  pthread_barrier_init(&attached, NULL, 2);
  pthread_barrier_init(&unloaded, NULL, 2);
  pthread_create(&t, NULL, worker, NULL);
  pthread_barrier_wait(&attached);
  tear_down(main_thread);
  if (dlclose(library) != 0) return 1;
  pthread_barrier_wait(&unloaded);
  pthread_join(t, NULL);
  return 0;
}
