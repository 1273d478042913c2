/* A small host: creates a runtime context, prints the build information, tears down. */
#include <stdio.h>
#include <stdlib.h>

#include "zareva/zareva.h"

int main(void) {
  zareva_isolate *isolate;
  zareva_thread *thread;
  if (zareva_isolate_create(&isolate, &thread) != ZAREVA_OK) {
    fputs("cannot create the ZareVA runtime context\n", stderr);
    return 1;
  }
  int status = 0;
  char *error = NULL;
  char *info = zareva_build_info(thread, &error);
  if (info != NULL) {
    printf("%s\n", info);
  } else {
    fprintf(stderr, "build information: %s\n", error != NULL ? error : "(no text)");
    status = 1;
  }
  zareva_free(thread, info);
  zareva_free(thread, error);
  zareva_isolate_tear_down(thread);
  return status;
}
