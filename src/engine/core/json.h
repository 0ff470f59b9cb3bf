// A JSON value, with a text and a binary (CBOR) form. Reading damaged input, or asking a value for what it is
// not, throws JsonError and nothing worse.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  using Array = std::vector<Json>;
  using Fields = std::map<std::string, Json, std::less<>>;

  Json();
  Json(bool value);
  template <std::integral T>
  Json(T value) : _value(static_cast<std::int64_t>(value)) {}
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(std::string value);
  Json(Array value);
  Json(Fields value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Parse(std::string_view text);
  /// Null for a text that is not JSON.
  static Json ParseOrNull(std::string_view text);
  static Json FromCbor(std::string_view bytes);
  /// On one line. Bytes that are not UTF-8 are replaced.
  std::string Dump() const;
  /// As Json(text).Dump(), but quicker for plain ASCII, for whoever writes many texts at once.
  static std::string Quoted(std::string_view text);
  std::string ToCbor() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  bool IsBool() const { return std::holds_alternative<bool>(_value); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
  bool IsString() const { return std::holds_alternative<std::string>(_value); }
  bool IsArray() const { return std::holds_alternative<Array>(_value); }
  bool IsObject() const { return std::holds_alternative<Fields>(_value); }

  bool AsBool() const;
  /// Throws for a number that does not fit.
  int AsInt() const;
  std::int64_t AsInt64() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Fields& AsObject() const;

  /// Null when this is no object, or has no such field.
  const Json* Find(std::string_view key) const;
  /// A field that must be there.
  const Json& At(std::string_view key) const;
  /// The text in a field; empty when the field is missing or holds something else.
  std::string TextAt(std::string_view key) const;
  /// For writing; a null value becomes an object, or an array.
  Json& operator[](std::string_view key);
  void Append(Json value);

  bool operator==(const Json& other) const;

 private:
  template <class T>
  const T& As(const char* expected) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Fields> _value;
};

}  // namespace engine
