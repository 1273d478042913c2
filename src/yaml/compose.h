#pragma once
// Reading YAML text into a node tree (libyaml's events, our own composer) and the failure kinds
// of that reading. Safe on hostile input: nesting depth and alias expansion are bounded.
//
//   NodePtr root = compose("a: 1\n");   // throws YamlError on malformed text
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/failure.h"
#include "yaml/node.h"

namespace zareva::yaml {

// Deeper nesting than this, aliases followed, is refused: a recursive walk of the tree must not
// exhaust a host thread's stack.
inline constexpr std::size_t kMaxNestingDepth = 256;
// Aliases that name a mapping or a sequence, per document; refuses "billion laughs".
inline constexpr std::size_t kMaxCollectionAliases = 1000;
// Nodes reached through those aliases, counted with their own aliases expanded, per document.
// A few aliases to collections that alias each other ("billion laughs") stay under the count
// above but would make every walk of the tree exponential.
inline constexpr std::uint64_t kMaxAliasedNodes = 100000;
// Characters (UTF-16 code units, as positions count them) of scalar text that all aliases of a
// document expand to, aliases to scalars included: every reader of an alias makes its own copy
// of the text it names, so a few thousand aliases of one long scalar would cost gigabytes. The
// budget is the larger of this and kAliasedTextPerDocumentCharacter times the document's length
// in characters, far beyond any real schema.
inline constexpr std::uint64_t kMinAliasedTextBudget = 10'000'000;
inline constexpr std::uint64_t kAliasedTextPerDocumentCharacter = 100;

// Longer documents are refused: node positions are kept in 32 bits, and a document of this size
// would take many times as much memory to load.
inline constexpr std::size_t kMaxDocumentBytes = 0xFFFFFFFF;

enum class YamlErrorKind {
  Scanner,   // a range of characters could not be tokenised
  Parser,    // a token of one kind was required and another was found
  Composer,  // undefined or recursive alias, too deep, too many aliases, several documents, too long
  Other,     // anything else the library reports (reader errors: bad encoding, control chars)
};

// A failure to read YAML text. `region` is the found token's or the failed characters' place for
// scanner and parser errors (a start position, no end), absent for the other kinds.
// The message is libyaml's context, when it gives one, with its place and ": ", then the problem
// with its place; places read " at line L, column C", one-based, the column in UTF-16 units:
//   while scanning a simple key at line 3, column 1: could not find expected ':' at line 4, column 1
//   found undefined alias 'x' at line 2, column 5
class YamlError : public runtime::Failure {
 public:
  YamlError(YamlErrorKind kind, std::string message, std::optional<SourceRange> region)
      : Failure(std::move(message)), kind_(kind), region_(std::move(region)) {}
  const char* typeName() const noexcept override { return "YamlError"; }
  YamlErrorKind kind() const { return kind_; }
  const std::optional<SourceRange>& region() const { return region_; }

 private:
  YamlErrorKind kind_;
  std::optional<SourceRange> region_;
};

// The budget for the text that the aliases of a document of `length` characters expand to.
std::uint64_t aliasedTextBudget(std::size_t length);

// Composes the single document of `text`. An empty stream gives a null scalar. One leading
// byte-order mark is skipped: every position reads as if it were not there.
NodePtr compose(std::string_view text);

}  // namespace zareva::yaml
