/*
 * Turns shader-style property names into pointers to Material's members, which the getters and
 * setters then apply to the material at hand. Reading and writing go through the same lookup, so a
 * name added there works for both.
 */
#include "engine/render/material.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

// Being noreturn, it lets the lookups end without a return value.
[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view name) {
  throw std::invalid_argument(fmt::format("A material has no {} named \"{}\"", kind, name));
}

Color Material::*ColorNamed(std::string_view name) {
  // Both names reach one field, so setting either changes what the other reads.
  if (name == "_ColorTint" || name == "_Color") return &Material::tint;
  if (name == "_EmissionColor") return &Material::emission;
  if (name == "_RimColor") return &Material::rim;
  ThrowUnknown("colour", name);
}

float Material::*FloatNamed(std::string_view name) {
  if (name == "_Glossiness") return &Material::glossiness;
  ThrowUnknown("number", name);
}

}  // namespace

Color Material::GetColor(std::string_view name) const { return this->*ColorNamed(name); }

void Material::SetColor(std::string_view name, Color value) { this->*ColorNamed(name) = value; }

float Material::GetFloat(std::string_view name) const { return this->*FloatNamed(name); }

void Material::SetFloat(std::string_view name, float value) { this->*FloatNamed(name) = value; }

void Material::SetTexture(std::string_view name, TexturePtr value) {
  // Checked before the move, so an unknown name leaves the material as it was.
  if (name != "_MainTex") ThrowUnknown("texture", name);
  texture = std::move(value);
}

}  // namespace engine
