#pragma once
// The request service behind the exports of one isolate. Its only state is the handle table.
#include <cstdint>

#include "generator/util/byte_output.h"
#include "nativelib/handle_table.h"

namespace zareva::nativelib {

inline constexpr std::int32_t kAbiVersion = 2;

class NativeApi {
 public:
  // The view open under `handle`; throws BadRequest
  // "schema handle {handle} is unknown or already closed" otherwise.
  SchemaHandleTable::ViewPtr view(std::int64_t handle) const;
  // Forgets `handle`; an unknown one is ignored.
  void close(std::int64_t handle) noexcept { table_.remove(handle); }
  static void buildInfo(generator::util::ByteOutput& out);

  SchemaHandleTable& table() { return table_; }

 private:
  SchemaHandleTable table_;
};

}  // namespace zareva::nativelib
