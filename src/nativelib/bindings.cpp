#include "nativelib/bindings.h"

#include <set>

#include "runtime/failure.h"
#include "yaml/json.h"
#include "yaml/node.h"

namespace zareva::nativelib {

void writeFiles(const std::vector<File>& files, text::ByteOutput& out) {
  std::set<std::string_view> names;
  std::vector<yaml::Entry> entries;
  entries.reserve(files.size());
  for (const auto& [name, text] : files) {
    if (!names.insert(name).second) throw runtime::RuntimeFailure("two generated files are named " + name);
    entries.emplace_back(yaml::Node::scalar(name, yaml::tags::kStr), yaml::Node::scalar(text, yaml::tags::kStr));
  }
  yaml::JsonUtil::writeJson(*yaml::Node::mapping(std::move(entries)), out);
}

}  // namespace zareva::nativelib
