/* Writes the documents of the external checkers: every document export over the metamodel
 * (zareva:meta, imported by a small root) and over the schema file given, the documents whose
 * texts the hostile checks compare over the hostile fixture, and, into refused/, the data
 * packages of two small schemas in forms the Table Schema profile refuses (a table without
 * fields, an enum without values).
 *
 *   documents OUT_DIR examples/person.yaml tests/data/hostile/descriptions.yaml
 *   -> OUT_DIR/{meta,person}_{rdfs,shacl}.{ttl,nt}, OUT_DIR/{meta,person}_scala.json,
 *      OUT_DIR/{meta,person}_er{,.skip}.mmd, OUT_DIR/{meta,person}_frictionless.json,
 *      OUT_DIR/{meta,person}_graphql{,.skip}.graphql, OUT_DIR/meta_root_graphql.graphql (the
 *      metamodel as the root schema, whose own classes the default pruning covers),
 *      OUT_DIR/hostile_{json_schema.json,zareva.yaml,zareva.json,rdfs.ttl,rdfs.nt,shacl.ttl,
 *      shacl.nt,er.mmd,frictionless.json,graphql.graphql},
 *      OUT_DIR/refused/{no_fields,no_values}_frictionless.json
 * Exit status 0 when every document was written. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "zareva/zareva.h"

typedef char *(*document_fn)(zareva_thread *, int64_t, const char *, char **);

typedef struct {
  document_fn fn;
  const char *options; /* NULL: the defaults */
  const char *suffix;  /* appended to the schema's name */
} document;

static const document kDocuments[] = {
    {zareva_rdfs, "{\"format\": \"ttl\"}", "_rdfs.ttl"},
    {zareva_rdfs, "{\"format\": \"nt\"}", "_rdfs.nt"},
    {zareva_shacl, "{\"format\": \"ttl\"}", "_shacl.ttl"},
    {zareva_shacl, "{\"format\": \"nt\"}", "_shacl.nt"},
    {zareva_scala, NULL, "_scala.json"},
    {zareva_er_diagram, NULL, "_er.mmd"},
    {zareva_er_diagram, "{\"pruningMode\": \"skip\"}", "_er.skip.mmd"},
    {zareva_frictionless, NULL, "_frictionless.json"},
    {zareva_graphql, NULL, "_graphql.graphql"},
    {zareva_graphql, "{\"pruningMode\": \"skip\"}", "_graphql.skip.graphql"},
};

/* The hostile fixture: one entry per document that hostile_check.py reads back. */
static const document kHostileDocuments[] = {
    {zareva_json_schema, NULL, "_json_schema.json"},
    {zareva_zareva, NULL, "_zareva.yaml"},
    {zareva_zareva, "{\"outputFormat\": \"json\"}", "_zareva.json"},
    {zareva_rdfs, "{\"format\": \"ttl\"}", "_rdfs.ttl"},
    {zareva_rdfs, "{\"format\": \"nt\"}", "_rdfs.nt"},
    {zareva_shacl, "{\"format\": \"ttl\"}", "_shacl.ttl"},
    {zareva_shacl, "{\"format\": \"nt\"}", "_shacl.nt"},
    {zareva_er_diagram, NULL, "_er.mmd"},
    {zareva_frictionless, NULL, "_frictionless.json"},
    {zareva_graphql, NULL, "_graphql.graphql"},
};

static const document kPackage = {zareva_frictionless, NULL, "_frictionless.json"};
static const document kGraphQl = {zareva_graphql, NULL, "_graphql.graphql"};

static int write_document(zareva_thread *thread, int64_t schema, const document *doc, const char *dir,
                          const char *name) {
  char path[4096];
  snprintf(path, sizeof path, "%s/%s%s", dir, name, doc->suffix);
  char *error = NULL;
  char *text = doc->fn(thread, schema, doc->options, &error);
  FILE *out = text != NULL ? fopen(path, "wb") : NULL;
  int failed = out == NULL || fwrite(text, 1, strlen(text), out) != strlen(text);
  if (failed) fprintf(stderr, "%s: %s\n", path, error != NULL ? error : "cannot write");
  if (out != NULL && fclose(out) != 0) failed = 1;
  zareva_free(thread, text);
  zareva_free(thread, error);
  return failed;
}

static int64_t load(zareva_thread *thread, const char *text) {
  return zareva_load_string(thread, NULL, text, NULL, NULL, 0, NULL, NULL, NULL);
}

#define REFUSED_HEAD                                                                              \
  "id: https://example.org/r\nname: r\nimports:\n  - zareva:types\n"                              \
  "prefixes:\n  zareva: https://w3id.org/zareva/\ndefault_range: string\n"

int main(int argc, char **argv) {
  if (argc != 4) {
    fputs("usage: documents OUT_DIR SCHEMA_FILE HOSTILE_FILE\n", stderr);
    return 2;
  }
  zareva_isolate *isolate;
  zareva_thread *thread;
  if (zareva_isolate_create(&isolate, &thread) != ZAREVA_OK) return 2;
  const int64_t meta = load(thread, "id: https://example.org/m\nname: m\nimports:\n  - zareva:meta\n");
  const int64_t meta_root = zareva_load_file(thread, "zareva:meta", NULL, NULL, NULL);
  const int64_t file = zareva_load_file(thread, argv[2], NULL, NULL, NULL);
  const int64_t hostile = zareva_load_file(thread, argv[3], NULL, NULL, NULL);
  const int64_t no_fields = load(thread, REFUSED_HEAD "classes:\n  Empty: {}\n");
  const int64_t no_values = load(thread, REFUSED_HEAD "classes:\n  Thing:\n    attributes:\n      kind:\n"
                                                      "        range: kinds\nenums:\n  kinds: {}\n");
  char refused[4096];
  snprintf(refused, sizeof refused, "%s/refused", argv[1]);
  int failures = 0;
  if (meta == 0 || meta_root == 0 || file == 0 || hostile == 0 || no_fields == 0 || no_values == 0) {
    fputs("a schema did not load\n", stderr);
    ++failures;
  } else {
    for (size_t d = 0; d < sizeof kDocuments / sizeof kDocuments[0]; ++d) {
      failures += write_document(thread, meta, &kDocuments[d], argv[1], "meta");
      failures += write_document(thread, file, &kDocuments[d], argv[1], "person");
    }
    for (size_t d = 0; d < sizeof kHostileDocuments / sizeof kHostileDocuments[0]; ++d)
      failures += write_document(thread, hostile, &kHostileDocuments[d], argv[1], "hostile");
    failures += write_document(thread, meta_root, &kGraphQl, argv[1], "meta_root");
    failures += write_document(thread, no_fields, &kPackage, refused, "no_fields");
    failures += write_document(thread, no_values, &kPackage, refused, "no_values");
  }
  zareva_close(thread, meta);
  zareva_close(thread, meta_root);
  zareva_close(thread, file);
  zareva_close(thread, hostile);
  zareva_close(thread, no_fields);
  zareva_close(thread, no_values);
  zareva_isolate_tear_down(thread);
  return failures == 0 ? 0 : 1;
}
