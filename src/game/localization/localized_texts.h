// Every text of the game, compiled in: one constant table for each language (tables/).
//
// Tables are immutable and live as long as the program. No text is empty. To add a text, add its key here
// and its wording to all eleven tables, in the same place.
#pragma once

#include <string_view>

namespace dorvane {

struct UiTexts {
  std::string_view
      Fonts;  ///< A setting, not a text: "Default" in Chinese. The fields keep their faces all the same.
  std::string_view Loading;
  std::string_view Level;
  std::string_view Score;
  std::string_view Skip;
  std::string_view Settings;
  std::string_view Sound;
  std::string_view Vibration;
  std::string_view Get;
  std::string_view Next;
  std::string_view Complete;
  std::string_view ComingSoon;
  std::string_view RemoveAds;
  std::string_view NotNow;
  std::string_view RateUs;
  std::string_view WantToExitQ;
  std::string_view LevelCompleted;
  std::string_view LevelFailed;
  std::string_view TapToContinue;
  std::string_view Shop;
  std::string_view LoveThisGameQ;
  std::string_view MoreInformation;
  std::string_view Yes;
  std::string_view No;
  std::string_view RestartQ;
  std::string_view RestorePurchases;
  std::string_view NoThanks;
  std::string_view Pause;
  std::string_view MainMenu;
  std::string_view Play;
  std::string_view ThanksForInstalling;
  std::string_view GDPR_1;
  std::string_view GDPR_2;
  std::string_view DataProtection;
  std::string_view AcceptTerms;  ///< Rich text with one link, "id_1".
  std::string_view Accept;
  std::string_view Welcome;
  std::string_view ChestRoom;
  std::string_view SpecialPrize;
  std::string_view GetThreeKey;
  std::string_view UnlockRandom;
  std::string_view FreeGift;
  std::string_view Open;
  std::string_view PickUp;
  std::string_view Continue;
  std::string_view PrivacyNotice;
  std::string_view DailyMissions;
  std::string_view CompleteDailyMissionsToGetItems;
  std::string_view DailyBonus;
  std::string_view Day;  ///< The word alone; the label adds the number.
  std::string_view YourReward;
  std::string_view Claim;
  std::string_view OfferLimit;
  std::string_view BlackFriday;
  std::string_view CyberMonday;
  std::string_view SomethingWrong;
  std::string_view OneThousandCrystallEveryDay;
  std::string_view AccessToAllBlade;
  std::string_view UniqueAllSkins;
  std::string_view RestartLevelWithoutAds;
  std::string_view NoAllAds;
  std::string_view FreeTrialVersion;
  std::string_view Week;
  std::string_view SubscribeNow;
  std::string_view TermsOfSubscription;
  std::string_view MainTextOfTerms;  ///< May hold %price%, %storeAccount% and %privacyPolicy%.
  std::string_view PrivacyPolicy;
  std::string_view Upgrade;
  std::string_view VipStore;
  std::string_view TapToStart;
  std::string_view Restart;
  std::string_view Terms;
};

struct GameTexts {
  std::string_view Characters;
  std::string_view Swords;
  std::string_view CompleteLevels;
  std::string_view RescueHostages;
  std::string_view CollectKeys;
  std::string_view PerformFrontFlip;
  std::string_view CollectGems;
  std::string_view CompleteAllMissions;
  std::string_view StabPlatfom;
  std::string_view Stabbed;
  std::string_view Great;
  std::string_view Awesome;
  std::string_view Super;
  std::string_view Rescued;
  std::string_view HoldToGrowReleaseToFall;
  std::string_view CompleteLevelFor3stars;
  std::string_view Blades;
  std::string_view BladeStore;
  std::string_view ExitTheStore;
  std::string_view BestPrize;
  std::string_view ChooseYourBlade;
  std::string_view YouPlayedBetterThan;
  std::string_view Free;
  std::string_view Watch;
  std::string_view WatchToUnlock;
  std::string_view Tavrin;
  std::string_view Knight;
  std::string_view Soldier;
  std::string_view Samurai;
  std::string_view Spy;
  std::string_view Astronaut;
  std::string_view Win100crystall;
  std::string_view VipLevel;  ///< Shown as "bonus level".
  std::string_view MissionComplete;
  std::string_view WantToBuyForAdvertising;
  std::string_view Economy;  ///< As in saving money.
  std::string_view DisableAdvertising;
  std::string_view Buy;
  std::string_view TurnOff;
  std::string_view ForOnly;
  std::string_view Superhero;
  std::string_view Vampire;
  std::string_view Monk;
  std::string_view Druid;
  std::string_view Dj;
  std::string_view MetalMan;
  std::string_view WingsMan;
  std::string_view Pirate;
  std::string_view Policeman;
  std::string_view NoAdsBundle;
  std::string_view GetIt;
  std::string_view RemoveForcedADS;
  std::string_view Reset;
  std::string_view Exit;
  std::string_view Sale;
  std::string_view WantToReplay;
  std::string_view Days;
  std::string_view SubscriptionOfferNoAds;
  std::string_view SubscriptionOfferGems;
  std::string_view SubscriptionOfferAllBlades;
  std::string_view SubscriptionOfferAllSkins;
  std::string_view SubscriptionOfferRestart;
  std::string_view Blade;
  std::string_view VipSkin;
  std::string_view NoAdsOffer;
};

/// The texts of the general interface.
struct ILocalizedUI : UiTexts {
  bool IsChinese = false;
};

/// The interface's texts and those of the game itself.
struct ILocalizedGame : ILocalizedUI, GameTexts {};

extern const ILocalizedUI EnglishL10N, RussianL10N, SpanishL10N, GermanL10N, FrenchL10N, ItalianL10N,
    PortugueseL10N, ChineseL10N, JapaneseL10N, KoreanL10N, ThaiL10N;
extern const ILocalizedGame EnglishGameL10N, RussianGameL10N, SpanishGameL10N, GermanGameL10N, FrenchGameL10N,
    ItalianGameL10N, PortugueseGameL10N, ChineseGameL10N, JapaneseGameL10N, KoreanGameL10N, ThaiGameL10N;

}  // namespace dorvane
