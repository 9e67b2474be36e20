#pragma once
// What differs from one game of the maker to the next: the product name and store ids, the short game link, the
// maker's accounts and addresses, the aspect-ratio limits, the notification icon names, and the message bank: the
// English texts for sharing, rating, invites and friend pokes (one localized row is the fallback in every other
// language) and the come-back texts of the notifications.
//
// The values that identify the maker's accounts and services are configuration, read once per run from the
// settings asset "Communicator" (assets/Settings/Communicator.json); the shipped asset leaves them empty. A value
// that is present but unusable is logged and read as empty.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvRecord.h"

class Communicator {
public:
    Communicator() = delete;

    /// The configured part.
    struct Setting {
        /// Host and path of the short game link, without a scheme ("plinkory.example/get").
        std::string gameLink;
        /// The maker's web site as a host, and as an https address (the link of the social-network link share).
        std::string websiteLink;
        std::string websiteUri;
        std::string iosAppId;
        std::string fbAppId;
        /// The cloud identity pool: region, colon, pool uuid.
        std::string dravikIdentity;
        /// URL schemes of the maker's iOS games, this one's among them.
        std::vector<std::string> myIosApps;
        /// The cross-promotion base, ending in "crosspromo/".
        std::string crossPromoBase;
        /// Social-network app id of each of the maker's games to its backend game id.
        std::map<std::string, std::string> fbGameIds;
        std::string admobIosInterstitial;
        std::string admobIosRewardedVideo;
        std::string admobAndroidInterstitial;
        std::string admobAndroidRewardedVideo;
        std::string admobAndroidInterstitialChartboost;
        std::string adwordsIosConversionId;
        std::string adwordsIosAppOpenLabel;
        std::string adwordsIosInAppLabel;
        /// Where the support mail goes: one plain e-mail address.
        std::string supportEmail;
    };

    static constexpr const char* SETTINGS_ASSET = "Communicator";
    static constexpr size_t MAX_LINK = 256;
    static constexpr size_t MAX_IOS_APPS = 64;
    static constexpr size_t MAX_GAME_IDS = 64;
    /// The longest e-mail address a mail takes.
    static constexpr size_t MAX_MAIL_ADDRESS = 254;

    static constexpr const char* GAME_NAME = "Plinkory";
    static constexpr const char* PACKAGE_NAME = "com.tivarquel.Plinkory";
    static constexpr const char* PACKAGE_NAME_AMAZON = "com.tivarquel.Plinkory";
    static constexpr const char* PACKAGE_NAME_UNDERGROUND = "com.tivarquel.Plinkory.underground";
    static constexpr bool HAS_TWO_AMAZON_APPS = false;
    static constexpr const char* MY_GOOGLE_DEV_URL = "market://search?q=pub:Tivarquel";
    static constexpr int PROMO_PICTURES = 5;

    struct SupportedAspectRatio {
        static constexpr float MIN_ASPECT_RATIO = 1.3f;
        static constexpr float MAX_ASPECT_RATIO = 2.35f;
        static constexpr float CANVAS_SCALOR_MIN_AR = 1.3333f;
        static constexpr float CANVAS_SCALOR_MAX_AR = 1.7778f;
    };
    struct GameIcons {
        static constexpr const char* Android = "Assets/GameIcons/gameicon-android.png";
        static constexpr const char* Underground = "Assets/GameIcons/gameicon-underground.png";
    };
    struct AndroidNotificationIcons {
        static constexpr const char* DEFAULT_SMALL_ICON = "_notification_small_icon";
        static constexpr const char* CURRENCY_ICON = "currency";
        static constexpr const char* LIFE_ICON = "life";
        static constexpr const char* DEFAULT_ICON = "gameicon";
        static constexpr const char* PIGGY_BANK_BP = "piggybankbp";
    };

    /// The configured values (loaded on first use).
    static const Setting& Configured();
    /// Uses `setting` for the rest of the run (tests); none: read the asset again at next use.
    static void UseForTests(std::optional<Setting> setting);
    /// `raw` with every value that is present but unusable logged and emptied (a short link that is an address or
    /// holds blanks or braces, web addresses that are not https) and overlong lists cut or dropped.
    static Setting Checked(Setting raw);

    /// The Underground package on an Amazon Underground build, else the game's package.
    static std::string PACKAGE();
    static std::string GAME_LINK() { return Configured().gameLink; }
    static std::string WEBSITE_LINK() { return Configured().websiteLink; }
    static std::string WEBSITE_URI() { return Configured().websiteUri; }
    static std::string IOS_APP_ID() { return Configured().iosAppId; }
    static std::string FB_APP_ID() { return Configured().fbAppId; }
    static std::string DRAVIK_IDENTITY() { return Configured().dravikIdentity; }
    static const std::vector<std::string>& MY_IOS_APPS() { return Configured().myIosApps; }
    /// The support mail's recipient; empty when none is configured.
    static std::string SUPPORT_EMAIL() { return Configured().supportEmail; }
    /// One plain address ("name@host.example"): nothing that could add a recipient, a header or a query to a mail.
    static bool IsMailAddress(const std::string& address);
    /// The level-configuration sheet's address, as the level-configuration download uses it; empty when none.
    static std::string LEVEL_CONFIG_PATH();
    /// The app-version table's address, as the version check uses it; empty when none.
    static std::string APP_VERSION_CSV_DOWNLOAD_PATH();

    /// The backend game id of the maker's game with this social-network app id; empty for any other id.
    static std::string GetDravikGameIdFromFbGameId(const std::string& fbGameId);
    /// One of the five promotion pictures at random; empty without a cross-promotion base.
    static std::string GetMyPromoPicPath();

    /// Drops the cached come-back texts when the language changed since the last call.
    static void CheckLanguage();
    /// The eight come-back texts in the current language, reshuffled on every call.
    static std::vector<std::string> GetMissYouNotificationText();

    static std::string GetSharingTextWithoutLink();
    /// A share text followed by one blank and the short game link.
    static std::string GetSharingText();
    static std::string GetSharingText(int level);
    static std::string RateMeDialog();
    static std::string FbInviteDialog();
    /// Poke texts for a friend one has beaten.
    static std::string GetBooMessage();
    static std::string GetBooMessage(int level);
    /// Poke texts for a friend one is chasing.
    static std::string GetChasingMessage();
    static std::string GetChasingMessage(int level);
    static std::string GetPiggyBankTitle();
    static std::string GetPiggyBankMessage();

private:
    static std::unique_ptr<Setting>& Cached();
    static Setting Load();
    /// Level pokes shared by GetBooMessage(level) and GetChasingMessage(level).
    static std::string LevelPoke(int level);

    static inline std::vector<std::string> missYouTexts;
    static inline std::optional<std::string> lastLanguage;
};

ZORV_RECORD(Communicator::Setting, gameLink, websiteLink, websiteUri, iosAppId, fbAppId, dravikIdentity, myIosApps,
            crossPromoBase, fbGameIds, admobIosInterstitial, admobIosRewardedVideo, admobAndroidInterstitial,
            admobAndroidRewardedVideo, admobAndroidInterstitialChartboost, adwordsIosConversionId,
            adwordsIosAppOpenLabel, adwordsIosInAppLabel, supportEmail)
