// A consent service with a simple form. It requires consent when the settings say so, until the player has
// answered the form one way or the other.
#pragma once

#include "services/consent/consent_service.h"
#include "services/saved_values.h"

namespace services {

class LocalConsent : public ConsentService {
 public:
  void UpdateInformation(bool underAgeOfConsent, Answer updated) override;
  bool IsConsentRequired() const override;
  bool IsFormAvailable() const override { return _isUpdated; }
  void LoadForm(Answer loaded) override;
  void ShowForm(Answer dismissed) override;

 private:
  void OpenForm(const Answer& dismissed);

  SavedValues _remembered{"consent.json", [](const engine::Json& value) { return value.IsBool(); }};
  bool _isUpdated = false;
  bool _hasForm = false;
};

}  // namespace services
