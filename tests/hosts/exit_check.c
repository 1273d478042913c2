/* A host that exits while its threads are inside calls: the process ends with the host's exit
 * status and the library writes nothing, wherever the exit lands (also inside the first use of
 * a shared table). Each run is a child forked before any call, whose main thread calls exit(0)
 * after a short random delay while its workers load, lint and write documents.
 *
 *   exit_check [RUNS]   -> exit status 0; a failing run is named with its delay */
#define _POSIX_C_SOURCE 200809L
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "zareva/zareva.h"

enum { kWorkers = 8, kMaxDelayUs = 200000, kKeptOutput = 4096 };

static const char kSchema[] =
    "id: https://example.org/exit\n"
    "name: exit\n"
    "prefixes:\n"
    "  ex: https://example.org/exit/\n"
    "  zareva: https://w3id.org/zareva/\n"
    "default_prefix: ex\n"
    "default_range: string\n"
    "imports: [zareva:types]\n"
    "classes:\n"
    "  Registry:\n"
    "    tree_root: true\n"
    "    attributes:\n"
    "      people: {range: Person, multivalued: true, inlined_as_list: true}\n"
    "  Person:\n"
    "    class_uri: ex:Person\n"
    "    attributes:\n"
    "      id: {identifier: true, range: uriorcurie}\n"
    "      name: {required: true}\n"
    "      status: {range: Status}\n"
    "      knows: {range: Person, multivalued: true}\n"
    "enums:\n"
    "  Status:\n"
    "    permissible_values:\n"
    "      active: {meaning: ex:Active}\n"
    "      retired: {}\n";

typedef char *(*export_fn)(zareva_thread *, int64_t, const char *, char **);
static const export_fn kExports[] = {zareva_lint, zareva_json_schema, zareva_shacl, zareva_rdfs,
                                     zareva_graphql, zareva_scala, zareva_er_diagram,
                                     zareva_frictionless, zareva_zareva};
enum { kExportCount = sizeof kExports / sizeof kExports[0] };

static zareva_isolate *isolate;

static void *worker(void *first) {
  zareva_thread *thread = NULL;
  unsigned i = (unsigned)(uintptr_t)first;
  if (zareva_thread_attach(isolate, &thread) != ZAREVA_OK) {
    fputs("the attach failed\n", stderr);
    return NULL;
  }
  for (;; ++i) {
    char *report = NULL, *error = NULL, *document = NULL;
    int64_t schema = zareva_load_string(thread, NULL, kSchema, NULL, NULL, 0, NULL, &report, &error);
    if (schema != 0) document = kExports[i % kExportCount](thread, schema, NULL, &error);
    if (document == NULL)
      fprintf(stderr, "a call failed: %s\n", error != NULL ? error : report != NULL ? report : "");
    zareva_free(thread, document);
    zareva_free(thread, report);
    zareva_free(thread, error);
    if (schema != 0) zareva_close(thread, schema);
  }
}

static void run(long delay_us) {
  zareva_thread *main_thread = NULL;
  struct timespec delay;
  pthread_t t;
  uintptr_t i;
  if (zareva_isolate_create(&isolate, &main_thread) != ZAREVA_OK) exit(1);
  for (i = 0; i < kWorkers; ++i) {
    if (pthread_create(&t, NULL, worker, (void *)i) != 0) exit(1);
    pthread_detach(t);
  }
  delay.tv_sec = delay_us / 1000000;
  delay.tv_nsec = delay_us % 1000000 * 1000;
  nanosleep(&delay, NULL);
  exit(0);
}

/* Whether the child ran as it should: exit status 0 and nothing written. */
static int check(int run_index, long delay_us, pid_t child, int output) {
  char kept[kKeptOutput], chunk[512];
  size_t length = 0, i;
  ssize_t n;
  int status = 0;
  while ((n = read(output, chunk, sizeof chunk)) > 0)
    for (i = 0; i < (size_t)n && length < sizeof kept; ++i) kept[length++] = chunk[i];
  close(output);
  if (waitpid(child, &status, 0) != child) return 0;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && length == 0) return 1;
  if (WIFSIGNALED(status))
    fprintf(stderr, "run %d, exit after %ld us: killed by signal %d\n", run_index, delay_us, WTERMSIG(status));
  else
    fprintf(stderr, "run %d, exit after %ld us: exit status %d\n", run_index, delay_us, WEXITSTATUS(status));
  if (length > 0) fprintf(stderr, "  wrote: %.*s\n", (int)length, kept);
  return 0;
}

int main(int argc, char **argv) {
  int runs = argc > 1 ? atoi(argv[1]) : 50, r, failed = 0;
  srand((unsigned)time(NULL) ^ (unsigned)getpid());
  for (r = 0; r < runs; ++r) {
    long delay_us = 1000 + rand() % kMaxDelayUs;
    int pipe_ends[2];
    pid_t child;
    if (pipe(pipe_ends) != 0) return 1;
    fflush(NULL);
    child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      close(pipe_ends[0]);
      dup2(pipe_ends[1], STDOUT_FILENO);
      dup2(pipe_ends[1], STDERR_FILENO);
      close(pipe_ends[1]);
      run(delay_us);
    }
    close(pipe_ends[1]);
    if (!check(r, delay_us, child, pipe_ends[0])) ++failed;
  }
  if (failed > 0) fprintf(stderr, "%d of %d runs failed\n", failed, runs);
  return failed > 0;
}
