// Host threads generate documents of one freshly loaded schema at once, so that they also meet in
// the views' first computations; every thread gets the text that one thread alone gets. Run under
// TSan in CI.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "generator/c_api_support.h"

namespace ZAREVA_TEST_UNIT {

using zareva::testsupport::readTestData;

// Gives the same text or "error: " form as CApi::call, so results compare directly with the
// expected ones, but takes the thread handle as a parameter. A worker must pass the handle it
// attached itself, not the one the fixture was created with.
std::string document(zareva_thread* thread, zareva::testsupport::DocumentExport generate, int64_t handle,
                     const char* options) {
  char* error = nullptr;
  char* text = generate(thread, handle, options, &error);
  std::string result = text != nullptr ? text : std::string("error: ") + error;
  zareva_free(thread, text);
  zareva_free(thread, error);
  return result;
}

TEST(GeneratorsConcurrently, ThreadsWriteTheSameDocumentsOfOneSchema) {
  struct Request {
    zareva::testsupport::DocumentExport generate;
    const char* options;
  };
  const std::vector<Request> requests{{zareva_json_schema, nullptr},
                                      {zareva_zareva, nullptr},
                                      {zareva_zareva, R"({"skipClassDerivation": true, "outputFormat": "json"})"},
                                      {zareva_zareva, R"({"pruningMode": "schema"})"}};
  const std::string library = readTestData("zareva/library.yaml");
  const std::string common = readTestData("zareva/common.yaml");
  // The reference texts come from an isolate of their own, torn down at the end of the block. The
  // isolate tested below therefore loads the schema anew, and its workers meet views that no
  // earlier call has filled.
  std::vector<std::string> expected;
  {
    zareva::testsupport::CApi alone;
    const int64_t handle = alone.load(library, {{"common", common}});
    for (const auto& r : requests) expected.push_back(alone.call(r.generate, handle, r.options));
  }

  zareva::testsupport::CApi api;
  const int64_t handle = api.load(library, {{"common", common}});
  constexpr int kThreads = 6;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      zareva_thread* self = nullptr;
      ASSERT_EQ(zareva_thread_attach(api.isolate(), &self), ZAREVA_OK);
      for (std::size_t i = 0; i < requests.size(); ++i) {
        // Rotates the start by thread number. With four requests, threads 0 to 5 start at 0, 1, 2,
        // 3, 0, 1, so some begin on the same document and others on different ones.
        const std::size_t k = (i + static_cast<std::size_t>(t)) % requests.size();
        EXPECT_EQ(document(self, requests[k].generate, handle, requests[k].options), expected[k]);
      }
      zareva_thread_detach(self);
    });
  }
  // Joining comes before the end of the test, since the workers use api, requests and expected by
  // reference and api's destructor tears the isolate down.
  for (auto& w : workers) w.join();
}

}  // namespace
