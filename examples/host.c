/* A small host: loads the schema file named on the command line (examples/person.yaml by
 * default), prints its validation report, then its JSON Schema, then releases everything and
 * tears the runtime context down. Exit status 0 when the schema loaded and its JSON Schema was
 * written, 1 when not, 2 without a runtime context. */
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
    printf("validation report of %s:\n%s\n", path, report);
  }
  zareva_free(thread, report);
  zareva_free(thread, error);

  int written = 0;
  if (schema != 0) {
    char *document = zareva_json_schema(thread, schema, NULL, &error);
    if (document != NULL) {
      printf("JSON Schema:\n%s\n", document);
      written = 1;
    } else {
      fprintf(stderr, "JSON Schema of %s failed: %s\n", path, error != NULL ? error : "(no text)");
    }
    zareva_free(thread, document);
    zareva_free(thread, error);
  }

  zareva_close(thread, schema);
  zareva_isolate_tear_down(thread);
  return written ? 0 : 1;
}
