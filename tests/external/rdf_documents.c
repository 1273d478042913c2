/* Writes the RDFS and SHACL documents of two schemas, in both formats, for the external readers:
 * the metamodel (zareva:meta, imported by a small root) and the schema file given.
 *
 *   rdf_documents OUT_DIR examples/person.yaml
 *   -> OUT_DIR/{meta,person}_{rdfs,shacl}.{ttl,nt}
 * Exit status 0 when every document was written. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "zareva/zareva.h"

typedef char *(*document_fn)(zareva_thread *, int64_t, const char *, char **);

/* Tries all four combinations of kind and format, going on after a failure. A document can count
   twice, for a failed write and a failed close, so callers should rely only on zero or not zero. */
static int write_documents(zareva_thread *thread, int64_t schema, const char *dir, const char *name) {
  static const struct {
    const char *kind;
    document_fn fn;
  } kinds[] = {{"rdfs", zareva_rdfs}, {"shacl", zareva_shacl}};
  static const char *formats[] = {"ttl", "nt"};
  int failures = 0;
  /* Both bounds are literal: a further entry in either table is reached only if its bound grows
     too. */
  for (size_t k = 0; k < 2; ++k) {
    for (size_t f = 0; f < 2; ++f) {
      char options[64], path[4096];
      /* The format serves as option and file extension: for person with k = 1 and f = 0, the
         export gets ttl and the file is person_shacl.ttl. */
      snprintf(options, sizeof options, "{\"format\": \"%s\"}", formats[f]);
      snprintf(path, sizeof path, "%s/%s_%s.%s", dir, name, kinds[k].kind, formats[f]);
      char *error = NULL;
      char *text = kinds[k].fn(thread, schema, options, &error);
      FILE *out = text != NULL ? fopen(path, "wb") : NULL;
      /* Without a text out is NULL, so strlen is not reached. */
      if (out == NULL || fwrite(text, 1, strlen(text), out) != strlen(text)) {
        fprintf(stderr, "%s: %s\n", path, error != NULL ? error : "cannot write");
        ++failures;
      }
      /* Buffered bytes may fail to reach the disk only at this point. */
      if (out != NULL && fclose(out) != 0) ++failures;
      zareva_free(thread, text);
      zareva_free(thread, error);
    }
  }
  return failures;
}

int main(int argc, char **argv) {
  if (argc != 3) {
    fputs("usage: rdf_documents OUT_DIR SCHEMA_FILE\n", stderr);
    return 2;
  }
  zareva_isolate *isolate;
  zareva_thread *thread;
  if (zareva_isolate_create(&isolate, &thread) != ZAREVA_OK) return 2;
  int failures = 0;
  const int64_t meta = zareva_load_string(thread, NULL, "id: https://example.org/m\nname: m\nimports:\n  - zareva:meta\n",
                                          NULL, NULL, 0, NULL, NULL, NULL);
  const int64_t file = zareva_load_file(thread, argv[2], NULL, NULL, NULL);
  /* Both schemas must load before either is written. */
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
