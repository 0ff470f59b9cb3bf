// Knows whether this player must be asked for consent, and asks with a form of its own.
#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"

namespace services {

/// What went wrong, or nothing.
using ConsentError = std::optional<std::string>;

class ConsentService : public engine::Trackable {
 public:
  using Answer = engine::Callback<const ConsentError&>;

  virtual void UpdateInformation(bool underAgeOfConsent, Answer updated) = 0;
  /// As of the last update that succeeded, in this launch or an earlier one.
  virtual bool IsConsentRequired() const = 0;
  virtual bool IsFormAvailable() const = 0;
  virtual void LoadForm(Answer loaded) = 0;
  /// Uses up the loaded form. The answer does not tell what the player chose.
  virtual void ShowForm(Answer dismissed) = 0;
};

}  // namespace services
