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
 *   char *doc = schema != 0 ? zareva_json_schema(th, schema, NULL, &error) : NULL;
 *   ...
 *   zareva_free(th, doc); zareva_free(th, report); zareva_free(th, error);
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
 * - Returned texts (results and out-parameters) are NUL-terminated UTF-8 that belong to the
 *   caller from the moment the call returns; release each once with zareva_free, never with
 *   free() (the library's allocator need not be the host's). The library never touches them
 *   again. A text that would hold a NUL character is never returned cut short: the call fails
 *   instead.
 * - Failures never leave an entry point: a call that fails returns NULL (texts) or 0 (schema
 *   handles) and stores its error text through the error out-parameter. Without memory for the
 *   error text the call still fails, with the error out-parameter left NULL. Error texts are
 *   written for people, not parsed: a refusal's own text ("schema handle 7 is unknown or
 *   already closed", "malformed options: unexpected field \"x\", offset: 0x00000004"), or a
 *   kind and a message ("invalid argument: import map has 2 entries but no array",
 *   "out of memory: malloc of unmanaged memory", "InferenceException: ...").
 * - Options are a JSON object per call; NULL or "" means all defaults, and so does "{}". Each
 *   export lists its keys with their types and defaults. An unknown key, a repeated key, a value
 *   of the wrong type, JSON null for the whole object and anything after the object fail with
 *   "malformed options: ", the reason and the byte offset. A text option given null keeps its
 *   default; a boolean, a number or a choice ("pruningMode", "format", "outputFormat") given
 *   null fails.
 * - "pruningMode" (where an export has it) chooses what it covers: "skip" (everything loaded),
 *   "schema" (what the classes of the root schema itself reach), "treeRoot" (also "tree-root"
 *   or "tree_root": what the root schema's tree_root class reaches, as "schema" when it has
 *   none) or {"treeRoot": "Class"} (what that class reaches). A class
 *   is named as the schema writes it, never in the case an output shows it; a name that no
 *   loaded schema declares fails with "Could not find class 'Class' defined as the tree root
 *   override".
 * - Schema handles are numbered from 1 upward per isolate, one per successful load, and never
 *   reused; 0 and negative numbers never name a schema.
 *
 * Reports. A load returns a validation report and zareva_lint a lint report, both one JSON
 * object, indented by 2, with "issues" (an array, possibly empty) and, for a load that named a
 * path, "validation_run_id" (the path exactly as given; null for a NULL path):
 *
 *   {
 *     "issues": [
 *       {
 *         "issue_type": "NoTreeRootClass",
 *         "location": {
 *           "schema_id": "https://example.org/good"
 *         },
 *         "message": "No 'tree_root' class is defined in the schema",
 *         "severity": "WARNING"
 *       }
 *     ],
 *     "validation_run_id": "good.yaml"
 *   }
 *
 * Each issue's keys stand in alphabetical order; absent ones are left out:
 * - "issue_type": the kind, see below. "severity": "FATAL", "ERROR" or "WARNING", fixed by the
 *   kind.
 * - "message" (one line) and "details" (longer; eight kinds): filled unless the options say
 *   {"inferMessages": false}.
 * - "location": an object, possibly empty, with "code_region" ({"end_column", "end_line",
 *   "start_column", "start_line"}, numbers counted from 1, the end pair only where known),
 *   "json_pointer" (into the schema document) and "schema_id" (the id of the schema concerned).
 * - The kind's own keys (texts, and "class_names" and "slot_names" arrays of texts):
 *   FATAL: InvalidDefaultRange; InvalidRange ("actual_type", "range_value"); SchemaIdClash;
 *     SchemaImportError ("import_uri", "reason"); SchemaParseError ("parser_message",
 *     "source_uri"); UnexpectedError ("reason"); UnknownReference ("reference_value");
 *     UnknownStringReference.
 *   ERROR: InvalidKeyOrIdSlotType ("class_name", "element_name"); InvalidUriOrCurie
 *     ("element_name", "element_type", "uri_or_curie"); MultipleKeyOrIdSlots ("class_name",
 *     "slot_names"); MultipleTreeRoots ("class_names"); NonUniqueName ("element_name",
 *     "used_for"); UndefinedPrefix ("prefix").
 *   WARNING: InvalidSlotUsage ("class_name", "slot_names"); NoTreeRootClass;
 *     UndefinedDefaultRange.
 * A FATAL issue means the schema did not load: its load returns handle 0. A schema that loads
 * may still have ERROR issues, and the exports take its handle all the same; a host that wants
 * only sound schemas checks that no issue of the load report has "severity": "ERROR" before it
 * uses the handle (WARNING issues are advice).
 *
 * Built-in schemas: an import (or a load_file path) "zareva:NAME", or the ZareVA namespace
 * "https://w3id.org/zareva/" followed by NAME, is served by the library itself, for NAME one of
 * meta (the metamodel, 1.11.0), types, extended_types, mappings, extensions, annotations, units,
 * datasets, array and validation (the schema of the reports above). Most schemas import
 * "zareva:types" for string, integer and the other basic types.
 *
 * Threads: any attached thread may call any entry point at any time, also concurrently with
 * other threads and on the same schema handle. A call that has found its schema keeps using it
 * to its end even when another thread closes the handle meanwhile. Calls made while, or after,
 * the isolate is being torn down are not allowed; what they do is undefined. The process may end
 * (exit, a return from main) while other threads are inside calls. A child forked while another
 * thread is inside a call must make no call into the library; one forked while no other thread
 * is inside a call keeps working.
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
 * NULL first). A thread that is already attached receives the handle it has. The handle ends
 * when the thread detaches or exits, whichever comes first: detach a thread before it exits
 * when you can, but a thread that exits attached leaves nothing behind, and a later thread is
 * never taken for it. The thread's exit handlers may still use its handle (call any entry point,
 * then detach): destructors of C++ thread_local objects, made before or after the attach, and
 * pthread key destructors, since the library ends what it keeps for the thread after them, in
 * the next to last round of key destructors (of PTHREAD_DESTRUCTOR_ITERATIONS; the last is left
 * to runtimes such as the sanitizers). Only a key destructor that has set its key again twice
 * may run after that end, and must not use the handle there (an attach there fails with
 * ZAREVA_ERROR_MEMORY). A thread's first call may also come from an exit handler: from a
 * thread_local destructor, all of this holds. From a key destructor, whose round the library cannot
 * know, what it keeps for the thread ends when the library's own key destructor next runs: later in
 * the same round when the host's key runs before the library's, early in the next when after. Key
 * destructors run in the order of the keys' numbers, and a new key takes the lowest free number;
 * the library makes its key at the process's first zareva_isolate_create, so a key made before
 * that runs first unless a key deleted before that freed a lower number for the library's. Use the
 * handle only within that destructor's call (detach there or let it end); an attach after the end
 * fails with ZAREVA_ERROR_MEMORY. Such a thread leaves 32 bytes with the C library (its node for a
 * thread_local destructor registered too late to run). When its first call comes in round 3
 * through a key that runs after the library's, the end comes in the last round, in which sanitizer
 * runtimes have already ended the thread; when it comes in the last round itself (from a destructor
 * that has set its key again three times) through such a key, nothing ends: what the library made
 * for the thread (its record and per-thread buffers, some 33 KB after an export) stays allocated.
 * The thread that runs main is the exception: the C library runs its key destructors (from
 * pthread_exit) before its thread_local destructors, which run inside exit and only when it was the
 * last thread, so what the library keeps for it stays until the process ends: its key destructors,
 * in any round, and its thread_local destructors may use its handle, then detach.
 * Any other thread's first call registers a thread_local destructor, which the C library does under
 * the dynamic loader's lock: a thread waited for by another inside dlopen (a worker that a
 * plug-in's constructor starts and joins) must not make its first call there, or both wait for ever.
 * dlclose leaves the library loaded, so that the end still runs for every thread that called in.
 * Safe concurrently with every call but zareva_isolate_tear_down.
 *
 *   zareva_thread *th;
 *   zareva_thread_attach(iso, &th);   // in each worker thread, before its first call
 */
ZAREVA_API int zareva_thread_attach(zareva_isolate *isolate, zareva_thread **thread);

/* Detaches the thread whose handle this is; the handle is invalid afterwards. The thread must
 * not be inside a call. Schemas stay open: they belong to the isolate, not to a thread.
 * NULL gives ZAREVA_ERROR_ARGUMENT.
 *
 *   zareva_thread_detach(th);   // a worker, after its last call
 */
ZAREVA_API int zareva_thread_detach(zareva_thread *thread);

/* The calling thread's handle in `isolate`, or NULL when the thread is not attached to it (never
 * attached, detached since, or `isolate` is NULL). Does not attach.
 *
 *   zareva_thread *th = zareva_thread_current(iso);
 *   if (th == NULL) zareva_thread_attach(iso, &th);
 */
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

/* Loads the schema file at `path` with its imports (files relative to the importing file's
 * folder, and the built-in schemas) and opens it. A path that does not end in ".yaml" or ".yml"
 * is read with ".yaml" appended, after one trailing "/" or "\\" is dropped: "schemas/core" and
 * "schemas/core/" both read "schemas/core.yaml"; imports are named the same way.
 * - Loaded: returns the new schema handle and stores the validation report (see Reports above:
 *   the lint problems, ERROR and WARNING issues; "validation_run_id" is the path exactly as
 *   given) through `report`.
 * - Did not load (unreadable, not YAML, not a schema, a failing import, fatal problems):
 *   returns 0, stores the report of the FATAL problems through `report`; `error` stays NULL.
 *   A file that cannot be read is a SchemaImportError whose "reason" is the path and the
 *   system's reason: "missing.yaml (No such file or directory)". A NULL path is such a load,
 *   reported as one UnexpectedError issue with "validation_run_id" null.
 * - Failed (malformed `options`, no memory, ...): returns 0, `report` stays NULL, the error text
 *   goes through `error`. A failure never leaves a schema open.
 * `options` may be NULL; `report` and `error` may be NULL. Both returned texts are the caller's.
 * Options: "inferMessages" (boolean, default true): false leaves out every issue's "message"
 * and "details".
 *
 *   int64_t h = zareva_load_file(th, "schema.yaml", "{\"inferMessages\": false}", &report, &error);
 *   if (h == 0) fprintf(stderr, "%s\n", error != NULL ? error : report);
 */
ZAREVA_API int64_t zareva_load_file(zareva_thread *thread, const char *path, const char *options,
                                    char **report, char **error);

/* Loads a schema from memory. `names` and `bodies` are two parallel arrays of `count` texts, the
 * import map: an import (or `path`) names a body by its name, where "a", "a/" and "a.yaml" all
 * find the name "a". Of two equal names the later body wins. Of names that differ but read
 * alike ("common/" then "common") the earlier wins, except that a name written exactly as it
 * reads ("common.yaml") always wins. Built-in schemas never come from the map. A count below 1
 * means no imports and the arrays are not read; with a count of 1 or more, a NULL array fails
 * the call ("invalid argument: import map has 2 entries but no array"), a NULL name fails the
 * call ("missing value: import name 1 is NULL") and a NULL body fails the load when it is
 * read. The library copies what it needs; the arrays are the caller's.
 * With a `path` the root document is the body the import map holds under it (`text` is not
 * read) and the report carries "validation_run_id"; without one `text` is the root document and
 * the report has no run id. Neither path nor text fails the call. Results, ownership and
 * options as for zareva_load_file.
 *
 *   const char *names[] = {"common"}, *bodies[] = {common_yaml};
 *   int64_t h = zareva_load_string(th, NULL, main_yaml, names, bodies, 1, NULL, &report, &error);
 */
ZAREVA_API int64_t zareva_load_string(zareva_thread *thread, const char *path, const char *text,
                                      const char **names, const char **bodies, int32_t count,
                                      const char *options, char **report, char **error);

/* The lint report of an open schema: a JSON object with the single key "issues" (see Reports
 * above), its errors followed by its warnings, the same list as in the report of its load.
 * Options as for zareva_load_file ("inferMessages", boolean, default true). Returns the text (the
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
 * already closed", before the options are read. Nothing of a failed document is returned. A
 * call that runs out of memory fails with an error text starting "out of memory" and leaves
 * the handle usable. Concurrent calls, also on one handle, are safe.
 * Every document derives the classes' induced slots, but zareva_zareva's with
 * "skipClassDerivation": a schema whose classes together have more than 10000000 (each class
 * counting the attributes and slots of itself and its ancestors) is refused with "Too many
 * induced slots: ..." naming the count, before any work, by every export but that one, which
 * derives none and writes the document. The handle stays usable. A load meets the same refusal
 * when the schema has an identifier or key slot.
 */

/* The RDF Schema vocabulary of the schema: an rdfs:Class per class and enumeration IRI, an
 * rdf:Property per IRI of a non-identifier slot that a class uses, permissible values typed
 * with their enumerations. Options:
 * - "format" (text, default "ttl"): "ttl" or "turtle" for Turtle, "nt" or "ntriples" for
 *   N-Triples; nothing else.
 * - "onlyClassesFromRootSchema" (boolean, default false): true keeps the classes and
 *   enumerations of schemas with the root schema's id.
 *
 *   char *ttl = zareva_rdfs(th, h, "{\"format\": \"ttl\"}", &error);
 */
ZAREVA_API char *zareva_rdfs(zareva_thread *thread, int64_t handle, const char *options, char **error);

/* The SHACL shapes of the schema: an sh:NodeShape per class with a property shape per
 * non-identifier attribute, and an sh:PropertyGroup per slot named as a slot_group. Options:
 * - "open" (boolean, default false): false closes the shape of every class that is neither
 *   abstract nor a mixin (only rdf:type and the identifier slot are ignored), so a node with a
 *   property its class does not have, one of a subclass say, does not conform; true leaves
 *   every shape open.
 * - "onlyClassesFromRootSchema" (boolean, default false): true gives shapes to the classes of
 *   the root schema alone.
 * - "format" (text, default "ttl"): as for zareva_rdfs.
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
 * an indentation common to all lines). No root operation type is written (no Query, no schema
 * definition): a host that serves the types adds its own Query type. Options:
 * - "pruningMode" (choice, default "schema"): the classes covered, see the conventions above;
 *   enums and types follow from them.
 * - "metadataLanguage" (text, default "en"): the language descriptions are taken in.
 * Fails besides for an empty name or alias, an invalid slot range, or a name declared twice
 * ("duplicate GraphQL name 'N': class 'a' and enum 'b'"); nothing is returned in part.
 *
 *   char *sdl = zareva_graphql(th, h, "{\"pruningMode\": \"skip\"}", &error);
 */
ZAREVA_API char *zareva_graphql(zareva_thread *thread, int64_t handle, const char *options, char **error);

/* The Scala 3 sources of a loaded schema, as one JSON object (two-blank indentation) that maps
 * each file name to the file's text: one file per class (records with their inference and merge
 * functions; the Any class as a type alias), per enum with values of its own and per type outside
 * "zareva:types", then "Prefixes.scala" for the root schema's emit_prefixes, in this order.
 * Every file imports zantrel.zareva.runtime.*, the runtime package of the merge, inference and
 * text functions that the records call; this library does not ship it, so the sources compile
 * only beside an implementation of it. Options:
 * - "package" (text, default "zantrel.zareva.metamodel"): the package clause of every file.
 * - "generateEmitPrefixes" (boolean, default true): false leaves "Prefixes.scala" out.
 * - "metadataLanguage" (text, default "en"): the language doc comments are taken in.
 * Fails besides with why the schema has no Scala form (a name that no identifier or file can
 * carry, two files, cases or fields of one name, a package that is not a Scala package name,
 * an unknown prefix to emit, a broken equals_expression).
 *
 *   char *files = zareva_scala(th, h, "{\"package\": \"my.model\"}", &error);
 */
ZAREVA_API char *zareva_scala(zareva_thread *thread, int64_t handle, const char *options, char **error);

/* The Mermaid erDiagram of the schema: an entity per class the pruning mode selects (sorted by
 * aliased name; the Any class never), an attribute line per slot ranged on a type, an enum or
 * Any (PK for the identifier, UK for a key, "[]" when multivalued, "?" when not required), and
 * a relationship line per slot ranged on another selected class ("--" inlined, ".." referenced).
 * Names Mermaid cannot read bare are quoted or rewritten. Options:
 * - "pruningMode" (choice, default "schema"): the classes that become entities, see the
 *   conventions above.
 * - "optionalMarker" (boolean, default true): false marks no attribute with "?".
 *
 *   char *mmd = zareva_er_diagram(th, h, "{\"pruningMode\": \"skip\"}", &error);
 */
ZAREVA_API char *zareva_er_diagram(zareva_thread *thread, int64_t handle, const char *options, char **error);

/* A Frictionless tabular data package of the schema, as one JSON object (two-blank indentation)
 * that maps each file name to the file's text: "datapackage.json" first, then one table schema
 * "schemas/<table>.json" per table, in table order (no data files). A table per class the
 * pruning mode selects, except the Any class and abstract classes and mixins other than the tree
 * root. Options:
 * - "pruningMode" (choice, default "skip"): the classes that become tables, see the
 *   conventions above.
 * - "skipClassesWithoutIdentifier" (boolean, default false): true gives no table to a class
 *   without an identifier slot.
 * - "metadataLanguage" (text, default "en"): the language of the field titles and
 *   descriptions.
 * Fails besides with "No classes to put in the data package - ..." when no class is left.
 *
 *   char *files = zareva_frictionless(th, h, "{\"skipClassesWithoutIdentifier\": true}", &error);
 */
ZAREVA_API char *zareva_frictionless(zareva_thread *thread, int64_t handle, const char *options, char **error);

/* Closes a schema handle. An unknown, closed, zero or negative handle is ignored; never fails.
 * Calls on other threads that already use the schema finish normally; the number is not issued
 * again. Texts returned for the schema stay the caller's.
 *
 *   zareva_close(th, schema);   // also after a load that returned 0
 */
ZAREVA_API void zareva_close(zareva_thread *thread, int64_t handle);

/* Releases a text that the library returned (a document, a report or an error text). NULL is
 * ignored. Each text is released exactly once, and only here, not with free(); any other
 * pointer is undefined behaviour.
 * Releasing needs nothing of the isolate: `thread` may have been detached, or its isolate torn
 * down, since the text was returned (only a NULL handle still ends the process). */
ZAREVA_API void zareva_free(zareva_thread *thread, char *text);

/* ---- More documents of a loaded schema, as above ------------------------------------------- */

/* The schema as one JSON Schema 2020-12 document (non-ASCII text unescaped). Without a tree
 * root "$defs" holds every class and every enum of every loaded schema; with one (the first
 * class of the root schema marked tree_root, or the class that "treeRoot" names) the root value
 * refers to it and "$defs" holds the classes it reaches through inlined slots, the extra
 * definitions "C__identifier_optional" and "C__simple_dict_value" that dictionaries of C need,
 * and every enum. A class is defined under its alias, else its name in Pascal case; a property
 * is named by the slot's alias, else its escaped name. A class's schema lists its induced
 * slots (its own and inherited ones) and a class-valued slot refers to its range's schema
 * alone: with "open" false an object with a property that only a subclass of the range has is
 * refused, and under a tree root a subclass gets a definition only when a slot reaches it.
 * Options:
 * - "open" (boolean, default false): true lets class schemas admit properties they do not list.
 * - "treeRoot" (text, default none): the class to use as tree root, of any loaded schema, by
 *   its name as the schema writes it ("personal_info", not the "PersonalInfo" it is defined
 *   under); an unknown one fails with "Could not find class 'C' defined as the tree root
 *   override".
 * - "treeRootInlineType" (text, default none): how the root value holds the tree root: "plain"
 *   (also when absent, unless the class's tree_root_as says otherwise), "optional", "list",
 *   "simpleDict" or "compactDict".
 * - "indentationStep" (integer, default 2): spaces per level, 0 to 16; 0 writes compact JSON; a
 *   step outside that range fails, so that a few bytes of options cannot ask for gigabytes of
 *   blanks.
 * - "metadataLanguage" (text, default "en"): the language of titles and descriptions; a title
 *   missing in that language falls back to the element's name.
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
 * - "pruningMode" (choice, default "skip"): what is kept, see the conventions above.
 * - "skipClassDerivation" (boolean, default false): true keeps classes as declared and writes
 *   the schema-level slots; it derives no induced slots, so their bound (see above) does not
 *   refuse the document.
 * - "outputFormat" (text, default "yaml"): "yaml" or "yml" for YAML, "json" for JSON indented
 *   by 2.
 *
 *   char *doc = zareva_zareva(th, h, "{\"outputFormat\": \"json\"}", &error);
 */
ZAREVA_API char *zareva_zareva(zareva_thread *thread, int64_t handle, const char *options,
                               char **error);

#ifdef __cplusplus
}
#endif

#endif /* ZAREVA_ZAREVA_H */
