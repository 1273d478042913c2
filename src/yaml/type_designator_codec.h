#pragma once
// A codec for a family of record types that picks each value's record codec by its exact
// dynamic type. Members are registered with their designator texts; the record codecs write the
// designator field themselves, the union adds nothing to their nodes.
//
//   auto codec = typeDesignatorCodec<Issue>("issue_type", {
//       TypeDesignatorEntry<Issue>::of<InvalidRangeImpl>("InvalidRange", invalidRangeCodec()),
//   });
//   NodePtr node = codec->encode(issue);
//
// Qualified names in messages ("zantrel.zareva.<package>.<Type>") come from a static
// `kQualifiedName` of the record type, and for values from a `qualifiedName()` member of the
// family's base; without them the compiler's type name stands in.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/hash.h"
#include "runtime/requirement.h"
#include "yaml/codec.h"

namespace zareva::yaml {

// The demangled compiler name of a type.
std::string typeDisplayName(const std::type_info& type);

template <class R>
std::string qualifiedTypeName() {
  if constexpr (requires { std::string(R::kQualifiedName); })
    return std::string(R::kQualifiedName);
  else
    return typeDisplayName(typeid(R));
}

template <class Base>
std::string qualifiedTypeName(const Base& value) {
  if constexpr (requires { std::string(value.qualifiedName()); })
    return std::string(value.qualifiedName());
  else
    return typeDisplayName(typeid(value));
}

// One member of a family: its designator texts, its exact record type and that type's codec.
// The codec is not owned: codecs are singletons or values kept for the program's life.
template <class Base>
class TypeDesignatorEntry {
 public:
  using Encode = std::function<yaml::NodePtr(const Base&)>;

  template <class R>
    requires std::derived_from<R, Base>
  static TypeDesignatorEntry of(std::string designatorValue, const yaml::ZarevaYamlCodec<R>& codec,
                                std::vector<std::string> additionalValues = {}) {
    const auto* c = &codec;
    return TypeDesignatorEntry(std::move(designatorValue), typeid(R), c,
                               std::move(additionalValues), qualifiedTypeName<R>(),
                               [c](const Base& v) { return c->encode(dynamic_cast<const R&>(v)); });
  }

  const std::string& designatorValue() const { return designatorValue_; }
  std::type_index recordType() const { return recordType_; }
  // The codec's identity; equality compares codecs by it.
  const void* codec() const { return codec_; }
  const std::vector<std::string>& additionalValues() const { return additionalValues_; }
  const std::string& recordName() const { return recordName_; }
  const Encode& encoder() const { return encode_; }

  friend bool operator==(const TypeDesignatorEntry& a, const TypeDesignatorEntry& b) {
    return a.designatorValue_ == b.designatorValue_ && a.recordType_ == b.recordType_ &&
           a.codec_ == b.codec_ && a.additionalValues_ == b.additionalValues_;
  }

  std::int32_t hashCode() const {
    runtime::ProductHash h("TypeDesignatorEntry");
    h.mix(runtime::textHash(designatorValue_));
    h.mix(static_cast<std::int32_t>(recordType_.hash_code()));
    h.mix(static_cast<std::int32_t>(std::hash<const void*>()(codec_)));
    runtime::ProductHash list("List");
    for (const auto& v : additionalValues_) list.mix(runtime::textHash(v));
    h.mix(list.finish(static_cast<std::uint32_t>(additionalValues_.size())));
    return h.finish(4);
  }

  std::string toString() const {
    std::string out = "TypeDesignatorEntry(" + designatorValue_ + ",class " + recordName_ +
                      ",ZarevaYamlCodec(" + recordName_ + "),List(";
    for (std::size_t i = 0; i < additionalValues_.size(); ++i)
      out += (i == 0 ? "" : ", ") + additionalValues_[i];
    return out + "))";
  }

 private:
  TypeDesignatorEntry(std::string designatorValue, std::type_index recordType, const void* codec,
                      std::vector<std::string> additionalValues, std::string recordName,
                      Encode encode)
      : designatorValue_(std::move(designatorValue)),
        recordType_(recordType),
        codec_(codec),
        additionalValues_(std::move(additionalValues)),
        recordName_(std::move(recordName)),
        encode_(std::move(encode)) {}

  std::string designatorValue_;
  std::type_index recordType_;
  const void* codec_;
  std::vector<std::string> additionalValues_;
  std::string recordName_;
  Encode encode_;
};

template <class Base>
class TypeDesignatorCodec final : public yaml::ZarevaYamlCodec<Base> {
 public:
  using Entry = TypeDesignatorEntry<Base>;

  // Fails with InvalidArgument on the first repeated designator text, then on the first
  // repeated record type: every text is registered before any type.
  TypeDesignatorCodec(std::string designatorField, const std::vector<Entry>& entries)
      : designatorField_(std::move(designatorField)) {
    codecsByValue_.reserve(2 * entries.size());
    codecsByType_.reserve(entries.size());
    for (const Entry& e : entries) {
      registerValue(e.designatorValue(), e);
      for (const auto& v : e.additionalValues()) registerValue(v, e);
    }
    for (const Entry& e : entries)
      if (!codecsByType_.emplace(e.recordType(), e.encoder()).second)
        runtime::failInvalidArgument("requirement failed: Duplicate type designator class 'class " +
                            e.recordName() + "'");
  }

  const std::string& designatorField() const { return designatorField_; }

  // By the value's exact type: a subtype of a registered type is not registered.
  yaml::NodePtr encode(const Base& value) const override {
    auto it = codecsByType_.find(std::type_index(typeid(value)));
    if (it == codecsByType_.end())
      runtime::failInvalidArgument("No codec registered for class '" + qualifiedTypeName(value) +
                          "'. Add a TypeDesignatorEntry for it.");
    return it->second(value);
  }

 private:
  void registerValue(const std::string& text, const Entry& e) {
    if (!codecsByValue_.emplace(text, e.codec()).second)
      runtime::failInvalidArgument("requirement failed: Duplicate type designator value '" + text + "'");
  }

  std::string designatorField_;
  std::unordered_map<std::string, const void*> codecsByValue_;
  std::unordered_map<std::type_index, typename Entry::Encode> codecsByType_;
};

template <class Base>
std::shared_ptr<const TypeDesignatorCodec<Base>> typeDesignatorCodec(
    std::string designatorField, const std::vector<TypeDesignatorEntry<Base>>& entries) {
  static_assert(std::is_polymorphic_v<Base>, "dispatch needs the dynamic type of the value");
  return std::make_shared<const TypeDesignatorCodec<Base>>(std::move(designatorField), entries);
}

}  // namespace zareva::yaml
