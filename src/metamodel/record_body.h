#pragma once
// How a record holds its fields. A record is a handle to one immutable block that its copies
// share; a record with every field absent has no block at all:
//
//   header (8 bytes) | one bit per field | offsets of the stored values | the stored values
//
// A field's bit is set when its value differs from the absent one (absent, empty, false, or
// the empty text). A flag (bool) field is its bit alone; every other set field has its value
// stored, in declared order. Reading a field is a bit test, a population count and an offset;
// an absent field reads as one shared constant.
//
// Only record.h and the generic record rules use this header directly.
#include <any>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "runtime/never_destroyed.h"
#include "runtime/uri.h"

namespace zareva::metamodel {

struct FieldMeta;

namespace detail {

struct Body {
  std::atomic<std::uint32_t> refs{1};
  std::uint16_t stored = 0;    // values in the block
  std::uint16_t capacity = 0;  // value offsets reserved after the bits
};
static_assert(sizeof(Body) == 8);

inline const std::uint64_t* bitsOf(const Body* b) {
  return reinterpret_cast<const std::uint64_t*>(b + 1);
}
inline std::uint64_t* bitsOf(Body* b) { return reinterpret_cast<std::uint64_t*>(b + 1); }
inline const std::uint16_t* offsetsOf(const Body* b, std::size_t words) {
  return reinterpret_cast<const std::uint16_t*>(bitsOf(b) + words);
}
inline std::uint16_t* offsetsOf(Body* b, std::size_t words) {
  return reinterpret_cast<std::uint16_t*>(bitsOf(b) + words);
}
inline bool hasBit(const std::uint64_t* bits, std::size_t i) { return (bits[i / 64] >> (i % 64)) & 1U; }
inline bool hasField(const Body* b, std::size_t i) { return b != nullptr && hasBit(bitsOf(b), i); }

constexpr std::size_t wordsFor(std::size_t fields) { return (fields + 63) / 64; }

// One bit per field that stores a value (every field but the flags).
template <std::size_t W, std::size_t N>
constexpr std::array<std::uint64_t, W> storedMask(const bool (&isFlag)[N]) {
  std::array<std::uint64_t, W> mask{};
  for (std::size_t i = 0; i < N; ++i)
    if (!isFlag[i]) mask[i / 64] |= std::uint64_t{1} << (i % 64);
  return mask;
}

// std::popcount, which without the instruction in the target's baseline (x86-64 before v2) is a
// call into the compiler's runtime on every field read; this count stays inline everywhere.
inline std::size_t bitCount(std::uint64_t x) {
#if defined(__POPCNT__) || defined(__aarch64__)
  return static_cast<std::size_t>(std::popcount(x));
#else
  x -= (x >> 1) & 0x5555555555555555ULL;
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
  return static_cast<std::size_t>((x * 0x0101010101010101ULL) >> 56);
#endif
}

// The stored value of field i (not a flag), or null when the field is absent.
template <std::size_t W>
const void* storedValue(const Body* b, std::size_t i, const std::array<std::uint64_t, W>& stored) {
  if (!hasField(b, i)) return nullptr;
  const std::uint64_t* bits = bitsOf(b);
  std::size_t rank = 0;
  for (std::size_t w = 0; w < i / 64; ++w) rank += bitCount(bits[w] & stored[w]);
  const std::uint64_t below = (std::uint64_t{1} << (i % 64)) - 1;
  rank += bitCount(bits[i / 64] & stored[i / 64] & below);
  return reinterpret_cast<const char*>(b) + offsetsOf(b, W)[rank];
}

// The value an absent field reads as: one constant per type, made on first use.
template <class T>
const T& absentValue() {
  static const runtime::NeverDestroyed<T> value([] {
    if constexpr (std::is_default_constructible_v<T>)
      return T{};
    else if constexpr (std::is_same_v<T, runtime::UriOrCurie>)
      return T(runtime::Uri(std::string()));
    else
      return T(std::string());
  }());
  return *value;
}

// What reading a field gives: a flag by value, any other field by reference.
template <class T>
using FieldRead = std::conditional_t<std::is_same_v<T, bool>, bool, const T&>;

// The rules of one field type, reached through a pointer to a value in a block (null: the absent
// value). Flags have none: their bit is their value.
struct FieldOps {
  bool flag = false;
  std::uint16_t size = 0;  // bytes in a block, a multiple of 8
  void (*destroy)(void*) noexcept = nullptr;
  void (*moveTo)(void* to, void* from) noexcept = nullptr;  // constructs at `to`
  void (*copyTo)(void* to, const void* from) = nullptr;
  bool (*isAbsent)(const void*) = nullptr;
  bool (*equals)(const void*, const void*) = nullptr;
  std::int32_t (*hash)(const void*) = nullptr;
  void (*append)(std::string&, const void*) = nullptr;
  std::any (*element)(const void*) = nullptr;
};

// A record type's description for the generic rules.
struct RecordLayout {
  std::string_view typeName;
  std::span<const FieldMeta> fields;
  std::span<const FieldOps* const> ops;
  std::size_t words;
};

// The generic rules over blocks (record_body.cpp).
void destroyBody(const RecordLayout& layout, Body* body) noexcept;
bool bodiesEqual(const RecordLayout& layout, const Body* a, const Body* b);
std::int32_t bodyHash(const RecordLayout& layout, const Body* body);
void appendBody(std::string& out, const RecordLayout& layout, const Body* body);
std::any bodyElement(const RecordLayout& layout, const Body* body, std::int64_t n);
// A block from one value per field (moved from; absent ones left out), or null when all are absent.
Body* bodyOf(const RecordLayout& layout, void* const* values);

// Builds a block field by field in declared order. Made for the fields that may be set (the
// block is sized for all of them); what turns out absent is left out. A failure before finish()
// releases every value made so far.
class BodyBuilder {
 public:
  BodyBuilder(const RecordLayout& layout, const std::uint64_t* candidates);
  BodyBuilder(const BodyBuilder&) = delete;
  BodyBuilder& operator=(const BodyBuilder&) = delete;
  ~BodyBuilder();

  void setFlag(std::size_t i) { bitsOf(body())[i / 64] |= std::uint64_t{1} << (i % 64); }
  // Field i (after every field set so far) takes the value that make() returns, unless absent.
  template <class T, class Make>
  void make(std::size_t i, Make&& make) {
    if constexpr (std::is_same_v<T, bool>) {
      if (std::forward<Make>(make)()) setFlag(i);
    } else {
      void* at = next();
      T* value = ::new (at) T(std::forward<Make>(make)());
      if (layout_.ops[i]->isAbsent(value)) {
        value->~T();
        return;
      }
      commit(i);
    }
  }
  // Field i takes the value at `from`, moved, which is not absent.
  void moveFrom(std::size_t i, void* from);
  // Fields [begin, end) take their values in `from`, a block of the same record type.
  void copyFields(const Body* from, std::size_t begin, std::size_t end);
  template <class T>
  void put(std::size_t i, T value) {
    make<T>(i, [&]() -> T { return std::move(value); });
  }
  // The block, or null when every field is absent.
  Body* finish() &&;

 private:
  Body* body() const { return body_; }
  void* next();
  void commit(std::size_t i);

  const RecordLayout& layout_;
  Body* body_ = nullptr;
  std::size_t end_ = 0;  // where the next value goes
  std::size_t allocated_ = 0;
};

struct AdoptBody {};

// The handle that every record type derives from.
template <class R>
class RecordBase {
 public:
  // Field i of type T, as a record type's getters read it.
  template <class T>
  FieldRead<T> get(std::size_t i) const {
    if constexpr (std::is_same_v<T, bool>) {
      return hasField(body_, i);
    } else {
      if (const void* p = storedValue(body_, i, R::kStoredMask)) return *static_cast<const T*>(p);
      return absentValue<T>();
    }
  }
  // Whether field i differs from its absent value.
  bool has(std::size_t i) const { return hasField(body_, i); }
  // The same record, not merely an equal one: copies of a record are the same record.
  bool sameAs(const R& other) const { return body_ == other.body_; }
  const Body* body() const { return body_; }

 protected:
  RecordBase() = default;
  explicit RecordBase(Body* body) noexcept : body_(body) {}
  RecordBase(const RecordBase& o) noexcept : body_(o.body_) {
    if (body_) body_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  RecordBase(RecordBase&& o) noexcept : body_(std::exchange(o.body_, nullptr)) {}
  RecordBase& operator=(const RecordBase& o) noexcept {
    RecordBase copy(o);
    std::swap(body_, copy.body_);
    return *this;
  }
  RecordBase& operator=(RecordBase&& o) noexcept {
    RecordBase moved(std::move(o));
    std::swap(body_, moved.body_);
    return *this;
  }
  ~RecordBase() {
    if (body_ && body_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) R::destroyBody(body_);
  }

 private:
  Body* body_ = nullptr;
};

}  // namespace detail
}  // namespace zareva::metamodel
