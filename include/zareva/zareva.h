/* libzareva: the ZareVA schema language as a native library.
 *
 * A host creates a runtime context (an isolate) and receives a thread handle for the calling
 * thread; every other thread that calls in attaches itself first. Every entry point takes the
 * calling thread's handle first and runs entirely on the calling thread; the library starts no
 * threads of its own.
 *
 *   zareva_isolate *iso; zareva_thread *th;
 *   if (zareva_isolate_create(&iso, &th) != ZAREVA_OK) abort();
 *   char *report = NULL, *error = NULL;
 *   int64_t schema = zareva_load_file(th, "person.yaml", NULL, &report, &error);
 *   ...
 *   zareva_free(th, report); zareva_free(th, error);
 *   zareva_close(th, schema);
 *   zareva_isolate_tear_down(th);
 *
 * Conventions of every zareva_ entry point:
 * - Thread handle: a NULL thread handle prints one line to standard error and ends the process
 *   with exit status 2. A non-NULL handle must be one that zareva_isolate_create or
 *   zareva_thread_attach gave the calling thread and that is still attached; anything else (a
 *   detached handle, one of another thread, a pointer the library never returned) is not
 *   checked, and what happens then is undefined. zareva_free alone takes any handle the
 *   library gave, also one detached or torn down since.
 * - Texts in are NUL-terminated UTF-8; NULL means absent, which differs from "". Malformed
 *   UTF-8 does not fail a call: each maximal malformed sequence reads as one U+FFFD, as in
 *   schema files. The library never keeps or writes a text it is given.
 * - Out-parameters (char **) may be NULL when the result is not wanted. Each non-NULL one is set
 *   to NULL on entry, before anything else happens, and is written at most once more.
 * - Returned texts (results and out-parameters) are NUL-terminated UTF-8 blocks of the C
 *   allocator that belong to the caller from the moment the call returns; release each once
 *   with zareva_free. The library never touches them again. A text that would hold a NUL
 *   character is never returned cut short: the call fails instead.
 * - Failures never leave an entry point: a call that fails returns NULL (texts) or 0 (schema
 *   handles) and stores its error text through the error out-parameter. Without memory for the
 *   error text the call still fails, with the error out-parameter left NULL.
 * - Options are a JSON object per call (NULL or "" means all defaults). The load options have
 *   one key, "inferMessages" (boolean, default true): complete every reported issue with its
 *   message and details. Malformed options fail with "malformed options: " and the reason.
 * - Schema handles are numbered from 1 upward per isolate, one per successful load, and never
 *   reused; 0 and negative numbers never name a schema.
 *
 * Threads: any attached thread may call any entry point at any time, also concurrently with
 * other threads and on the same schema handle. A call that has found its schema keeps using it
 * to its end even when another thread closes the handle meanwhile. Calls made while, or after,
 * the isolate is being torn down are not allowed; what they do is undefined.
 */
#ifndef ZAREVA_ZAREVA_H
#define ZAREVA_ZAREVA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define ZAREVA_API __attribute__((visibility("default")))
#else
#define ZAREVA_API
#endif

/* ---- Runtime context ------------------------------------------------------------------------ */

typedef struct zareva_isolate zareva_isolate;
typedef struct zareva_thread zareva_thread;

/* Results of the runtime-context functions. */
#define ZAREVA_OK 0
#define ZAREVA_ERROR_ARGUMENT 1 /* a required pointer argument was NULL, or not attached */
#define ZAREVA_ERROR_MEMORY 2   /* no memory for the isolate or the thread record */

/* Creates an isolate, with an empty schema handle table, and attaches the calling thread to it.
 * Both out-parameters must be non-NULL; both are set to NULL first and, on ZAREVA_OK, to the new
 * isolate and the calling thread's handle. Isolates share nothing: each numbers its schemas from
 * 1. May be called from any thread at any time.
 *
 *   zareva_isolate *iso; zareva_thread *th;
 *   if (zareva_isolate_create(&iso, &th) != ZAREVA_OK) abort();
 */
ZAREVA_API int zareva_isolate_create(zareva_isolate **isolate, zareva_thread **thread);

/* Attaches the calling thread to `isolate` and stores its thread handle through `thread` (set to
 * NULL first). A thread that is already attached receives the handle it has. Safe concurrently
 * with every call but zareva_isolate_tear_down.
 *
 *   zareva_thread *th;
 *   zareva_thread_attach(iso, &th);   // in each worker thread, before its first call
 */
ZAREVA_API int zareva_thread_attach(zareva_isolate *isolate, zareva_thread **thread);

/* Detaches the thread whose handle this is; the handle is invalid afterwards. The thread must
 * not be inside a call. Schemas stay open: they belong to the isolate, not to a thread.
 * NULL gives ZAREVA_ERROR_ARGUMENT. */
ZAREVA_API int zareva_thread_detach(zareva_thread *thread);

/* The calling thread's handle in `isolate`, or NULL when the thread is not attached to it (or
 * `isolate` is NULL). Does not attach. */
ZAREVA_API zareva_thread *zareva_thread_current(zareva_isolate *isolate);

/* Tears down the isolate of `thread`: drops every schema that was not closed and invalidates the
 * isolate and every thread handle of it. No other thread may be inside a call into this isolate
 * or enter one afterwards; texts returned earlier stay valid and are still released with
 * zareva_free. NULL gives ZAREVA_ERROR_ARGUMENT. */
ZAREVA_API int zareva_isolate_tear_down(zareva_thread *thread);

/* ---- Entry points --------------------------------------------------------------------------- */

/* The version of this C interface; 2 for this header. Never fails.
 *
 *   if (zareva_abi_version(th) != 2) abort();
 */
ZAREVA_API int32_t zareva_abi_version(zareva_thread *thread);

/* The build information: a JSON object with, in this order, "abi_version" (2),
 * "keplith_version", "metamodel_version", "platform" ("NATIVE"), "runtime" (the C library's
 * name and version, for example "glibc 2.36"; left out when unknown) and "compiler_version".
 * Returns the text (the caller's, release with zareva_free) or NULL with the error text through
 * `error` (may be NULL). Concurrent calls are safe and give the same text.
 *
 *   char *info = zareva_build_info(th, NULL);
 *   puts(info); zareva_free(th, info);
 */
ZAREVA_API char *zareva_build_info(zareva_thread *thread, char **error);

/* Loads the schema file at `path` with its imports (relative files, and the built-in schemas
 * "zareva:types" and the like) and opens it.
 * - Loaded: returns the new schema handle and stores the validation report (a JSON object with
 *   "issues" and "validation_run_id", the path exactly as given) through `report`.
 * - Did not load (unreadable, not YAML, not a schema, a failing import, fatal problems):
 *   returns 0, stores the report of the problems through `report`; `error` stays NULL. A NULL
 *   path is such a load, reported as one UnexpectedError issue with "validation_run_id" null.
 * - Failed (malformed `options`, no memory, ...): returns 0, `report` stays NULL, the error text
 *   goes through `error`. A failure never leaves a schema open.
 * `options` may be NULL; `report` and `error` may be NULL. Both returned texts are the caller's.
 *
 *   int64_t h = zareva_load_file(th, "schema.yaml", "{\"inferMessages\": false}", &report, &error);
 */
ZAREVA_API int64_t zareva_load_file(zareva_thread *thread, const char *path, const char *options,
                                    char **report, char **error);

/* Loads a schema from memory. `names` and `bodies` are two parallel arrays of `count` texts, the
 * import map: an import (or `path`) names a body by its name, where "a", "a/" and "a.yaml" all
 * find the name "a"; a later equal name replaces an earlier one. A count below 1 means no
 * imports and the arrays are not read; with a count of 1 or more, a NULL array fails the call,
 * a NULL name fails the call and a NULL body fails the load when it is read.
 * With a `path` the root document is the body the import map holds under it (`text` is not
 * read) and the report carries "validation_run_id"; without one `text` is the root document and
 * the report has no run id. Neither path nor text fails the call. Results and ownership as for
 * zareva_load_file.
 *
 *   const char *names[] = {"common"}, *bodies[] = {common_yaml};
 *   int64_t h = zareva_load_string(th, NULL, main_yaml, names, bodies, 1, NULL, &report, &error);
 */
ZAREVA_API int64_t zareva_load_string(zareva_thread *thread, const char *path, const char *text,
                                      const char **names, const char **bodies, int32_t count,
                                      const char *options, char **report, char **error);

/* The lint report of an open schema: a JSON object with the single key "issues" (indentation 2),
 * its fatal problems when there are any, otherwise its errors followed by its warnings, the same
 * list as in the report of its load. `options` are the load options. Returns the text (the
 * caller's, release with zareva_free) or NULL with the error text through `error` (may be NULL):
 * "schema handle N is unknown or already closed" (before the options are read), or malformed
 * options. Concurrent calls on one handle are safe and give equal texts.
 *
 *   char *lint = zareva_lint(th, schema, "{\"inferMessages\": false}", &error);
 *   puts(lint); zareva_free(th, lint);
 */
ZAREVA_API char *zareva_lint(zareva_thread *thread, int64_t handle, const char *options, char **error);

/* ---- Documents of a loaded schema ------------------------------------------------------------
 * Each takes a schema handle and `options`, a JSON object text (NULL or "" for every default;
 * an unknown key, a repeated key or a wrong value fails with "malformed options: ..."). Returns
 * the document (the caller's, release with zareva_free) or NULL with the error text through
 * `error` (may be NULL). An unknown or closed handle fails with "schema handle N is unknown or
 * already closed", before the options are read. Concurrent calls, also on one handle, are safe.
 */

/* The RDF Schema vocabulary of the schema: an rdfs:Class per class and enumeration IRI, an
 * rdf:Property per IRI of a non-identifier slot that a class uses, permissible values typed
 * with their enumerations. Options: "format" ("ttl" or "turtle", the default; "nt" or
 * "ntriples"), "onlyClassesFromRootSchema" (false; true keeps the classes and enumerations of
 * schemas with the root schema's id).
 *
 *   char *ttl = zareva_rdfs(th, h, "{\"format\": \"ttl\"}", &error);
 */
ZAREVA_API char *zareva_rdfs(zareva_thread *thread, int64_t handle, const char *options, char **error);

/* The SHACL shapes of the schema: a closed sh:NodeShape per class with a property shape per
 * non-identifier attribute, and an sh:PropertyGroup per slot named as a slot_group. Options:
 * "format" (as for zareva_rdfs), "open" (false; true leaves every shape open),
 * "onlyClassesFromRootSchema" (false; true keeps the classes of the root schema alone).
 *
 *   char *shapes = zareva_shacl(th, h, NULL, &error);
 */
ZAREVA_API char *zareva_shacl(zareva_thread *thread, int64_t handle, const char *options, char **error);
/* The GraphQL schema document (SDL) of a loaded schema: "# GENERATED FROM ZAREVA", a blank line,
 * then the definitions, a blank line between two, and a final line feed. Abstract and mixin
 * classes become interfaces; a concrete class that other classes extend becomes an interface
 * "<Name>Interface" and an object type that implements it; other classes object types. Each
 * implements every interface it reaches through its parents. Then the scalar Any (when the Any
 * class is covered), the enums (one without values as a custom scalar), and a custom scalar for
 * each covered type without a built-in GraphQL counterpart (String, Int, Float, Boolean). A class
 * without fields, or implementing an interface without fields, gets the field "_: String".
 * Descriptions become block strings, each """ inside written \""", or quoted strings with escapes
 * where a block would not read back as the text (control characters, blank lines at either end,
 * an indentation common to all lines). `options` (NULL or "" for the defaults): {"pruningMode":
 * "schema", "metadataLanguage": "en"}; "pruningMode" is "skip", "schema", "treeRoot" or
 * {"treeRoot": "<class>"}. Returns the document (the caller's, release with zareva_free) or NULL
 * with the error text through `error` (may be NULL): "schema handle N is unknown or already
 * closed" (checked before the options), "malformed options: ...", an unknown tree-root class, an
 * empty name or alias, an invalid slot range, or a name declared twice ("duplicate GraphQL name
 * 'N': class 'a' and enum 'b'"). Nothing is returned in part. Concurrent calls are safe, also on
 * one handle.
 *
 *   char *sdl = zareva_graphql(th, h, "{\"pruningMode\": \"skip\"}", &error);
 */
ZAREVA_API char *zareva_graphql(zareva_thread *thread, int64_t handle, const char *options, char **error);

/* The Scala 3 sources of a loaded schema, as one JSON object (two-blank indentation) that maps
 * each file name to the file's text: one file per class (records with their inference and merge
 * functions; the Any class as a type alias), per enum with values of its own and per type outside
 * "zareva:types", then "Prefixes.scala" for the root schema's emit_prefixes, in this order.
 * `options` (NULL or "" for the defaults): {"package": "zantrel.zareva.metamodel",
 * "generateEmitPrefixes": true, "metadataLanguage": "en"}.
 * Returns the text (the caller's, release with zareva_free) or NULL with the error text through
 * `error` (may be NULL): "schema handle N is unknown or already closed" (checked before the
 * options), "malformed options: ...", or why the schema has no Scala form (a name that no
 * identifier or file can carry, two files, cases or fields of one name, a package that is not a
 * Scala package name, an unknown prefix to emit, a broken equals_expression). Nothing is
 * returned in part. Concurrent calls are safe, also on one handle.
 *
 *   char *files = zareva_scala(th, h, "{\"package\": \"my.model\"}", &error);
 */
ZAREVA_API char *zareva_scala(zareva_thread *thread, int64_t handle, const char *options, char **error);

/* The Mermaid erDiagram of the schema: an entity per class the pruning mode selects (sorted by
 * aliased name; the Any class never), an attribute line per slot ranged on a type, an enum or
 * Any (PK for the identifier, UK for a key, "[]" when multivalued, "?" when not required), and
 * a relationship line per slot ranged on another selected class ("--" inlined, ".." referenced).
 * Names Mermaid cannot read bare are quoted or rewritten. Options: "pruningMode" ("schema", the
 * default; "skip"; "treeRoot", also "tree-root" and "tree_root"; or {"treeRoot": "ClassName"}),
 * "optionalMarker" (true; false marks no attribute). Fails for a tree-root class that no loaded
 * schema declares.
 *
 *   char *mmd = zareva_er_diagram(th, h, "{\"pruningMode\": \"skip\"}", &error);
 */
ZAREVA_API char *zareva_er_diagram(zareva_thread *thread, int64_t handle, const char *options, char **error);

/* A Frictionless tabular data package of the schema, as one JSON object (two-blank indentation)
 * that maps each file name to the file's text: "datapackage.json" first, then one table schema
 * "schemas/<table>.json" per table, in table order (no data files). A table per class the
 * pruning mode selects, except the Any class and abstract classes and mixins other than the tree
 * root. Options: "pruningMode" ("skip", the default; otherwise as for zareva_er_diagram),
 * "skipClassesWithoutIdentifier" (false), "metadataLanguage" ("en": the language of the field
 * titles and descriptions). Fails with "No classes to put in the data package - ..." when no
 * class is left, and for an unknown tree-root class. Nothing is returned in part.
 *
 *   char *files = zareva_frictionless(th, h, "{\"skipClassesWithoutIdentifier\": true}", &error);
 */
ZAREVA_API char *zareva_frictionless(zareva_thread *thread, int64_t handle, const char *options, char **error);

/* Closes a schema handle. An unknown, closed, zero or negative handle is ignored; never fails.
 * Calls on other threads that already use the schema finish normally; the number is not issued
 * again. */
ZAREVA_API void zareva_close(zareva_thread *thread, int64_t handle);

/* Releases a text that the library returned (a document, a report or an error text). NULL is
 * ignored. Each text is released exactly once; any other pointer is undefined behaviour.
 * Releasing needs nothing of the isolate: `thread` may have been detached, or its isolate torn
 * down, since the text was returned (only a NULL handle still ends the process). */
ZAREVA_API void zareva_free(zareva_thread *thread, char *text);

/* ---- Documents about a loaded schema -------------------------------------------------------
 * Each takes a schema handle and an options text (a JSON object, or NULL or "" for every
 * default) and returns the document (the caller's, release with zareva_free) or NULL with the
 * error text through `error` (may be NULL). An unknown handle is reported before the options are
 * read; options that do not decode give an error text starting "malformed options: ". Nothing
 * of a failed document is returned. Concurrent calls, also on one handle, are safe. */

/* The schema as one JSON Schema 2020-12 document (non-ASCII text unescaped). Without a tree
 * root "$defs" holds every class and every enum of every loaded schema; with one (the first
 * class of the root schema marked tree_root, or the class that "treeRoot" names) the root value
 * refers to it and "$defs" holds the classes it reaches through inlined slots, the extra
 * definitions "C__identifier_optional" and "C__simple_dict_value" that dictionaries of C need,
 * and every enum. A class is defined under its alias, else its name in Pascal case; a property
 * is named by the slot's alias, else its escaped name. Options:
 * - "open": true lets class schemas admit properties they do not list (default false).
 * - "treeRoot": the class to use as tree root, of any loaded schema; an unknown one fails with
 *   "Could not find class 'C' defined as the tree root override".
 * - "treeRootInlineType": how the root value holds the tree root: "plain" (default, or the
 *   class's tree_root_as), "optional", "list", "simpleDict" or "compactDict".
 * - "indentationStep": spaces per level (default 2; 0 writes compact JSON; a negative step fails).
 * - "metadataLanguage": the language of titles and descriptions (default "en"); a title missing
 *   in that language falls back to the element's name.
 * Two classes, or a class and an enum, under one definition name, and two slots of one class
 * under one property name, fail the call ("duplicate JSON Schema definition name ...").
 *
 *   char *doc = zareva_json_schema(th, h, "{\"treeRoot\": \"Container\"}", &error);
 */
ZAREVA_API char *zareva_json_schema(zareva_thread *thread, int64_t handle, const char *options,
                                    char **error);

/* The schema as one normalised, self-contained ZareVA schema: the root schema's own fields, its
 * import list empty, and the classes, types, enums (and with "skipClassDerivation" the
 * schema-level slots) of every loaded schema that the pruning mode keeps, each with its URI and
 * "from_schema". By default each class is written with its induced slots as attributes and
 * without is_a, mixins, slots and slot_usage. Options:
 * - "pruningMode": "skip" (default: everything), "schema" (what the root schema's classes
 *   reach), "treeRoot" (what the tree-root class reaches) or {"treeRoot": "Class"}; an unknown
 *   class fails with "Could not find class 'Class' defined as the tree root override".
 * - "skipClassDerivation": true keeps classes as declared and writes the schema-level slots.
 * - "outputFormat": "yaml" (default) or "yml", or "json" (indented by 2).
 *
 *   char *doc = zareva_zareva(th, h, "{\"outputFormat\": \"json\"}", &error);
 */
ZAREVA_API char *zareva_zareva(zareva_thread *thread, int64_t handle, const char *options,
                               char **error);

#ifdef __cplusplus
}
#endif

#endif /* ZAREVA_ZAREVA_H */
