/*
 * Builds, compares, hashes, prints and frees the one heap block behind a record, using the
 * type-erased operations that its RecordLayout lists per field. A block holds the Body header,
 * presence bits, a table of 16-bit offsets and then the values in field order; flags live in their
 * bits alone. The table has no field numbers, so readers count the stored values passed so far,
 * the rank, to find an offset. BodyBuilder sizes a block from candidate fields, takes fields in
 * ascending order, and gives up the block in finish, where null stands for a record with no field
 * held.
 */
#include "metamodel/record_body.h"

#include <bit>
#include <new>

#include "metamodel/record.h"
#include "runtime/failure.h"
#include "runtime/hash.h"

namespace zareva::metamodel::detail {
namespace {

constexpr std::size_t roundUp(std::size_t n) { return (n + 7) / 8 * 8; }

constexpr std::size_t valuesStart(std::size_t words, std::size_t capacity) {
  // Depends on capacity rather than on the number stored, so values stay put while a body fills.
  // With one word and capacity 3, the table's 6 bytes round up to 8 and values start at
  // sizeof(Body) + 16.
  return sizeof(Body) + words * 8 + roundUp(capacity * sizeof(std::uint16_t));
}

// Calls f(i, value) for every field in order; value is the stored value, a pointer to true for
// a set flag, or null for an absent field.
template <class F>
void eachField(const RecordLayout& layout, const Body* body, F&& f) {
  static constexpr bool kTrue = true;
  std::size_t rank = 0;
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const void* value = nullptr;
    // Only a stored value advances rank. With a text in field 0, a set flag in 1, nothing in 2 and
    // a text in 3, field 3 reads offset 1.
    if (hasField(body, i))
      value = layout.ops[i]->flag
                  ? static_cast<const void*>(&kTrue)
                  : reinterpret_cast<const char*>(body) + offsetsOf(body, layout.words)[rank++];
    f(i, value);
  }
}

}  // namespace

void destroyBody(const RecordLayout& layout, Body* body) noexcept {
  std::size_t rank = 0;
  // Counting against stored lets this free a half-built body too, since values not yet committed
  // are not counted.
  for (std::size_t i = 0; i < layout.fields.size() && rank < body->stored; ++i) {
    if (layout.ops[i]->flag || !hasField(body, i)) continue;
    layout.ops[i]->destroy(reinterpret_cast<char*>(body) + offsetsOf(body, layout.words)[rank++]);
  }
  body->~Body();
  ::operator delete(static_cast<void*>(body));
}

bool bodiesEqual(const RecordLayout& layout, const Body* a, const Body* b) {
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  // Equal bits settle the flags and prove that both bodies store the same fields, so one rank
  // serves both below.
  for (std::size_t w = 0; w < layout.words; ++w)
    if (bitsOf(a)[w] != bitsOf(b)[w]) return false;
  // Each body needs its own table because capacities may differ: four values in a block made for
  // five start 8 bytes later than in one made for four.
  const std::uint16_t* oa = offsetsOf(a, layout.words);
  const std::uint16_t* ob = offsetsOf(b, layout.words);
  std::size_t rank = 0;
  for (std::size_t i = 0; i < layout.fields.size() && rank < a->stored; ++i) {
    if (layout.ops[i]->flag || !hasField(a, i)) continue;
    if (!layout.ops[i]->equals(reinterpret_cast<const char*>(a) + oa[rank],
                               reinterpret_cast<const char*>(b) + ob[rank]))
      return false;
    ++rank;
  }
  return true;
}

std::int32_t bodyHash(const RecordLayout& layout, const Body* body) {
  runtime::ProductHash h(layout.typeName);
  eachField(layout, body, [&](std::size_t i, const void* value) {
    // Absent fields are mixed as well, so the hash operation of a non-flag field must accept null.
    if (layout.ops[i]->flag)
      h.mix(runtime::boolHash(value != nullptr));
    else
      h.mix(layout.ops[i]->hash(value));
  });
  return h.finish(static_cast<std::uint32_t>(layout.fields.size()));
}

void appendBody(std::string& out, const RecordLayout& layout, const Body* body) {
  out += layout.typeName;
  out += '(';
  eachField(layout, body, [&](std::size_t i, const void* value) {
    // Commas follow position, not presence, so an absent field keeps its place.
    if (i != 0) out += ',';
    if (layout.ops[i]->flag)
      out += value != nullptr ? "true" : "false";
    else
      layout.ops[i]->append(out, value);
  });
  out += ')';
}

std::any bodyElement(const RecordLayout& layout, const Body* body, std::int64_t n) {
  // The count is cast to signed, since a negative n compared as unsigned would turn into a huge
  // number.
  if (n < 0 || n >= static_cast<std::int64_t>(layout.fields.size()))
    throw runtime::IndexOutOfRange(std::to_string(n));
  std::any out;
  // Walks from field 0 because the rank of field n depends on the values stored before it.
  eachField(layout, body, [&](std::size_t i, const void* value) {
    if (i != static_cast<std::size_t>(n)) return;
    if (layout.ops[i]->flag)
      out = value != nullptr;
    else
      out = layout.ops[i]->element(value);
  });
  return out;
}

// Takes one pointer per field in declared order, a flag's pointing to a bool, and moves the
// present values out of the caller's objects. Presence is settled first, so the block fits exactly
// and finish need not shrink it.
Body* bodyOf(const RecordLayout& layout, void* const* values) {
  std::uint64_t candidates[4] = {};  // records have at most 256 fields
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const FieldOps& ops = *layout.ops[i];
    const bool present = ops.flag ? *static_cast<const bool*>(values[i]) : !ops.isAbsent(values[i]);
    if (present) candidates[i / 64] |= std::uint64_t{1} << (i % 64);
  }
  BodyBuilder b(layout, candidates);
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    if (!hasBit(candidates, i)) continue;
    if (layout.ops[i]->flag)
      b.setFlag(i);
    else
      b.moveFrom(i, values[i]);
  }
  return std::move(b).finish();
}

BodyBuilder::BodyBuilder(const RecordLayout& layout, const std::uint64_t* candidates)
    : layout_(layout) {
  std::size_t capacity = 0, bytes = 0;
  for (std::size_t w = 0; w < layout.words; ++w) {
    // Each step clears the lowest set bit, so 1100 becomes 1000 and fields come in ascending
    // order.
    for (std::uint64_t bits = candidates[w]; bits != 0; bits &= bits - 1) {
      const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
      if (i >= layout.fields.size()) break;  // candidates may name every field there could be
      const FieldOps& ops = *layout.ops[i];
      if (ops.flag) continue;
      ++capacity;
      bytes += ops.size;
    }
  }
  end_ = valuesStart(layout.words, capacity);
  allocated_ = end_ + bytes;
  void* block = ::operator new(allocated_);
  body_ = ::new (block) Body();
  body_->capacity = static_cast<std::uint16_t>(capacity);
  // The allocated memory is raw, and the presence bits must read as absent before any field is
  // added.
  for (std::size_t w = 0; w < layout.words; ++w) bitsOf(body_)[w] = 0;
}

BodyBuilder::~BodyBuilder() {
  // Reached with a body when finish was not called, for instance when making a field threw.
  if (body_ != nullptr) destroyBody(layout_, body_);
}

void BodyBuilder::moveFrom(std::size_t i, void* from) {
  // The value is constructed before commit counts it, so if this throws the destructor leaves that
  // slot alone.
  layout_.ops[i]->moveTo(next(), from);
  commit(i);
}

void BodyBuilder::copyFields(const Body* from, std::size_t begin, std::size_t end) {
  if (from == nullptr) return;
  // Visits only the fields that `from` holds: most records hold a few of many.
  std::size_t rank = 0;  // of the stored value of the field visited next
  for (std::size_t w = 0; w < layout_.words && w * 64 < end; ++w) {
    for (std::uint64_t bits = bitsOf(from)[w]; bits != 0; bits &= bits - 1) {
      const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
      if (i >= end) return;
      const bool flag = layout_.ops[i]->flag;
      // Held values before begin are skipped but still counted in rank: with values in fields 1, 3
      // and 7 and begin 5, field 7 reads offset 2.
      if (i >= begin) {
        if (flag) {
          setFlag(i);
        } else {
          const std::size_t offset = offsetsOf(from, layout_.words)[rank];
          layout_.ops[i]->copyTo(next(), reinterpret_cast<const char*>(from) + offset);
          commit(i);
        }
      }
      if (!flag) ++rank;
    }
  }
}

void* BodyBuilder::next() { return reinterpret_cast<char*>(body_) + end_; }

void BodyBuilder::commit(std::size_t i) {
  // Fields must be committed in ascending order, because readers match offsets to fields by rank;
  // 5 before 2 would swap their values. An offset has 16 bits, so a value must start below byte
  // 65536.
  offsetsOf(body_, layout_.words)[body_->stored++] = static_cast<std::uint16_t>(end_);
  end_ += layout_.ops[i]->size;
  setFlag(i);
}

Body* BodyBuilder::finish() && {
  bool any = false;
  for (std::size_t w = 0; w < layout_.words; ++w) any = any || bitsOf(body_)[w] != 0;
  if (!any) {
    // With no empty body ever handed out, null and non-null bodies can be told apart as unequal
    // without looking inside.
    destroyBody(layout_, std::exchange(body_, nullptr));
    return nullptr;
  }
  // Values that turned out absent leave room behind; a block made for many more fields than it
  // holds is moved into one of its own size.
  const std::size_t exact = valuesStart(layout_.words, body_->stored) + (end_ - valuesStart(layout_.words, body_->capacity));
  // For ten candidates of 32 bytes with two kept and one word of bits, the table shrinks from 24
  // to 8 bytes and the values from 320 to 64, saving 272, so the body is moved. Savings under 32
  // bytes keep the block.
  if (allocated_ - exact < 32) return std::exchange(body_, nullptr);
  Body* from = body_;
  Body* to = ::new (::operator new(exact)) Body();
  to->capacity = from->stored;
  // Carries the set flags over, leaving only stored values for the loop.
  for (std::size_t w = 0; w < layout_.words; ++w) bitsOf(to)[w] = bitsOf(from)[w];
  std::size_t at = valuesStart(layout_.words, to->capacity);
  std::size_t rank = 0;
  for (std::size_t i = 0; i < layout_.fields.size() && rank < from->stored; ++i) {
    const FieldOps& ops = *layout_.ops[i];
    if (ops.flag || !hasField(from, i)) continue;
    char* value = reinterpret_cast<char*>(from) + offsetsOf(from, layout_.words)[rank];
    ops.moveTo(reinterpret_cast<char*>(to) + at, value);
    offsetsOf(to, layout_.words)[rank] = static_cast<std::uint16_t>(at);
    to->stored = static_cast<std::uint16_t>(++rank);
    at += ops.size;
  }
  // The old body still counts its moved-from values, so their destructors run here.
  destroyBody(layout_, std::exchange(body_, nullptr));
  return to;
}

}  // namespace zareva::metamodel::detail
