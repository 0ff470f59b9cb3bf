/*
 * Plays the part of a consent platform: an update settles whether consent is required, a load
 * makes a form ready, and a show opens it and stores the player's choice. Each step gets its
 * result through Conditions, so it can fail or stay silent. The requirement and the choice are
 * saved between launches, while the update and the loaded form count for this launch only.
 */
#include "services/consent/local_consent.h"

#include "services/conditions.h"
#include "services/settings.h"
#include "services/window/service_window.h"

namespace services {
namespace {

using namespace engine;
using namespace window;

// These names are the keys in the saved file. If "agreed" were renamed, earlier choices would no
// longer be found and those players would be asked again.
constexpr char RequiredKey[] = "required";
constexpr char AgreedKey[] = "agreed";
constexpr char Question[] =
    "This game is paid for by adverts. May we and our partners use data about this device to choose adverts "
    "that suit "
    "you, and to measure how well they work?";

ConsentError ErrorUnless(bool worked) { return worked ? ConsentError() : "The consent service is down"; }

}  // namespace

void LocalConsent::UpdateInformation(bool underAgeOfConsent, Answer updated) {
  Use<Conditions>().Answer(Service::Consent, [this, underAgeOfConsent, updated](bool worked) {
    if (worked) {
      // State is set before the callback runs, so the caller can ask IsConsentRequired from within
      // it. After a failure the requirement saved earlier still holds.
      _isUpdated = true;
      // A child cannot consent, and so is not asked.
      _remembered.Set(RequiredKey, Use<Settings>().consentRequired && !underAgeOfConsent);
    }
    updated(ErrorUnless(worked));
  });
}

bool LocalConsent::IsConsentRequired() const {
  // What counts is that a choice exists, not which one: after "No, thanks" the stored value is
  // false, Has is true, and consent is no longer required.
  return _remembered.Get(RequiredKey) == true && !_remembered.Has(AgreedKey);
}

void LocalConsent::LoadForm(Answer loaded) {
  Use<Conditions>().Answer(Service::Consent, [this, loaded](bool worked) {
    // A failed load also takes away a form loaded earlier.
    _hasForm = worked;
    loaded(ErrorUnless(worked));
  });
}

void LocalConsent::ShowForm(Answer dismissed) {
  Use<Conditions>().Answer(Service::Consent,
                           [this, dismissed, hadForm = std::exchange(_hasForm, false)](bool worked) {
                             if (!hadForm) return dismissed("No consent form is loaded");
                             if (!worked) return dismissed(ErrorUnless(worked));
                             OpenForm(dismissed);
                           });
}

void LocalConsent::OpenForm(const Answer& dismissed) {
  Open("ConsentForm", Order::Sheet, [&](Object& form) {
    // Holds its own copy of the callback, since a button is pressed long after OpenForm has
    // returned. The choice is stored before the callback hears of it, and both buttons report the
    // same empty error.
    const auto choose = [this, dismissed, window = Handle(form)](bool agreed) {
      Close(window);
      _remembered.Set(AgreedKey, agreed);
      dismissed(std::nullopt);
    };
    Object& sheet = AddSheet(form, 1160, "TEST FORM");
    AddPicture(sheet, "Icon", {0, 325}, {220, 220}, "icons/shield_blue.svg");
    AddText(sheet, "Title", {0, 155}, {940, 90}, "Your data, your choice", {.size = 64, .color = Ink});
    AddText(sheet, "Question", {0, -50}, {920, 280}, Question,
            {.size = 42, .color = FaintInk, .typeface = Typeface::Plain});
    AddButton(sheet, "Button_ConsentAgree", {0, -295}, {960, 130}, "I agree", Accent,
              [choose] { choose(true); });
    AddButton(sheet, "Button_ConsentDecline", {0, -455}, {960, 130}, "No, thanks", Mist,
              [choose] { choose(false); });
  });
}

}  // namespace services
