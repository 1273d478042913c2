#pragma once
// How issue messages quote values. The two shared instances are built on first use; a list
// instance is made where it is used from its element instance, which must outlive it.
//
//   Stringify<>::forUriOrCurie().stringify(v);                    // "ex:a", as written
//   seqStringify(Stringify<>::forText()).stringify({"a", "b"});   // "a, b"
#include <cstddef>
#include <string>
#include <vector>

#include "runtime/never_destroyed.h"
#include "runtime/uri.h"

namespace zareva::runtime {

template <class T = void>
class Stringify {
 public:
  virtual ~Stringify() = default;
  virtual std::string stringify(const T& value) const = 0;
};

// The shared instances, as Stringify<>::forText() and Stringify<>::forUriOrCurie().
template <>
class Stringify<void> {
 public:
  static const Stringify<std::string>& forText();
  static const Stringify<UriOrCurie>& forUriOrCurie();
};

namespace stringify_detail {

class TextStringify final : public Stringify<std::string> {
 public:
  std::string stringify(const std::string& value) const override { return value; }
};

class UriOrCurieStringify final : public Stringify<UriOrCurie> {
 public:
  std::string stringify(const UriOrCurie& value) const override { return value.original(); }
};

}  // namespace stringify_detail

inline const Stringify<std::string>& Stringify<void>::forText() {
  static const NeverDestroyed<stringify_detail::TextStringify> kInstance;
  return *kInstance;
}

inline const Stringify<UriOrCurie>& Stringify<void>::forUriOrCurie() {
  static const NeverDestroyed<stringify_detail::UriOrCurieStringify> kInstance;
  return *kInstance;
}

// Each element by the element instance, joined with ", "; no brackets, no escaping.
template <class T>
class SeqStringify final : public Stringify<std::vector<T>> {
 public:
  explicit SeqStringify(const Stringify<T>& element) : element_(&element) {}

  std::string stringify(const std::vector<T>& values) const override {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i != 0) out += ", ";
      out += element_->stringify(values[i]);
    }
    return out;
  }

 private:
  const Stringify<T>* element_;
};

template <class T>
SeqStringify<T> seqStringify(const Stringify<T>& element) {
  return SeqStringify<T>(element);
}

}  // namespace zareva::runtime
