#include "nativelib/document_frame.h"

#include <cxxabi.h>

#include <optional>

#include "nativelib/unmanaged_output_stream.h"

namespace zareva::nativelib {

char* document(NativeApi& api, std::int64_t handle, const char* options, char** error,
               const Generator& generator) {
  clear(error);
  std::optional<UnmanagedOutputStream> out;
  try {
    out.emplace();
    const Text text = fromC(options);
    generator.generate(api, handle, text, *out);
    return out->take();
  } catch (const abi::__forced_unwind&) {
    throw;  // a cancelled host thread unwinds through the call
  } catch (...) {
    if (out) out->discard();
    report(error, std::current_exception());
    return nullptr;
  }
}

namespace {
class BuildInfoBinding final : public Generator {
 public:
  void generate(NativeApi&, std::int64_t, const Text&, generator::util::ByteOutput& out) const override {
    NativeApi::buildInfo(out);
  }
};
}  // namespace

const Generator& buildInfoBinding() {
  static const BuildInfoBinding binding;
  return binding;
}

}  // namespace zareva::nativelib
