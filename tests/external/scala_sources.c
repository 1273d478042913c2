/* Writes the Scala file maps of two schemas for the Scala parser: the metamodel (zareva:meta,
 * imported by a small root) and the schema file given.
 *
 *   scala_sources OUT_DIR examples/person.yaml   -> OUT_DIR/{meta,person}.json
 * Exit status 0 when both maps were written. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "zareva/zareva.h"

static int write_sources(zareva_thread *thread, int64_t schema, const char *dir, const char *name) {
  char path[4096];
  snprintf(path, sizeof path, "%s/%s.json", dir, name);
  char *error = NULL;
  char *text = zareva_scala(thread, schema, NULL, &error);
  FILE *out = text != NULL ? fopen(path, "wb") : NULL;
  int failed = out == NULL || fwrite(text, 1, strlen(text), out) != strlen(text);
  if (failed) fprintf(stderr, "%s: %s\n", path, error != NULL ? error : "cannot write");
  if (out != NULL && fclose(out) != 0) failed = 1;
  zareva_free(thread, text);
  zareva_free(thread, error);
  return failed;
}

int main(int argc, char **argv) {
  if (argc != 3) {
    fputs("usage: scala_sources OUT_DIR SCHEMA_FILE\n", stderr);
    return 2;
  }
  zareva_isolate *isolate;
  zareva_thread *thread;
  if (zareva_isolate_create(&isolate, &thread) != ZAREVA_OK) return 2;
  int failures = 0;
  const int64_t meta = zareva_load_string(thread, NULL, "id: https://example.org/m\nname: m\nimports:\n  - zareva:meta\n",
                                          NULL, NULL, 0, NULL, NULL, NULL);
  const int64_t file = zareva_load_file(thread, argv[2], NULL, NULL, NULL);
  if (meta == 0 || file == 0) {
    fputs("a schema did not load\n", stderr);
    ++failures;
  } else {
    failures += write_sources(thread, meta, argv[1], "meta");
    failures += write_sources(thread, file, argv[1], "person");
  }
  zareva_close(thread, meta);
  zareva_close(thread, file);
  zareva_isolate_tear_down(thread);
  return failures == 0 ? 0 : 1;
}
