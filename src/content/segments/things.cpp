/*
 * Turns an entry of a segment's file into a blueprint by looking up its kind in a table of
 * readers, and gives those readers helpers for optional numbers and for points.
 */
#include "content/segments/things.h"

namespace dorvane::content {
namespace {

// A kind needs a row here, or ReadThing throws for it.
constexpr std::pair<std::string_view, Blueprint (*)(const Json&)> Kinds[] = {
    {"figure", ReadFigure},
    {"beacon", ReadBeacon},
    {"cage", ReadCage},
    {"diamonds", ReadDiamonds},
    {"big crystal", ReadBigCrystal},
    {"dice", ReadDice},
    {"island", ReadIsland},
    {"danger", ReadDanger},
    {"hammer", ReadHammer},
    {"press", ReadPress},
    {"screw", ReadScrew},
    {"ferry", ReadFerry},
    {"elevator", ReadElevator},
    {"bridge", ReadBridge},
    {"rotor", ReadRotor},
    {"cauldron", ReadCauldron},
    {"anvil", ReadAnvil},
    {"gas bottle", ReadGasBottle},
    {"firework", ReadFirework},
    {"cannon", ReadCannon},
};

}  // namespace

Blueprint ReadThing(const Json& entry) {
  const std::string& kind = entry.At("is").AsString();
  for (const auto& [name, read] : Kinds) {
    if (name == kind) return read(entry);
  }
  throw std::runtime_error(fmt::format("there is no kind of thing \"{}\"", kind));
}

// The fallback is only for a missing key: a value that is there goes through AsFloat, whatever its
// type.
float NumberOr(const Json& entry, std::string_view key, float fallback) {
  const Json* value = entry.Find(key);
  return value ? value->AsFloat() : fallback;
}

// A plain 5 gives {5, 0, 0} and [5, 2] gives {5, 2, 0}; a list of another length throws.
Vec3 ReadPoint(const Json& point) {
  if (point.IsNumber()) return {point.AsFloat(), 0, 0};
  if (point.AsArray().size() != 2) throw JsonError("expected [x, y]");
  return {point.AsArray()[0].AsFloat(), point.AsArray()[1].AsFloat(), 0};
}

}  // namespace dorvane::content
