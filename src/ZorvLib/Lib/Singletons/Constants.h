/*
 * Groups compile-time numbers and texts in nested structs, so that a caller names a value by its
 * path, such as Constants::Analytics::Login::CATEGORY. The constexpr members are implicitly inline
 * and need no definition in a source file. Only the two scene tests need the scene manager, so
 * this header gets by without an include. The texts are plain character pointers: compare them by
 * content, through std::string_view for example, because == between two pointers compares
 * addresses.
 */
#pragma once
// Values several subsystems share: scene build indices, refresh intervals and the names analytics events use.
// The texts are sent exactly as they stand.
// The two tests on the active scene (Levels::IsGame, Levels::IsMap) are defined beside the scene manager.

namespace Zorv {

class Constants {
public:
    // The class is only a scope for names, so making an object of it is ruled out at compile time.
    Constants() = delete;

    static constexpr float EPSILON = 0.001f;

    /// Scene build indices.
    struct Levels {
        // These numbers have to match the scenes' order in the build. IsGame() and IsMap() compare
        // the active index with them, so moving a scene without changing its number here makes the
        // tests answer for another scene. With index 4 active, IsMap() is true and IsGame() is
        // false.
        static constexpr int PRELOADER = 0;
        static constexpr int UILOADER = 1;
        static constexpr int GAMELOADER = 2;
        static constexpr int MENU = 3;
        static constexpr int MAP = 4;
        static constexpr int GAME = 5;

        /// Whether the active scene is the game (build index 5).
        static bool IsGame();
        /// Whether the active scene is the level map (build index 4).
        static bool IsMap();
    };

    // Plain integers whose type carries no unit, so check the code that reads a value before
    // changing it.
    struct RefreshConstants {
        static constexpr int FIRECONFIG_REFRESH_AFTER = 2;
        static constexpr int TOURNEY_REFRESH_AFTER = 4;
        static constexpr int LINK_FRIEND_REFRESH_AFTER = 10;
        static constexpr int DYNAMIC_LINK_CREATION = 15;
    };

    struct Analytics {
        static constexpr const char* LOW_MEMORY = "LowMemory";

        // The texts follow no single pattern, so none can be derived from its constant's name:
        // MAP_TOURNEY_BUTTON has no "Map" in its text, MAP_REWARDED_SPINWHEEL_BUTTON drops "Spin",
        // and MAP_LIVE_EVENTS_BUTTON keeps "Button" at its end.
        struct MapButtons {
            static constexpr const char* ACTION = "MapButtonClicked";
            static constexpr const char* MAP_QUEST_BUTTON = "MapQuest";
            static constexpr const char* MAP_STAR_BUTTON = "MapStar";
            static constexpr const char* MAP_THEME_BUTTON = "MapTheme";
            static constexpr const char* MAP_THEME_STAR_BUTTON = "MapThemeStar";
            static constexpr const char* MAP_NEVERLAND_BUTTON = "MapNeverland";
            static constexpr const char* MAP_WHATSNEXT_BUTTON = "MapWhatsNext";
            static constexpr const char* MAP_ADDFRIEND_BUTTON = "MapAddFriend";
            static constexpr const char* MAP_TOURNEY_BUTTON = "Tourney";
            static constexpr const char* MAP_REWARDED_SPINWHEEL_BUTTON = "MapRewardedWheel";
            static constexpr const char* MAP_SPINWHEEL_BUTTON = "MapSpinWheel";
            static constexpr const char* MAP_LOCALGIFT_BUTTON = "MapLocalGift";
            static constexpr const char* MAP_INAPPPRODUCT_BUTTON = "MapInAppProduct";
            static constexpr const char* MAP_SALE_BUTTON = "MapSale";
            static constexpr const char* MAP_REWARDEDVIDEO_BUTTON = "MapRewardedVideo";
            static constexpr const char* MAP_LIVE_EVENTS_BUTTON = "MapLiveEventsButton";
            static constexpr const char* MAP_LIVE_EVENTS_TOGGLE = "LiveEventToggle";
            static constexpr const char* LIVE_EVENTS_RATE = "LiveEventRating";
            static constexpr const char* MAP_LOCAL_DOUBLE_UP_GIFT_BUTTON = "MapLocalDoubleUpGift";
        };

        struct PurchaseSource {
            static constexpr const char* BUY_DIALOG = "BuyDialog";
            static constexpr const char* IN_APP_BUTTON = "InAppButton";
            // This text is also the start of "MapAdPopup.Sale", so a test by prefix would match
            // both sources; only a comparison of the whole text tells them apart.
            static constexpr const char* MAP_AD_POPUP = "MapAdPopup";
            static constexpr const char* MAP_AD_POPUP_SALE = "MapAdPopup.Sale";
            static constexpr const char* LEVELUP_BUTTON = "LevelUpButton";
            static constexpr const char* SHOP = "Shop";
            static constexpr const char* CONTINUE = "Continue";
            static constexpr const char* BOOST = "Boost";
            static constexpr const char* LIFE = "Life";
            static constexpr const char* SALE_BUTTON = "SaleButton";
            static constexpr const char* SPIN_WHEEL = "SpinWheel";
        };

        /// Entries ending in "_" or "-" are prefixes for a placement's type.
        struct Ads {
            static constexpr const char* CATEGORY = "Ads";
            static constexpr const char* INTERSTITIAL = "Interstitial";
            static constexpr const char* VIDEO = "Video";
            // Buttons::MAP_BTN_CATEGORY has the same text, so "MapButton" alone does not tell
            // which of the two constants it came from.
            static constexpr const char* MAP_BUTTON = "MapButton";
            static constexpr const char* VIDEO_QUEST = "VideoQuest";
            static constexpr const char* REWARD_ROULETTE = "Coin_Roulette";
            static constexpr const char* PIGGY_BANK_DOUBLE_UP = "Piggy_Bank_Double_Up";
            static constexpr const char* WIN_SCREEN_CHEST_OFFER = "Win_Screen_Chest_Offer";
            static constexpr const char* WIN_SCREEN_CURVE_METER = "WinScreen_Curve_Meter";
            static constexpr const char* WIN_SCREEN_HALF_SPEEDO_METER = "WinScreen_Half_Speedo_Meter";
            static constexpr const char* WIN_SCREEN_STRAIGHT_METER = "WinScreen_Straight_Meter";
            static constexpr const char* WIN_SCREEN_VERTICAL_METER = "WinScreen_Vertical_Meter";
            static constexpr const char* WIN_SCREEN_SPIN_WHEEL_METER = "WinScreen_SpinWheel_Meter";
            // Append the type through a std::string, as two character pointers cannot be joined
            // with +; a type "A" would give "WIN_OFFER_A".
            static constexpr const char* WIN_OFFERS = "WIN_OFFER_";
            static constexpr const char* WIN_SPECIAL_DEAL = "Win_SpecialDeal";
            static constexpr const char* ARE_ADS_DISABLED = "AreAdsDisabled";
            // Parts from the "REWARDED-FROM-INTER-" entries at the tenth character, "I" against
            // "F", so a test by prefix keeps the groups apart.
            static constexpr const char* REWARDED_INTER_INITIALS = "REWARDED-INTER-";
            static constexpr const char* SUCCESS = "Success";
            static constexpr const char* IS_INTERSTITIAL_READY = "IsInterstitialAdReady";
            static constexpr const char* DoubleUp = "WinScreen_DoubleUp";
            static constexpr const char* REWARDED_FROM_INTER_CONDITIONAL = "REWARDED-FROM-INTER-CONDITIONAL-";
            // The next entry has the same words with "REWARDED" and "INTER" swapped. Both are of
            // the same type and length, so a mix-up compiles and shows only in the text.
            static constexpr const char* REWARDED_FROM_INTER_FAILURE = "REWARDED-FROM-INTER-FAIL-";
            static constexpr const char* INTER_FROM_REWARDED_FAILURE = "INTER-FROM-REWARDED-FAIL-";
            static constexpr const char* SHARE_SCREEN = "ShareScreen";
            static constexpr const char* SOCIAL_REWARDER = "SocialRewarder";
        };

        struct Notifications {
            static constexpr const char* CATEGORY = "Notifications";
        };

        struct USER {
            static constexpr const char* PREDICTED_BUYER = "PredictedBuyer";
            static constexpr const char* PAID_USER = "PaidUser";
            static constexpr const char* PREMIUM_USER = "PremiumUser";
        };

        struct Currency {
            static constexpr const char* GEMS = "Gems";
            // Equal to PurchaseSource::BOOST in text but a separate constant, so changing one
            // leaves the other as it was.
            static constexpr const char* BOOST = "Boost";
            static constexpr const char* ADD = "Added";
            static constexpr const char* SPEND = "Spend";
        };

        struct Social {
            static inline const char* SHARED = "Shared";
            static constexpr const char* VIDEO = "Buy";
            static constexpr const char* PHOTO = "Gifted";
            static constexpr const char* GIFT = "Spend";
            static constexpr const char* LINKFRIEND = "LinkFriend";
        };

        /// Indices of the analytics client's custom dimensions.
        struct CustomDimensions {
            // The indices run from 1 to 9 without a gap or a repeat. A new dimension needs a
            // number of its own, because a shared one would put two kinds of value under the same
            // index; renumbering an existing entry would move its values to another dimension.
            static constexpr int ADVERTISTING_ID = 1;
            static constexpr int DEVICE_ID = 2;
            static constexpr int DRAVIK_ID = 3;
            static constexpr int GAME_SERVICE_ID = 4;
            static constexpr int FB_ID = 5;
            static constexpr int GAME_LANGUAGE = 6;
            static constexpr int SESSION_COUNT = 7;
            static constexpr int LEVEL_NUM = 8;
            static constexpr int GEMS_COUNT = 9;
        };

        struct Login {
            static constexpr const char* CATEGORY = "Login";
            static constexpr const char* DEFAULT = "Default";
            static constexpr const char* FACEBOOK = "Facebook";
            static constexpr const char* TWITTER = "Twitter";
            static constexpr const char* GAME_CENTER = "GameCenter";
            static constexpr const char* GOOGLE = "Google";
            static constexpr const char* APPLE = "Apple";
        };

        struct Buttons {
            static constexpr const char* CATEGORY = "Button";
            // The blank is part of the text: "Rate Me" and "RateMe" are different names to an
            // exact comparison.
            static constexpr const char* RATE_ME = "Rate Me";
            static constexpr const char* PLUS_ONE = "PlusOne";
            static constexpr const char* FB_LOGIN = "FacebookLogin";
            static constexpr const char* GUEST_LOGIN = "GuestLogin";
            // The same text as PurchaseSource::BUY_DIALOG, again as a constant of its own; a
            // rename meant for both has to be made in both places.
            static constexpr const char* BUY_DIALOG = "BuyDialog";
            static constexpr const char* MAP_BTN_CATEGORY = "MapButton";
            static constexpr const char* MAP_HEADER = "Header";
        };
    };
};

}  // namespace Zorv
