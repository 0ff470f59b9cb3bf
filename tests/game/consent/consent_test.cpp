/*
 * Walks through the consent flow of a first launch as a player would: the notice with its terms,
 * the consent service's form, and the pop-up that takes the form's place when the service fails.
 * Each test sets the service's condition, the stored status or a loopback server for the status
 * look-up, then taps and waits in game time. Results are read back as the GDPR status, the
 * analytics events, the opened links and the errors. Because stored state outlives Relaunch, many
 * tests launch twice to see what is remembered.
 */
#include "engine/ui/label.h"
#include "game/analytics/game_properties.h"
#include "game/startup/singleton_initializer.h"
#include "services/ads/local_ads.h"
#include "services/conditions.h"
#include "services/settings.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace dorvane {
namespace {

using services::Condition;
using services::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;

class ConsentTest : public GameTest {
 protected:
  // Removes the record that the notice was accepted, so the notice comes up in these tests.
  ConsentTest() { Prefs().Remove("GDPRSigned"); }

  static services::Settings& Settings() { return Use<services::Settings>(); }
  static void SetService(Condition condition) {
    Use<services::Conditions>().Set(services::Service::Consent, condition);
  }
  static GDPRStatus Status() { return GamePropertiesImpl::IsGdprApplicableStatic(); }
  static void SetStatus(GDPRStatus status) { GamePropertiesImpl::SetIsGdprApplicableStatic(status); }
  // Gives false while the start-up component does not exist yet, so it can be polled right after a
  // launch.
  static bool HasStarted() {
    const auto startUp = FindComponent<SingletonInitializer>();
    return startUp && startUp->Initialized();
  }

  /// Accepts the notice, which nothing may cover, and expects start-up to end with that.
  void PassTheNotice() {
    TapWhenReady("GDPR/Button_Play", 1);
    WaitUntil(HasStarted, 0.2);
  }

  // Probes the rectangle of the terms every 8 pixels, row by row, and taps the first point at
  // which the label reports a link. The return leaves both loops, so the failure is reached only
  // if no probe hit. The terms must be on screen, since value() throws otherwise.
  void TapTheLink() {
    const ShownItem terms = Player().FindShown("Terms").value();
    for (float y = 0; y < terms.rect.height; y += 8) {
      for (float x = 0; x < terms.rect.width; x += 8) {
        const Vec2 pixel{terms.rect.x + x, terms.rect.y + y};
        if (terms.object->Require<Label>().LinkAt(pixel)) return Player().TapAt(pixel);
      }
    }
    ADD_FAILURE() << "The terms hold no link";
  }
};

TEST_F(ConsentTest, TheNoticeStaysUntilPressedAndNeverComesAgain) {
  Wait(30);
  EXPECT_FALSE(HasStarted());
  // A launch that ended without a press leaves the notice unanswered, so it must be there again.
  Relaunch();
  Wait(1);
  Tap("Terms");
  EXPECT_THAT(Use<Device>().OpenedUrls(), IsEmpty());
  TapTheLink();
  EXPECT_THAT(Use<Device>().OpenedUrls(), ElementsAre(Settings().privacyUrl));
  PassTheNotice();
  EXPECT_TRUE(IsShown("LoadingScreen/Text"));
  EXPECT_THAT(TakeEvents(), ElementsAre("First Launch", "Consent Window Shown", "Consent More Information",
                                        "Consent Received"));

  Relaunch();
  // Waits for either outcome, so that a notice which wrongly returns fails on the next line
  // instead of running out the wait.
  WaitUntil([this] { return HasStarted() || IsShown("Terms"); }, 0.2);
  EXPECT_FALSE(IsShown("Terms"));
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_EQ(Status(), GDPRStatus::Obtained);
}

TEST_F(ConsentTest, TheFormCountsAsConsentWhateverWasChosenAndIsNotShownTwice) {
  folder.Write("settings.json", R"({"consent_required": true})");
  Relaunch();
  Wait(30);
  // The form lies over the notice, whose button cannot be pressed until the form has been
  // answered.
  EXPECT_FALSE(Player().CanTap("Button_Play"));
  Tap("Button_ConsentDecline");
  EXPECT_EQ(Status(), GDPRStatus::Obtained);
  EXPECT_THAT(TakeEvents(), ElementsAre("First Launch", "Consent Window Shown", "GDPR Shown: level=1",
                                        "GDPR Accepted: level=1"));
  PassTheNotice();

  Relaunch();
  // Nothing is tapped in this launch, so start-up can end within 0.2 s only if neither the notice
  // nor the form comes back.
  WaitUntil(HasStarted, 0.2);
}

TEST_F(ConsentTest, AFormThatCannotBeShownEndsTheFlowWithoutConsent) {
  SetStatus(GDPRStatus::Applies);
  // Down between the form's load, which is asked for as the notice comes to life, and its showing.
  WaitUntil([] { return !TakeEvents().empty(); });
  Player().RunFrames(1);
  SetService(Condition::Failing);
  PassTheNotice();
  EXPECT_THAT(TakeErrors(), ElementsAre("The consent service is down"));
  // The status stays at Applies, so a failed form is not mistaken for consent.
  EXPECT_EQ(Status(), GDPRStatus::Applies);
}

TEST_F(ConsentTest, ThePopUpStandsInForAFormThatFailsAndNeedsItsTick) {
  const LoopbackServer server({LoopbackServer::Ok(R"({"status": true})")});
  Settings().consentHost = server.Address();
  SetService(Condition::Failing);
  Wait(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("The consent service is down"));
  // Each pass checks the button and then flips the tick. Three flips from unticked leave it
  // ticked, which the tap on Button_Ok further down depends on.
  for (const bool isTicked : {false, true, false}) {
    EXPECT_EQ(Player().CanTap("Button_Ok"), isTicked);
    Tap("Button_Accept");
  }
  Tap("Button_MoreInformation");
  EXPECT_THAT(Use<Device>().OpenedUrls(), ElementsAre(Settings().privacyUrl));
  Tap("Button_Ok");

  EXPECT_EQ(Status(), GDPRStatus::Obtained);
  // Consent must also reach the ad service; the cast to the local one gives access to what it was
  // told.
  EXPECT_EQ(dynamic_cast<services::LocalAds&>(Use<services::AdService>()).Consent(),
            services::AdConsent{.hasUserConsent = true});
  EXPECT_THAT(TakeEvents(), ElementsAre("First Launch", "Consent Window Shown", "GDPR Shown: level=1",
                                        "Privacy Policy Clicked: level=1", "GDPR Accepted: level=1"));
  PassTheNotice();
}

TEST_F(ConsentTest, ASilentServiceIsGivenFiveSecondsForItsAnswerAndFiveForItsForm) {
  SetStatus(GDPRStatus::Applies);
  SetService(Condition::Silent);
  // Five seconds for the answer and five for the form make ten: at 9.9 s the pop-up must not be
  // there, and by 10.2 s it must.
  Wait(9.9);
  EXPECT_FALSE(IsShown("Button_Ok"));
  WaitUntilShown("Button_Ok", 0.3);
}

TEST_F(ConsentTest, WithoutAFormThePopUpIsOnlyForThoseToWhomTheRulesApply) {
  folder.Write("settings.json", R"({"consent_required": true})");
  Relaunch();
  WaitUntilShown("Button_ConsentAgree");  // The service now remembers that consent is required.

  // The look-up gets a 500, so it cannot replace the status that each case sets.
  const LoopbackServer server({LoopbackServer::Status(500)});
  // The cases are rules that do not apply, consent already signed, and a status that stays
  // unknown. The last one is given ten seconds before the pop-up's absence is checked.
  const std::tuple<GDPRStatus, int, double> statusSignedAndSeconds[] = {
      {GDPRStatus::DoesNotApply, 0, 0}, {GDPRStatus::Applies, 1, 0}, {GDPRStatus::Unknown, 0, 10}};
  for (const auto& [status, isSigned, seconds] : statusSignedAndSeconds) {
    Relaunch();
    Settings().consentHost = server.Address();
    SetStatus(status);
    Prefs().SetInt("GDPRSigned", isSigned);
    SetService(Condition::Failing);
    Wait(seconds + 0.5);
    EXPECT_THAT(TakeErrors(), ElementsAre("The consent service is down"));
    EXPECT_FALSE(IsShown("Button_Ok"));
    // A signed player gets no notice, so start-up has to end without a tap.
    if (!isSigned) PassTheNotice();
    EXPECT_TRUE(HasStarted());
  }
}

TEST_F(ConsentTest, ALateLookUpDoesNotUndoConsent) {
  // Three hang-ups put off the useful answer by pauses of 2, 4 and 8 s, to about 14 s, well after
  // the form has been accepted.
  const LoopbackServer server({LoopbackServer::HangUp(), LoopbackServer::HangUp(), LoopbackServer::HangUp(),
                               LoopbackServer::Ok(R"({"status": true})")});
  Settings().consentHost = server.Address();
  Settings().consentRequired = true;
  TapWhenReady("Button_ConsentAgree", 6);
  // The look-up's object is gone once it has finished, so the status is read after the late answer
  // and not before it.
  WaitUntil([] { return !FindObject("ConsentLookUp"); });
  EXPECT_EQ(Status(), GDPRStatus::Obtained);
}

TEST_F(ConsentTest, EveryConsentTextFitsInEveryLanguage) {
  for (const char* language : {"en", "ru", "es", "de", "fr", "it", "pt", "zh", "ja", "ko", "th"}) {
    options.language = language;
    Relaunch();
    SetStatus(GDPRStatus::Applies);
    SetService(Condition::Silent);
    // Passes the ten seconds given to a silent service, so the pop-up is up as well and its texts
    // are measured too.
    Wait(10.5);
    // Stops here if the pop-up is missing, since the loop below would otherwise pass without
    // having measured its texts.
    ASSERT_TRUE(IsShown("Button_Ok"));
    for (const ShownItem& item : Use<Interface>().Shown())
      EXPECT_TRUE(item.fits) << language << " " << item.path;
    // The terms open with the English words in English and in Chinese, and in no other language of
    // the list.
    EXPECT_EQ(TextOf("Terms").starts_with("Your privacy"),
              options.language == "en" || options.language == "zh")
        << language;
  }
}

}  // namespace
}  // namespace dorvane
