#include "nativelib/native_api.h"

#include <string>

#include "nativelib/bad_request.h"
#include "nativelib/build_info.h"

namespace zareva::nativelib {

SchemaHandleTable::ViewPtr NativeApi::view(std::int64_t handle) const {
  auto found = table_.find(handle);
  if (!found) throw BadRequest("schema handle " + std::to_string(handle) + " is unknown or already closed");
  return found;
}

void NativeApi::buildInfo(generator::util::ByteOutput& out) { writeBuildInfo(out); }

}  // namespace zareva::nativelib
