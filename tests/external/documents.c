/* Writes the documents of two schemas for the external checkers: the metamodel (zareva:meta,
 * imported by a small root) and the schema file given.
 *
 *   documents OUT_DIR examples/person.yaml
 *   -> OUT_DIR/{meta,person}_{rdfs,shacl}.{ttl,nt} and OUT_DIR/{meta,person}_scala.json
 * Exit status 0 when every document was written. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "zareva/zareva.h"

typedef char *(*document_fn)(zareva_thread *, int64_t, const char *, char **);

static const struct {
  const char *kind;
  document_fn fn;
  const char *options; /* NULL: the defaults */
  const char *extension;
} kDocuments[] = {
    {"rdfs", zareva_rdfs, "{\"format\": \"ttl\"}", "ttl"},
    {"rdfs", zareva_rdfs, "{\"format\": \"nt\"}", "nt"},
    {"shacl", zareva_shacl, "{\"format\": \"ttl\"}", "ttl"},
    {"shacl", zareva_shacl, "{\"format\": \"nt\"}", "nt"},
    {"scala", zareva_scala, NULL, "json"},
};

static int write_documents(zareva_thread *thread, int64_t schema, const char *dir, const char *name) {
  int failures = 0;
  for (size_t d = 0; d < sizeof kDocuments / sizeof kDocuments[0]; ++d) {
    char path[4096];
    snprintf(path, sizeof path, "%s/%s_%s.%s", dir, name, kDocuments[d].kind, kDocuments[d].extension);
    char *error = NULL;
    char *text = kDocuments[d].fn(thread, schema, kDocuments[d].options, &error);
    FILE *out = text != NULL ? fopen(path, "wb") : NULL;
    if (out == NULL || fwrite(text, 1, strlen(text), out) != strlen(text)) {
      fprintf(stderr, "%s: %s\n", path, error != NULL ? error : "cannot write");
      ++failures;
    }
    if (out != NULL && fclose(out) != 0) ++failures;
    zareva_free(thread, text);
    zareva_free(thread, error);
  }
  return failures;
}

int main(int argc, char **argv) {
  if (argc != 3) {
    fputs("usage: documents OUT_DIR SCHEMA_FILE\n", stderr);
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
    failures += write_documents(thread, meta, argv[1], "meta");
    failures += write_documents(thread, file, argv[1], "person");
  }
  zareva_close(thread, meta);
  zareva_close(thread, file);
  zareva_isolate_tear_down(thread);
  return failures == 0 ? 0 : 1;
}
