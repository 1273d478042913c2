#pragma once
// The typing of one field: from a class's view of one induced slot, its Scala type, default,
// annotations and merge function (`makeScalaField`), and the shared questions behind it.
// Functions of the views and of one generation's `NameCache`; any thread, one cache per thread.
//
//   NameCache names;
//   for (const auto& [name, a] : cls.attributeViews())
//     fields.push_back(makeScalaField(names, *a, cls.collectionForm(), cls, options));
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/scala/scala_records.h"
#include "schemaview/attribute_view.h"
#include "schemaview/class_view.h"
#include "schemaview/inline_type.h"
#include "schemaview/name_index.h"

namespace zareva::generator::scala {

// The identifiers of one generation, each worked out once: a slot comes back in every class that
// inherits it, a class in every slot that it is the range of.
class NameCache {
 public:
  struct Slot {
    std::string field;  // `util::slotName`
    std::string named;  // the naming annotation that carries the slot's name; empty when `field` is it
  };
  const Slot& slot(const std::string& name);
  // The field identifier of a slot.
  const std::string& field(const std::string& slot) { return this->slot(slot).field; }
  // The Pascal-case identifier of a class, enum, type or case (`util::typeIdentifier`); with
  // `impl`, that of a class's case class.
  const std::string& type(const std::string& name, std::string_view kind, bool impl = false);
  // The naming annotation that carries `name`: "@named(\"<escaped name>\")".
  const std::string& named(const std::string& name);

 private:
  // Values by name, in blocks that never move: a lookup probes one small table and reads one
  // entry, where a node map would chase nodes spread over the heap.
  template <class V>
  class Memo {
   public:
    template <class Make>
    const V& get(const std::string& key, Make make) {
      const std::uint32_t at = positions_.find(key, [&](std::uint32_t i) -> std::string_view { return entry(i).key; });
      if (at != schemaview::NamePositions::kNone) return entry(at).value;
      V value = make();
      if (count_ % kBlock == 0) blocks_.push_back(std::make_unique<Entry[]>(kBlock));
      Entry& added = entry(count_);
      added = {key, std::move(value)};
      positions_.add(key, count_++);
      return added.value;
    }

   private:
    struct Entry {
      std::string key;
      V value;
    };
    static constexpr std::uint32_t kBlock = 1024;
    Entry& entry(std::uint32_t i) { return blocks_[i / kBlock][i % kBlock]; }

    schemaview::NamePositions positions_;
    std::vector<std::unique_ptr<Entry[]>> blocks_;
    std::uint32_t count_ = 0;
  };
  Memo<Slot> slots_;
  Memo<std::string> types_;
  Memo<std::string> implTypes_;
  Memo<std::string> named_;
};

// The Scala type of a type's runtime type; an unknown one is the type's base, else "Unknown".
std::string typeToRuntime(const schemaview::TypeView& type);

// The element type of the slot's range, and the default that an enum range's ifabsent names.
std::pair<std::string, std::optional<std::string>> baseRange(NameCache& names,
                                                             const schemaview::AttributeView& attribute);

TypedDefault makeTypedDefault(NameCache& names, const schemaview::AttributeView& attribute);

// Whether the field is an Option.
bool isOptionField(NameCache& names, const schemaview::AttributeView& attribute);

// One field, its annotations and rank settled; its annotations are texts of `names`, which must
// outlive it. Without `withDoc` its doc comment is left empty (`slotDoc` gives it): a class
// prints the docs of its own fields alone.
ScalaField makeScalaField(NameCache& names, const schemaview::AttributeView& attribute,
                          const schemaview::CollectionForm& form, const schemaview::ClassView& cls,
                          const ScalaGeneratorOptions& options, bool withDoc = true);

// The doc comment of a field: that of its induced slot.
ScalaDoc slotDoc(const schemaview::SlotView& slot, const ScalaGeneratorOptions& options);

}  // namespace zareva::generator::scala
