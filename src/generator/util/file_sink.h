#pragma once
// Where a generator of several files hands each file over, in order, as soon as it is complete,
// so that no file waits in memory for the others. A failure after some files went over ends the
// generation all the same: the receiver drops what it got.
//
//   struct Collect : FileSink {
//     void file(std::string_view name, std::string_view text) override { files.emplace_back(name, text); }
//     std::vector<std::pair<std::string, std::string>> files;
//   };
#include <string_view>

namespace zareva::generator::util {

class FileSink {
 public:
  virtual ~FileSink() = default;
  // The texts are only valid during the call.
  virtual void file(std::string_view name, std::string_view text) = 0;
};

}  // namespace zareva::generator::util
