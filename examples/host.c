/* A small host: loads the schema file named on the command line (examples/person.yaml by
 * default), prints its validation report and the build information, then releases everything
 * and tears the runtime context down. Exit status 0 when the schema loaded. */
#include <stdint.h>
#include <stdio.h>

#include "zareva/zareva.h"

int main(int argc, char **argv) {
  const char *path = argc > 1 ? argv[1] : "examples/person.yaml";
  zareva_isolate *isolate;
  zareva_thread *thread;
  if (zareva_isolate_create(&isolate, &thread) != ZAREVA_OK) {
    fputs("cannot create the ZareVA runtime context\n", stderr);
    return 2;
  }

  char *report = NULL, *error = NULL;
  int64_t schema = zareva_load_file(thread, path, NULL, &report, &error);
  if (error != NULL) {
    fprintf(stderr, "loading %s failed: %s\n", path, error);
  } else {
    printf("%s: %s\n%s\n", path, schema != 0 ? "loaded" : "did not load", report);
  }
  zareva_free(thread, report);
  zareva_free(thread, error);

  error = NULL;
  char *info = zareva_build_info(thread, &error);
  if (info != NULL) printf("%s\n", info);
  else fprintf(stderr, "build information: %s\n", error != NULL ? error : "(no text)");
  zareva_free(thread, info);
  zareva_free(thread, error);

  zareva_close(thread, schema);
  zareva_isolate_tear_down(thread);
  return schema != 0 ? 0 : 1;
}
