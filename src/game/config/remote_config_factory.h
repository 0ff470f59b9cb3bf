#pragma once

#include <memory>

#include "game/config/quillmar_config.h"

namespace dorvane {

struct QuillmarRemoteConfigFactory {
  static constexpr char FirebaseRemoteConfigTagValue[] = "FirebaseRemoteConfigTag";

  /// In a distribution build, the one online configuration (null until its host is initialised); in any
  /// other, a new offline one of the defaults. Either way it throws when no scene holds the tagged host.
  static std::shared_ptr<QuillmarConfig> Create();
};

}  // namespace dorvane
