#include "nativelib/bindings.h"

#include "runtime/ordered_map.h"
#include "yaml/json.h"
#include "yaml/node.h"

namespace zareva::nativelib {

void writeFiles(const std::vector<File>& files, text::ByteOutput& out) {
  runtime::OrderedMap<std::string, std::string> byName;
  for (const auto& [name, text] : files) byName.insertOrAssign(name, text);
  std::vector<yaml::Entry> entries;
  entries.reserve(byName.size());
  for (const auto& [name, text] : byName) {
    entries.emplace_back(yaml::Node::scalar(name, yaml::tags::kStr), yaml::Node::scalar(text, yaml::tags::kStr));
  }
  yaml::JsonUtil::writeJson(*yaml::Node::mapping(std::move(entries)), out);
}

}  // namespace zareva::nativelib
