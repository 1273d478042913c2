#pragma once
// Which classes a generator covers: every element (`skip`), what the root schema's own classes
// reach (`schemaRoot`), or what the tree-root class reaches (`treeRoot`), where the caller may
// name the class that stands in for the tree root.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zareva::generator::util {

class PruningMode {
 public:
  enum class Kind { skip, schemaRoot, treeRoot };

  static PruningMode skip() { return PruningMode(Kind::skip, std::nullopt); }
  static PruningMode schemaRoot() { return PruningMode(Kind::schemaRoot, std::nullopt); }
  static PruningMode treeRoot(std::optional<std::string> overrideClassName = std::nullopt) {
    return PruningMode(Kind::treeRoot, std::move(overrideClassName));
  }

  // The mode an option text names: "skip", "schema", or "treeRoot", "tree-root", "tree_root"
  // (without override); nothing for any other text. Case counts.
  static std::optional<PruningMode> named(std::string_view text) {
    if (text == "treeRoot" || text == "tree-root" || text == "tree_root") return treeRoot();
    if (text == "schema") return schemaRoot();
    if (text == "skip") return skip();
    return std::nullopt;
  }

  Kind kind() const { return kind_; }
  bool isSkip() const { return kind_ == Kind::skip; }
  // Only a `treeRoot` mode may carry one.
  const std::optional<std::string>& overrideClassName() const { return overrideClassName_; }

  friend bool operator==(const PruningMode&, const PruningMode&) = default;

 private:
  PruningMode(Kind kind, std::optional<std::string> overrideClassName)
      : kind_(kind), overrideClassName_(std::move(overrideClassName)) {}

  Kind kind_;
  std::optional<std::string> overrideClassName_;
};

}  // namespace zareva::generator::util
