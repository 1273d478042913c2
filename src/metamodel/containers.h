#pragma once
// The shared immutable containers that record fields hold: lists, keyed maps and optional nested
// records. Each is a pointer to immutable contents, so copying a record copies no elements; a
// null pointer is the one shared empty (or absent) value. None of them needs its element type to
// be complete where it is copied or released, so records can hold each other in any order.
//
//   List<Text> todos{std::vector<Text>{"a", "b"}};
//   KeyedMap<SlotDefinitionImpl> slots = KeyedMap<SlotDefinitionImpl>::of({{"id", slot}});
//   if (const SlotDefinitionImpl* s = slots.find("id")) ...
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/never_destroyed.h"

namespace zareva::metamodel {

template <class T>
class List {
 public:
  using value_type = T;
  using Items = std::vector<T>;

  List() = default;
  List(Items items)  // NOLINT(google-explicit-constructor)
      : items_(items.empty() ? nullptr : std::make_shared<const Items>(std::move(items))) {}
  List(std::initializer_list<T> items) : List(Items(items)) {}

  std::size_t size() const { return items_ ? items_->size() : 0; }
  bool empty() const { return size() == 0; }
  const T& operator[](std::size_t i) const { return (*items_)[i]; }
  auto begin() const { return items().begin(); }
  auto end() const { return items().end(); }
  const Items& items() const { return items_ ? *items_ : emptyItems(); }
  // The same contents, not merely equal ones.
  bool sameAs(const List& o) const { return items_ == o.items_; }

  friend bool operator==(const List& a, const List& b) {
    return a.items_ == b.items_ || a.items() == b.items();
  }

 private:
  static const Items& emptyItems() {
    static const runtime::NeverDestroyed<Items> empty;
    return *empty;
  }
  std::shared_ptr<const Items> items_;
};

// An optional nested record; null when absent.
template <class R>
using Nested = std::shared_ptr<const R>;

namespace detail {

// The block of a keyed map: this header, the entries, then the index (when there is one).
struct MapHeader {
  std::atomic<std::uint32_t> refs{1};
  std::uint32_t size = 0;
  std::uint32_t slots = 0;  // index slots, a power of two; 0 when the entries are searched in turn
  void (*destroy)(MapHeader*) noexcept = nullptr;
};

// Maps up to this many entries are searched in turn; larger ones get a hash index.
inline constexpr std::size_t kLinearMapEntries = 8;

inline std::size_t keyHash(std::string_view key) { return std::hash<std::string_view>{}(key); }

// Open addressing over entry positions plus one (0 is a free slot).
template <class Entry>
std::uint32_t findSlot(const std::uint32_t* index, std::uint32_t slots, const Entry* entries,
                       std::string_view key) {
  std::size_t i = keyHash(key) & (slots - 1);
  for (;; i = (i + 1) & (slots - 1)) {
    const std::uint32_t at = index[i];
    if (at == 0 || entries[at - 1].first == key) return static_cast<std::uint32_t>(i);
  }
}

template <class Entry>
void fillIndex(std::uint32_t* index, std::uint32_t slots, const Entry* entries, std::size_t size) {
  for (std::uint32_t i = 0; i < slots; ++i) index[i] = 0;
  for (std::size_t e = 0; e < size; ++e)
    index[findSlot(index, slots, entries, entries[e].first)] = static_cast<std::uint32_t>(e + 1);
}

inline std::uint32_t indexSlotsFor(std::size_t size) {
  if (size <= kLinearMapEntries) return 0;
  std::uint32_t slots = 16;
  while (slots < 2 * size) slots *= 2;
  return slots;
}

}  // namespace detail

// Insertion-ordered map from a nested record's key text to the record, in one block. Equality
// ignores order.
template <class R>
class KeyedMap {
 public:
  using Entry = std::pair<std::string, R>;

  // Collects entries: a repeated key keeps its first place and takes the later record.
  class Builder {
   public:
    explicit Builder(std::size_t expected = 0) { entries_.reserve(expected); }
    void insertOrAssign(std::string key, R record) {
      if (Entry* e = find(key)) {
        e->second = std::move(record);
        return;
      }
      entries_.emplace_back(std::move(key), std::move(record));
      if (!index_.empty()) {
        if (2 * entries_.size() > index_.size()) {
          rehash(2 * index_.size());
        } else {
          const auto slots = static_cast<std::uint32_t>(index_.size());
          index_[detail::findSlot(index_.data(), slots, entries_.data(), entries_.back().first)] =
              static_cast<std::uint32_t>(entries_.size());
        }
      } else if (entries_.size() > detail::kLinearMapEntries) {
        rehash(detail::indexSlotsFor(entries_.size()));
      }
    }
    std::size_t size() const { return entries_.size(); }
    KeyedMap build() && { return KeyedMap(std::move(entries_)); }

   private:
    Entry* find(std::string_view key) {
      if (index_.empty()) {
        for (Entry& e : entries_)
          if (e.first == key) return &e;
        return nullptr;
      }
      const auto slots = static_cast<std::uint32_t>(index_.size());
      const std::uint32_t at = index_[detail::findSlot(index_.data(), slots, entries_.data(), key)];
      return at == 0 ? nullptr : &entries_[at - 1];
    }
    void rehash(std::size_t slots) {
      index_.assign(slots, 0);
      detail::fillIndex(index_.data(), static_cast<std::uint32_t>(slots), entries_.data(),
                        entries_.size());
    }
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> index_;
  };

  KeyedMap() = default;
  KeyedMap(const KeyedMap& o) noexcept : header_(o.header_) {
    if (header_) header_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  KeyedMap(KeyedMap&& o) noexcept : header_(std::exchange(o.header_, nullptr)) {}
  KeyedMap& operator=(KeyedMap o) noexcept {
    std::swap(header_, o.header_);
    return *this;
  }
  ~KeyedMap() {
    if (header_ && header_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
      header_->destroy(header_);
  }

  // Later entries with a key already given replace its record in place.
  static KeyedMap of(std::initializer_list<Entry> entries) {
    Builder b(entries.size());
    for (const auto& [k, v] : entries) b.insertOrAssign(k, v);
    return std::move(b).build();
  }
  // The one shared empty map, the default of every keyed-map field.
  static const KeyedMap& emptyMap() {
    static const runtime::NeverDestroyed<KeyedMap> none;
    return *none;
  }

  std::size_t size() const { return header_ ? header_->size : 0; }
  bool empty() const { return size() == 0; }
  const R* find(std::string_view key) const {
    if (!header_) return nullptr;
    const Entry* e = entries();
    if (header_->slots == 0) {
      for (std::size_t i = 0; i < header_->size; ++i)
        if (e[i].first == key) return &e[i].second;
      return nullptr;
    }
    const std::uint32_t at = index()[detail::findSlot(index(), header_->slots, e, key)];
    return at == 0 ? nullptr : &e[at - 1].second;
  }
  const Entry* begin() const { return header_ ? entries() : nullptr; }
  const Entry* end() const { return header_ ? entries() + header_->size : nullptr; }
  const Entry& operator[](std::size_t i) const { return entries()[i]; }
  // The same block, not merely equal contents.
  bool sameAs(const KeyedMap& o) const { return header_ == o.header_; }

  // The same keys with equal records under them, in any order.
  friend bool operator==(const KeyedMap& a, const KeyedMap& b) {
    if (a.header_ == b.header_) return true;
    if (a.size() != b.size()) return false;
    for (const auto& [key, record] : a) {
      const R* other = b.find(key);
      if (other == nullptr || !(*other == record)) return false;
    }
    return true;
  }

 private:
  static constexpr std::size_t entriesAt() {
    return (sizeof(detail::MapHeader) + alignof(Entry) - 1) / alignof(Entry) * alignof(Entry);
  }

  explicit KeyedMap(std::vector<Entry>&& entries) {
    if (entries.empty()) return;
    const std::uint32_t slots = detail::indexSlotsFor(entries.size());
    const std::size_t bytes =
        entriesAt() + entries.size() * sizeof(Entry) + slots * sizeof(std::uint32_t);
    void* block = ::operator new(bytes);
    header_ = ::new (block) detail::MapHeader();
    header_->destroy = &destroyBlock;
    Entry* out = this->entries();
    for (Entry& e : entries) {
      ::new (static_cast<void*>(out + header_->size)) Entry(std::move(e));
      ++header_->size;
    }
    header_->slots = slots;
    if (slots != 0) detail::fillIndex(index(), slots, out, header_->size);
  }

  static void destroyBlock(detail::MapHeader* h) noexcept {
    Entry* e = reinterpret_cast<Entry*>(reinterpret_cast<char*>(h) + entriesAt());
    for (std::size_t i = 0; i < h->size; ++i) e[i].~Entry();
    h->~MapHeader();
    ::operator delete(static_cast<void*>(h));
  }

  Entry* entries() const {
    return reinterpret_cast<Entry*>(reinterpret_cast<char*>(header_) + entriesAt());
  }
  std::uint32_t* index() const { return reinterpret_cast<std::uint32_t*>(entries() + header_->size); }

  detail::MapHeader* header_ = nullptr;
};

}  // namespace zareva::metamodel
