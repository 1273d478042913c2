#pragma once
// Lets libyaml's emitter write characters beyond the Basic Multilingual Plane as they are. It
// treats them as unprintable and writes them only as \U escapes in double quotes. Before emitting,
// each is replaced by a private-use character that occurs nowhere in the tree's texts and tags: a
// stand-in of its own, so that libyaml decides quoting and layout as for a letter in its place.
// Should the tree hold more such characters than there are free stand-ins, the rest are written
// as three: a marker, then the character's 20 bits in two halves of 10. After emitting, every
// stand-in and marker triple in the output is turned back into its character.
//
//   auto codec = SupplementaryCodec::forTree(root);   // nullopt: nothing to do, or no free marker
//   ... emit codec->encode(text) for each scalar text ...; codec->decode(out)
//
// A document handed over in pieces is scanned piece by piece: a Scanner is a NodeStream.
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "yaml/node.h"
#include "yaml/node_stream.h"

namespace zareva::yaml {

class SupplementaryCodec {
 public:
  static constexpr char32_t kPrivateFirst = 0xE000;
  static constexpr char32_t kPrivateLast = 0xF8FF;

  // The characters of every node handed to it: what the codec of their document must know.
  class Scanner final : public NodeStream {
   public:
    void beginMapping() override {}
    void endMapping() override {}
    void beginSequence() override {}
    void endSequence() override {}
    void scalar(std::string_view text, std::string_view tag) override {
      this->text(tag, false);
      this->text(text, true);
    }
    void node(const NodePtr& node) override { walk(*node); }
    void walk(const Node& node);
    // Absent when no scalar text holds such a character, or when every private-use character
    // occurs somewhere in the nodes (libyaml's escapes then stay: still correct YAML).
    std::optional<SupplementaryCodec> codec() const;

   private:
    void text(std::string_view s, bool scalar);

    std::bitset<kPrivateLast - kPrivateFirst + 1> privateUse_;
    std::unordered_set<char32_t> supplementary_;
  };

  // Whether any text handed to it may hold a character that a codec replaces or must avoid (both
  // begin with a byte from 0xEE on): when none does, a document needs no Scanner pass.
  class Screen final : public NodeStream {
   public:
    void beginMapping() override {}
    void endMapping() override {}
    void beginSequence() override {}
    void endSequence() override {}
    void scalar(std::string_view text, std::string_view tag) override { found_ = found_ || holds(text) || holds(tag); }
    void node(const NodePtr& node) override;
    bool found() const { return found_; }

   private:
    static bool holds(std::string_view text);
    void walk(const Node& node);
    bool found_ = false;
  };

  // The codec of one tree, as a Scanner given the root gives it.
  static std::optional<SupplementaryCodec> forTree(const Node& root);

  // Whether `text` holds a character the codec replaces (valid four-byte UTF-8).
  static bool applies(std::string_view text);
  // The text with each such character replaced; malformed bytes stay, for libyaml to refuse.
  std::string encode(std::string_view text) const;
  // The emitted text with every stand-in and marker triple turned back.
  std::string decode(std::string_view emitted) const;
  // Decodes the longest start of `emitted` that holds whole characters and triples (all of it
  // when `last`) onto `out`; returns how many bytes that took.
  std::size_t decode(std::string_view emitted, bool last, std::string& out) const;

 private:
  SupplementaryCodec() = default;

  std::unordered_map<char32_t, char32_t> standIns_;
  std::vector<char32_t> originals_;  // by private-use index; 0 where not a stand-in
  char32_t marker_ = 0;              // 0 while every character has a stand-in
};

}  // namespace zareva::yaml
