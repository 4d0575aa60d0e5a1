// What a header needs to declare scene-set fields (enum names, records, base-class fields), without the JSON
// library: the codecs themselves live in FieldCodec.h, included by the source files that describe types.
#pragma once

#include <functional>
#include <utility>

namespace vantage {

class FieldParser;
class FieldReader;

// Writes one checked value into a field of a freshly built object.
template <class M>
using FieldWriter = std::function<void(M&, const FieldReader&)>;

// Specialised for every supported field type (FieldCodec.h).
template <class M, class Enable = void>
struct FieldCodec;

// Enums are written as names; a type opts in by specialising EnumNames with its table:
//   static constexpr std::pair<const char*, E> kTable[] = {{"name", E::Value}, ...};
template <class E>
struct EnumNames;

template <class R>
class RecordBuilder;
template <class T>
class TypeBuilder;

}  // namespace vantage
