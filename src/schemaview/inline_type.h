#pragma once
// How collections of class instances are laid out when records are written as trees: the
// collection form of a class (a list only, or a dictionary keyed by its key or identifier slot)
// and the inline type of a slot (one value, an optional one, a list, or a dictionary of a form).
// Immutable values, compared by value, shared freely between threads.
//
//   CollectionForm f = CollectionForm::of(sv->classes().at("Person"));
//   if (const DictForm* d = f.dictForm()) d->key();          // "id"
//   InlineType t = InlineType::apply(slotView);             // t.toString() == "dict(CompactDict(id))"
#include <cstdint>
#include <optional>
#include <string>

namespace zareva::schemaview {

class ClassView;
class SlotView;

// A dictionary layout: SimpleDict maps each key to the value of one other slot, CompactDict to
// the rest of the instance.
class DictForm {
 public:
  static DictForm simpleDict(std::string key, std::string value) {
    return DictForm(std::move(key), std::move(value));
  }
  static DictForm compactDict(std::string key) { return DictForm(std::move(key), std::nullopt); }

  bool isSimple() const { return value_.has_value(); }
  const std::string& key() const { return key_; }
  // The value slot of a SimpleDict; absent for a CompactDict.
  const std::optional<std::string>& value() const { return value_; }

  // "SimpleDict(id,name)" or "CompactDict(id)".
  std::string toString() const;
  std::int32_t hashCode() const;
  friend bool operator==(const DictForm&, const DictForm&) = default;

 private:
  DictForm(std::string key, std::optional<std::string> value)
      : key_(std::move(key)), value_(std::move(value)) {}
  std::string key_;
  std::optional<std::string> value_;
};

class CollectionForm {
 public:
  static CollectionForm listOnly() { return CollectionForm(std::nullopt); }
  CollectionForm(DictForm form) : dict_(std::move(form)) {}  // NOLINT(google-explicit-constructor)

  // From the class's induced slots: the first key or identifier slot is the key; two induced
  // slots, or two required ones, make a SimpleDict, anything else a CompactDict; without a key
  // slot, ListOnly. Fails as the induced slots do.
  static CollectionForm of(const ClassView& cls);
  // The form of the class that the slot's derived range names, ListOnly for any other element;
  // a range naming nothing fails with NoSuchElement. Computed anew, not the class's cached form.
  static CollectionForm ofRange(const SlotView& slot);

  bool isListOnly() const { return !dict_; }
  const DictForm* dictForm() const { return dict_ ? &*dict_ : nullptr; }

  // "ListOnly", or the dictionary form's text.
  std::string toString() const;
  std::int32_t hashCode() const;
  friend bool operator==(const CollectionForm&, const CollectionForm&) = default;

 private:
  explicit CollectionForm(std::optional<DictForm> dict) : dict_(std::move(dict)) {}
  std::optional<DictForm> dict_;
};

class InlineType {
 public:
  enum class Kind { Plain, Optional, List, Dict };

  static InlineType plain() { return InlineType(Kind::Plain, std::nullopt); }
  static InlineType optional() { return InlineType(Kind::Optional, std::nullopt); }
  static InlineType list() { return InlineType(Kind::List, std::nullopt); }
  static InlineType dict(DictForm form) { return InlineType(Kind::Dict, std::move(form)); }

  // A single-valued slot is plain when required, else optional; a multivalued one is a list when
  // inlined as a list or when it refers to a class with an identifier, else the dictionary of
  // its range class's form when that is one, else a list. Fails as CollectionForm::ofRange does.
  static InlineType apply(const SlotView& slot);

  Kind kind() const { return kind_; }
  // The form of a dict; null for the other kinds.
  const DictForm* form() const { return form_ ? &*form_ : nullptr; }

  // "plain", "optional", "list" or "dict(" + the form + ")".
  std::string toString() const;
  std::int32_t hashCode() const;
  friend bool operator==(const InlineType&, const InlineType&) = default;

 private:
  InlineType(Kind kind, std::optional<DictForm> form) : kind_(kind), form_(std::move(form)) {}
  Kind kind_;
  std::optional<DictForm> form_;
};

}  // namespace zareva::schemaview
