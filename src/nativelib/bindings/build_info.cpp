// zareva_build_info: which build of the library the host has loaded.
#include "nativelib/bindings.h"
#include "nativelib/build_info.h"

namespace zareva::nativelib {

const Generator& buildInfoBinding() {
  static const runtime::NeverDestroyed<DocumentBinding<NoOptions>> binding(
      noOptions, [](const NoOptions&, text::ByteOutput& out) { writeBuildInfo(out); });
  return *binding;
}

}  // namespace zareva::nativelib
