/* Writes ER diagrams and data packages for Mermaid's parser and the Frictionless libraries: the
 * metamodel (zareva:meta, imported by a small root) under the skip and schema modes, the schema
 * file given, and two packages in forms the Table Schema profile refuses (a table without
 * fields, an enum without values).
 *
 *   er_frictionless_documents OUT_DIR examples/person.yaml
 *     -> OUT_DIR/{meta.skip,meta.schema,person}.mmd, OUT_DIR/{meta,person}.json,
 *        OUT_DIR/refused/{no_fields,no_values}.json
 * Exit status 0 when every document was written. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "zareva/zareva.h"

/* The signature shared by the diagram and package exports, so that one writer serves both. */
typedef char *(*document_export)(zareva_thread *, int64_t, const char *, char **);

/* Returns 0 or 1 so that main can add up the results; a failure does not stop the documents that
   follow. */
static int write_document(zareva_thread *thread, document_export export, int64_t schema, const char *options,
                          const char *dir, const char *file) {
  char path[4096];
  snprintf(path, sizeof path, "%s/%s", dir, file);
  char *error = NULL;
  char *text = export(thread, schema, options, &error);
  /* The file is opened only once there is a text, so a failed export neither creates nor empties
     one. */
  FILE *out = text != NULL ? fopen(path, "wb") : NULL;
  /* A NULL text leaves out NULL as well, and the test stops there before strlen could read it. */
  int failed = out == NULL || fwrite(text, 1, strlen(text), out) != strlen(text);
  /* With no error text from the export, it was the opening or writing that failed. */
  if (failed) fprintf(stderr, "%s: %s\n", path, error != NULL ? error : "cannot write");
  /* Closing flushes what stdio still buffers, so a full disk may show only here. */
  if (out != NULL && fclose(out) != 0) failed = 1;
  zareva_free(thread, text);
  zareva_free(thread, error);
  return failed;
}

static int64_t load(zareva_thread *thread, const char *text) {
  /* The last two arguments would receive the report and the error text; with NULL for both, a
     failed load shows only as handle 0. */
  return zareva_load_string(thread, NULL, text, NULL, NULL, 0, NULL, NULL, NULL);
}

int main(int argc, char **argv) {
  if (argc != 3) {
    fputs("usage: er_frictionless_documents OUT_DIR SCHEMA_FILE\n", stderr);
    return 2;
  }
  zareva_isolate *isolate;
  zareva_thread *thread;
  if (zareva_isolate_create(&isolate, &thread) != ZAREVA_OK) return 2;
  const char *head = "id: https://example.org/r\nname: r\nimports:\n  - zareva:types\n"
                     "prefixes:\n  zareva: https://w3id.org/zareva/\ndefault_range: string\n";
  /* The longer text takes a little over 200 characters; snprintf would cut one that outgrew the
     buffer without a word. */
  char no_fields[1024], no_values[1024];
  snprintf(no_fields, sizeof no_fields, "%sclasses:\n  Empty: {}\n", head);
  snprintf(no_values, sizeof no_values,
           "%sclasses:\n  Thing:\n    attributes:\n      kind:\n        range: kinds\nenums:\n  kinds: {}\n", head);
  const int64_t meta = load(thread, "id: https://example.org/m\nname: m\nimports:\n  - zareva:meta\n");
  const int64_t file = zareva_load_file(thread, argv[2], NULL, NULL, NULL);
  const int64_t fields = load(thread, no_fields);
  const int64_t values = load(thread, no_values);
  char refused[4096];
  /* The directory must exist beforehand: nothing here creates it, and fopen does not make
     directories. */
  snprintf(refused, sizeof refused, "%s/refused", argv[1]);
  int failures = 0;
  /* One schema that fails to load skips every document and counts as a single failure. */
  if (meta == 0 || file == 0 || fields == 0 || values == 0) {
    fputs("a schema did not load\n", stderr);
    ++failures;
  } else {
    failures += write_document(thread, zareva_er_diagram, meta, "{\"pruningMode\": \"skip\"}", argv[1], "meta.skip.mmd");
    /* NULL options select the default pruning, which the file name calls schema. */
    failures += write_document(thread, zareva_er_diagram, meta, NULL, argv[1], "meta.schema.mmd");
    failures += write_document(thread, zareva_er_diagram, file, NULL, argv[1], "person.mmd");
    failures += write_document(thread, zareva_frictionless, meta, NULL, argv[1], "meta.json");
    failures += write_document(thread, zareva_frictionless, file, NULL, argv[1], "person.json");
    failures += write_document(thread, zareva_frictionless, fields, NULL, refused, "no_fields.json");
    failures += write_document(thread, zareva_frictionless, values, NULL, refused, "no_values.json");
  }
  /* Handles are closed while the thread is still attached, so this comes before the teardown. */
  zareva_close(thread, meta);
  zareva_close(thread, file);
  zareva_close(thread, fields);
  zareva_close(thread, values);
  zareva_isolate_tear_down(thread);
  /* Any number of failures gives 1, which keeps 2 for wrong usage or an isolate that was not
     created. */
  return failures == 0 ? 0 : 1;
}
