#include "engine/core/json.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Document = nlohmann::json;

/// Builds a value as it is read, and refuses nesting deep enough to overflow the stack.
class Reader : public nlohmann::json_sax<Document> {
 public:
  static Json Read(std::string_view input, Document::input_format_t format) {
    Reader reader;
    try {
      // The returned flag can be ignored, because each handler either returns true or throws.
      Document::sax_parse(input.begin(), input.end(), &reader, format);
    } catch (const Document::exception& error) {
      throw JsonError(error.what());
    }
    return std::move(reader._result);
  }

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(std::int64_t value) override { return Put(value); }
  bool number_unsigned(std::uint64_t value) override {
    // Whole numbers without a minus sign arrive here. One past the signed 64-bit range, such as
    // 9223372036854775808, becomes a double and may lose digits.
    return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { throw JsonError("unexpected binary data"); }
  bool start_object(std::size_t) override { return Open(Json::Fields{}); }
  bool start_array(std::size_t) override { return Open(Json::Array{}); }
  bool key(std::string& name) override {
    // Kept with its container, because a nested object brings keys of its own before this key's
    // value is finished.
    _open.back().key = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const Document::exception& error) override {
    throw JsonError(error.what());
  }

 private:
  static constexpr std::size_t MaxDepth = 64;
  struct Container {
    Json value;
    std::string key;
  };

  bool Open(Json container) {
    if (_open.size() == MaxDepth) throw JsonError("nested too deeply");
    _open.push_back({std::move(container), ""});
    return true;
  }
  bool Close() {
    // Moved out before the pop, so that Put then sees the parent on top, or an empty stack for the
    // outermost value.
    Json finished = std::move(_open.back().value);
    _open.pop_back();
    return Put(std::move(finished));
  }
  bool Put(Json value) {
    if (_open.empty()) {
      _result = std::move(value);
    } else if (Container& into = _open.back(); into.value.IsArray()) {
      into.value.Append(std::move(value));
    } else {
      // When a key is repeated, the last value wins.
      into.value[into.key] = std::move(value);
    }
    return true;
  }

  std::vector<Container> _open;
  Json _result;
};

Document ToDocument(const Json& value) {
  if (value.IsBool()) return value.AsBool();
  // Tested ahead of the general number case, so that 3 is written as 3 and not as 3.0.
  if (value.IsInteger()) return value.AsInt64();
  if (value.IsNumber()) return value.AsDouble();
  if (value.IsString()) return value.AsString();
  // Stays null unless the value is a list or an object.
  Document document;
  if (value.IsArray()) {
    document = Document::array();
    for (const Json& item : value.AsArray()) document.push_back(ToDocument(item));
  } else if (value.IsObject()) {
    document = Document::object();
    for (const auto& [key, field] : value.AsObject()) document[key] = ToDocument(field);
  }
  return document;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(double value) : _value(value) {}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Fields value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// The kind counts too: a whole 1 and a floating 1.0 are unequal.
bool Json::operator==(const Json& other) const { return _value == other._value; }

Json Json::Parse(std::string_view text) { return Reader::Read(text, Document::input_format_t::json); }
Json Json::ParseOrNull(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    // The caller cannot tell this from a text that says null.
    return {};
  }
}

Json Json::FromCbor(std::string_view bytes) { return Reader::Read(bytes, Document::input_format_t::cbor); }

std::string Json::Dump() const {
  // One line, with non-ASCII text left as it is. Invalid UTF-8 is replaced, where the library's
  // default would throw.
  return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

std::string Json::Quoted(std::string_view text) {
  // Plain ASCII needs no escapes and skips the library. Bytes from 0x80 up fail the test whether
  // char is signed or not.
  const bool isPlain =
      std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
  if (!isPlain) return Json(text).Dump();
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string Json::ToCbor() const {
  std::string bytes;
  Document::to_cbor(ToDocument(*this), bytes);
  return bytes;
}

template <class T>
const T& Json::As(const char* expected) const {
  // The reference points into this value, so it must not be used after the value is changed or
  // destroyed.
  if (const T* value = std::get_if<T>(&_value)) return *value;
  throw JsonError(fmt::format("expected {}", expected));
}

bool Json::AsBool() const { return As<bool>("true or false"); }
std::int64_t Json::AsInt64() const { return As<std::int64_t>("a whole number"); }
double Json::AsDouble() const {
  // Whole numbers are accepted too; beyond 2^53 they may be rounded.
  return IsInteger() ? static_cast<double>(AsInt64()) : As<double>("a number");
}
const std::string& Json::AsString() const { return As<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return As<Array>("a list"); }
const Json::Fields& Json::AsObject() const { return As<Fields>("an object"); }

int Json::AsInt() const {
  // Also refuses numbers too far below zero. A floating 2.0 already fails in AsInt64.
  if (!std::in_range<int>(AsInt64())) throw JsonError("the number is too large");
  return static_cast<int>(AsInt64());
}

const Json* Json::Find(std::string_view key) const {
  // No object means no field, so At reports a missing key on a list or a number as well.
  if (!IsObject()) return nullptr;
  const auto found = AsObject().find(key);
  return found == AsObject().end() ? nullptr : &found->second;
}

const Json& Json::At(std::string_view key) const {
  if (const Json* field = Find(key)) return *field;
  throw JsonError(fmt::format("\"{}\" is missing", key));
}

std::string Json::TextAt(std::string_view key) const {
  const Json* field = Find(key);
  // A missing field, one of another kind and an empty text all give the same result.
  return field && field->IsString() ? field->AsString() : "";
}

Json& Json::operator[](std::string_view key) {
  // A null turns into an object at first use, so assigning to v["a"]["b"] builds both levels.
  // Other kinds throw in AsObject.
  if (IsNull()) _value = Fields{};
  return const_cast<Fields&>(AsObject())[std::string(key)];
}

void Json::Append(Json value) {
  if (IsNull()) _value = Array{};
  // The cast is sound because this method is not const. Anything but a list throws before it is
  // touched.
  const_cast<Array&>(AsArray()).push_back(std::move(value));
}

}  // namespace engine
