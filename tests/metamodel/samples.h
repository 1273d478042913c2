#pragma once
// Test support: a value of every field type, distinct per tag, and records with fields set.
#include <string>
#include <type_traits>

#include "metamodel/records.h"

namespace zareva::metamodel::testsupport {

template <class T>
struct Tag {};

inline bool sample(Tag<bool>, const std::string&) { return true; }
inline Int sample(Tag<Int>, const std::string& t) { return static_cast<Int>(t.size()); }
inline Text sample(Tag<Text>, const std::string& t) { return t; }
inline UriOrCurie sample(Tag<UriOrCurie>, const std::string& t) { return UriOrCurie::apply("ex:" + t); }
inline Uri sample(Tag<Uri>, const std::string& t) { return Uri("https://example.org/" + t); }
inline LocalizedText sample(Tag<LocalizedText>, const std::string& t) { return runtime::PlainText(t); }
inline ZarevaDateTime sample(Tag<ZarevaDateTime>, const std::string& t) { return ZarevaDateTime(t); }
inline ZarevaAny sample(Tag<ZarevaAny>, const std::string& t) { return ZarevaAny(t + "\n"); }
template <class K>
Ref<K> sample(Tag<Ref<K>>, const std::string& t) {
  return Ref<K>(t);
}
template <MetamodelEnum E>
E sample(Tag<E>, const std::string& t) {
  return static_cast<E>(t.size() % EnumTraits<E>::kCases.size());
}
template <Record R>
R sample(Tag<R>, const std::string& t);
template <class T>
Opt<T> sample(Tag<Opt<T>>, const std::string& t) {
  return sample(Tag<T>{}, t);
}
template <class R>
Nested<R> sample(Tag<Nested<R>>, const std::string& t) {
  return std::make_shared<const R>(sample(Tag<R>{}, t));
}
template <class T>
List<T> sample(Tag<List<T>>, const std::string& t) {
  return List<T>{sample(Tag<T>{}, t)};
}
template <class R>
KeyedMap<R> sample(Tag<KeyedMap<R>>, const std::string& t) {
  return KeyedMap<R>::of({{t, sample(Tag<R>{}, t)}});
}

template <class T>
inline constexpr bool kOptionalScalar = false;
template <class T>
inline constexpr bool kOptionalScalar<Opt<T>> = !Record<T>;

// A nested record: its key and required fields and its optional scalars, set from the tag.
template <Record R>
R sample(Tag<R>, const std::string& t) {
  return makeRecord<R>([&]<class T, std::size_t I>() -> T {
    if constexpr (kOptionalScalar<T>)
      return sample(Tag<T>{}, t);
    else if constexpr (std::is_default_constructible_v<T>)
      return R::kFields[I].flag == FieldFlag::Optional ? T{} : sample(Tag<T>{}, t);
    else
      return sample(Tag<T>{}, t);
  });
}

// A record with every field set to a value made from the tag.
template <Record R>
R filled(const std::string& t) {
  return makeRecord<R>([&]<class T, std::size_t>() -> T { return sample(Tag<T>{}, t); });
}

}  // namespace zareva::metamodel::testsupport
