// A keyed animation of an object and those below it:
//
//   Clip().Scale("Lid", {{0, 1}, {0.2f, 1.2f, Ease::OutBack}})
//         .Turn("Lid", {{0.2f, {0, 0, 0}}, {0.5f, {-100, 0, 0}}})
//         .Value("Glow", &SpriteRenderer::color, {{0, Transparent}, {0.5f, White}})
//         .Call(0.5f, "", &Chest::OnOpened);
//
// Targets are paths from the animator's object, "" being that object, so one clip serves any number of
// copies. A target's rest pose is the one that it has when its animator is first enabled.
#pragma once

#include <string>
#include <type_traits>

#include "engine/animation/curve.h"
#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace engine {

namespace clip_values {
// Every animated value travels as four floats.
inline Vec4 Widen(float value) { return Vec4(value); }
inline Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
inline Vec4 Widen(Vec3 value) { return {value, 0}; }
inline Vec4 Widen(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T Narrow(Vec4 value) {
  if constexpr (std::is_same_v<T, Color>) {
    return {value.x, value.y, value.z, value.w};
  } else if constexpr (std::is_same_v<T, float>) {
    return value.x;
  } else {
    return T(value);
  }
}
}  // namespace clip_values

class Clip {
 public:
  /// Something about an object that can be animated.
  struct Property {
    std::string id;  ///< Equal for the same property in any clip.
    std::function<void(Object&, Vec4)> set;
    std::function<Vec4(const Object&)> get;  ///< Without it, the rest value is the first key.
    bool isAngle = false;
  };
  struct Track {
    std::string path;
    Property property;
    Keys<Vec4> keys;
    bool addsToRest = false;
  };
  struct Cue {
    float time;
    std::string path;
    std::function<void(Object&)> call;
  };

  /// The local position, and the same as an offset from the rest pose.
  Clip& Position(std::string path, const Keys<Vec3>& keys);
  Clip& Move(std::string path, const Keys<Vec3>& keys);
  /// Local Euler angles, which may run past 360, and the same added to those of the rest pose.
  Clip& Rotation(std::string path, const Keys<Vec3>& keys);
  Clip& Turn(std::string path, const Keys<Vec3>& keys);
  /// The local scale, evenly or by axis.
  Clip& Scale(std::string path, const Keys<float>& keys);
  Clip& Stretch(std::string path, const Keys<Vec3>& keys);
  Clip& Active(std::string path, const Keys<bool>& keys);

  /// Turns steadily by `degrees` in `seconds`.
  Clip& Spin(std::string path, Vec3 degrees, float seconds);
  /// Moves out to `offset` and back in `seconds`.
  Clip& Bob(std::string path, Vec3 offset, float seconds);
  /// Turns from `-degrees` to `degrees` and back in `seconds`.
  Clip& Sway(std::string path, Vec3 degrees, float seconds);

  /// A float, Vec2, Vec3 or Color of a component, by its field or by its setter.
  template <class C, class T>
  requires(!std::is_function_v<T>) Clip& Value(std::string path, T C::*field,
                                               const std::type_identity_t<Keys<T>>& keys) {
    auto set = [field](Object& target, Vec4 value) {
      target.Require<C>().*field = clip_values::Narrow<T>(value);
    };
    auto get = [field](const Object& target) { return clip_values::Widen(target.Require<C>().*field); };
    return AddTrack(std::move(path), {IdOf(field), set, get}, keys);
  }
  template <class C, class Result, class T>
  Clip& Value(std::string path, Result (C::*setter)(T), const Keys<std::remove_cvref_t<T>>& keys) {
    auto set = [setter](Object& target, Vec4 value) {
      (target.Require<C>().*setter)(clip_values::Narrow<std::remove_cvref_t<T>>(value));
    };
    return AddTrack(std::move(path), {IdOf(setter), set}, keys);
  }
  /// Anything else: `Drive<Color>("Lamp", [](Object& lamp, Color color) { ... }, keys)`.
  template <class T = float>
  Clip& Drive(std::string path, void (*setter)(Object&, std::type_identity_t<T>),
              const std::type_identity_t<Keys<T>>& keys) {
    auto set = [setter](Object& target, Vec4 value) { setter(target, clip_values::Narrow<T>(value)); };
    return AddTrack(std::move(path), {IdOf(setter), set}, keys);
  }

  /// A clip event: calls a component's method, with the given values, each time the clip passes `time`.
  template <class C, class Method, class... Values>
  Clip& Call(float time, std::string path, Method C::*method, Values... values) {
    return Call(time, std::move(path), [=](Object& target) { (target.Require<C>().*method)(values...); });
  }
  Clip& Call(float time, std::string path, std::function<void(Object&)> call);

  Clip& Looping();
  /// Makes it last at least this long. Otherwise it ends with its last key or event.
  Clip& Lasting(float seconds);

  float Length() const { return _length; }
  bool Loops() const { return _loops && _length > 0; }
  const std::vector<Track>& Tracks() const { return _tracks; }
  /// In order of time.
  const std::vector<Cue>& Cues() const { return _cues; }

 private:
  template <class Pointer>
  static std::string IdOf(Pointer pointer) {
    return typeid(Pointer).name() + std::string(reinterpret_cast<const char*>(&pointer), sizeof pointer);
  }

  template <class T>
  Clip& AddTrack(std::string path, Property property, const Keys<T>& keys, bool addsToRest = false) {
    Track track{std::move(path), std::move(property), {}, addsToRest};
    for (const Key<T>& key : keys) track.keys.push_back({key.time, clip_values::Widen(key.value), key.ease});
    return AddTrack(std::move(track));
  }
  Clip& AddTrack(Track track);

  std::vector<Track> _tracks;
  std::vector<Cue> _cues;
  float _length = 0;
  bool _loops = false;
};

}  // namespace engine
