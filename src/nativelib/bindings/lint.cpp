// zareva_lint: the lint report of an open schema, {"issues": [...]} without a run id. The rules
// run before the options are read, so a failing rule wins over malformed options, and an
// unknown handle over both.
#include <utility>
#include <vector>

#include "nativelib/bindings.h"
#include "nativelib/options/options.h"
#include "nativelib/reports.h"
#include "schemaview/lint.h"

namespace zareva::nativelib {

namespace {
class LintBinding final : public Generator {
 public:
  void generate(NativeApi& api, std::int64_t handle, const Text& options,
                text::ByteOutput& out) const override {
    const SchemaHandleTable::ViewPtr view = api.view(handle);
    std::vector<validation::SchemaIssue> problems = schemaview::lintProblems(*view);
    const LoadOptions decoded = Options::load(asView(options));
    writeReport(std::move(problems), std::nullopt, decoded.inferMessages, out);
  }
};
}  // namespace

const Generator& lintBinding() {
  static const runtime::NeverDestroyed<LintBinding> binding;
  return *binding;
}

}  // namespace zareva::nativelib
