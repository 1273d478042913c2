// Several host threads load, use and close schemas of one isolate at once; run under TSan in CI.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "nativelib/runtime_context.h"
#include "schemaview/schema_view.h"
#include "zareva/zareva.h"

namespace ZAREVA_TEST_UNIT {

// The root lists the slot label, which only common declares, so it cannot load without an import
// entry named "common". Common stands on its own, which lets the second test load it without
// imports.
constexpr const char* kRoot = "id: https://example.org/root\nname: root\nimports:\n  - zareva:types\n  - common\n"
                              "classes:\n  Item:\n    slots:\n      - label\n";
constexpr const char* kCommon = "id: https://example.org/common\nname: common\nimports: [zareva:types]\nslots:\n  label:\n    range: string\n";

TEST(Concurrency, ThreadsLoadUseAndCloseSchemasAtOnce) {
  zareva_isolate* isolate = nullptr;
  zareva_thread* main = nullptr;
  ASSERT_EQ(zareva_isolate_create(&isolate, &main), ZAREVA_OK);
  constexpr int kThreads = 6, kRounds = 8;
  // The outer vector gets its full size before a worker starts, and worker t appends to issued[t]
  // alone, so the workers need no lock here. The main thread reads the lists after the joins.
  std::vector<std::vector<int64_t>> issued(kThreads);
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      zareva_thread* self = nullptr;
      ASSERT_EQ(zareva_thread_attach(isolate, &self), ZAREVA_OK);
      const char* names[] = {"common"};
      const char* bodies[] = {kCommon};
      for (int i = 0; i < kRounds; ++i) {
        char* report = nullptr;
        char* error = nullptr;
        const int64_t h = zareva_load_string(self, nullptr, kRoot, names, bodies, 1, nullptr, &report, &error);
        EXPECT_GT(h, 0) << (error ? error : report);
        zareva_free(self, report);
        zareva_free(self, error);
        issued[t].push_back(h);
        // Declared outside the try block so that the view stays held across both closes below.
        zareva::nativelib::SchemaHandleTable::ViewPtr view;
        try {
          // This lookup can lose a race: a worker that was issued h + 1 closes h as well, perhaps
          // before this line runs. The worker given handle 8, for example, also closes 7. The
          // exception is thus an accepted outcome, but only with the exact text for handle h.
          view = self->isolate->api.view(h);
        } catch (const std::exception& e) {
          // A neighbour closed it first.
          EXPECT_STREQ(e.what(), ("schema handle " + std::to_string(h) + " is unknown or already closed").c_str());
        }
        if (view) {
          // The three are root, common and zareva:types, which both others import but which counts
          // once.
          EXPECT_EQ(view->schemas().size(), 3u);
        }
        char* info = zareva_build_info(self, nullptr);
        EXPECT_NE(info, nullptr);
        zareva_free(self, info);
        // Close a neighbour's schema too: a close of a handle in use, or of one already closed.
        zareva_close(self, h);
        // Handles start at 1, so the guard keeps the worker that holds 1 from closing 0.
        if (h > 1) zareva_close(self, h - 1);
        if (view) {
          // By now h is closed, yet the view must still answer, because holding it keeps the
          // schema alive.
          EXPECT_EQ(view->root().name(), "root");
        }
      }
      zareva_thread_detach(self);
    });
  }
  for (auto& w : workers) w.join();
  std::set<int64_t> all;
  for (const auto& handles : issued) all.insert(handles.begin(), handles.end());
  // The set drops duplicates, so a size of 6 * 8 = 48 means that no two loads got the same handle.
  // With 1 as the smallest and 48 as the largest, the handles are exactly 1 to 48: none is
  // skipped, and none is used again after its close.
  EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kRounds));
  EXPECT_EQ(*all.begin(), 1);
  EXPECT_EQ(*all.rbegin(), kThreads * kRounds);
  // Each worker closes its own handles whatever its neighbours do, so the table must end up empty.
  EXPECT_EQ(main->isolate->api.table().size(), 0u);
  zareva_isolate_tear_down(main);
}

TEST(Concurrency, AViewInUseOutlivesItsClose) {
  zareva_isolate* isolate = nullptr;
  zareva_thread* main = nullptr;
  ASSERT_EQ(zareva_isolate_create(&isolate, &main), ZAREVA_OK);
  const int64_t h = zareva_load_string(main, nullptr, kCommon, nullptr, nullptr, 0, nullptr, nullptr, nullptr);
  ASSERT_EQ(h, 1);
  // The two flags fix the order: the user takes its view, main closes the handle, and only then
  // does the user read through the view.
  std::atomic<bool> found{false}, closed{false};
  std::thread user([&] {
    zareva_thread* self = nullptr;
    zareva_thread_attach(isolate, &self);
    const auto view = self->isolate->api.view(h);
    found = true;
    while (!closed) std::this_thread::yield();
    EXPECT_EQ(view->root().name(), "common");
    zareva_thread_detach(self);
  });
  while (!found) std::this_thread::yield();
  zareva_close(main, h);
  closed = true;
  user.join();
  // The close ended the handle for new lookups, even though the view taken earlier went on
  // working.
  EXPECT_THROW(main->isolate->api.view(h), std::exception);
  zareva_isolate_tear_down(main);
}

// The first calls on a schema compute its views' derived members while other threads read them.
TEST(Concurrency, ThreadsWriteTheRdfDocumentsOfOneSchemaFromFirstUse) {
  zareva_isolate* isolate = nullptr;
  zareva_thread* main = nullptr;
  ASSERT_EQ(zareva_isolate_create(&isolate, &main), ZAREVA_OK);
  const char* names[] = {"common"};
  const char* bodies[] = {kCommon};
  const int64_t h = zareva_load_string(main, nullptr, kRoot, names, bodies, 1, nullptr, nullptr, nullptr);
  ASSERT_GT(h, 0);
  constexpr int kThreads = 6;
  // Sized up front so that each worker can assign its own element without a lock.
  std::vector<std::string> texts(kThreads);
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      zareva_thread* self = nullptr;
      ASSERT_EQ(zareva_thread_attach(isolate, &self), ZAREVA_OK);
      // Even workers pass no options and odd ones ask for "nt", so two output formats are computed
      // from the same schema at once.
      char* rdfs = zareva_rdfs(self, h, t % 2 == 0 ? nullptr : "{\"format\": \"nt\"}", nullptr);
      char* shacl = zareva_shacl(self, h, t % 2 == 0 ? nullptr : "{\"format\": \"nt\"}", nullptr);
      ASSERT_NE(rdfs, nullptr);
      ASSERT_NE(shacl, nullptr);
      texts[t] = std::string(rdfs) + shacl;
      zareva_free(self, rdfs);
      zareva_free(self, shacl);
      zareva_thread_detach(self);
    });
  }
  for (auto& w : workers) w.join();
  // Workers 2 and 4 must match worker 0, and 3 and 5 must match worker 1: a text may depend on the
  // options but not on which thread came first.
  for (int t = 2; t < kThreads; ++t) EXPECT_EQ(texts[t], texts[t % 2]);
  // Worker 0 used the default format, which writes prefixed names; N-Triples would spell out the
  // full IRI.
  EXPECT_NE(texts[0].find("sh:NodeShape"), std::string::npos);
  zareva_isolate_tear_down(main);
}

}  // namespace
