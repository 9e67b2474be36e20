/*
 * Serves the per-game values and builds the texts shown to players. The first call to Configured
 * reads the settings asset, passes it through Checked and keeps the result, from which links, ids
 * and addresses are then taken. Most text getters choose by language: a localized row outside
 * English, otherwise a randomly picked English pattern, completed by Fill where it has
 * placeholders. The come-back texts have a cache of their own, which CheckLanguage empties when
 * the language code changes.
 */
#include "Scripts/Communicator.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <string_view>

#include "Marrowby/AppVersionReader.h"
#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/scene/Resources.h"

namespace {

using Row = Localization::rowIds;
using Zorv::ZorvRandom;

// {0} the product name. The link has no placeholder here because GetSharingText appends it.
constexpr std::array<const char*, 12> SHARE_TEXTS = {
    "Hurrah, I rescued all little birds in {0}!",
    "I am the best player ever in {0}!",
    "My amazing bubble shooting adventure in {0}!",
    "I love this amazing bubble shooting adventure in {0}!",
    "Download {0} now from Apple App Store or Google Play Store for free!",
    "Having fun shooting bubbles in {0}!",
    "{0} is the best bubble shooter I've ever played!",
    "I'm having fun bursting bubbles in {0}",
    "Have you tried {0} yet? It's filled with bursting bubble madness!",
    "Care to join my bubble shooting adventure in {0}?",
    "Can you help me rescue these trapped birds in {0}?",
    "{0} is filled with colorful bubbles and cute birds! Download the best bubble shooter today!",
};
// {0} the level, {1} the product name, {2} the link.
constexpr std::array<const char*, 4> LEVEL_SHARE_TEXTS = {
    "I rescued all cute little friends in level {0} - {2}",
    "I am a super hero. I saved all cute friends in level {0} - {2}",
    "My new high score in level {0} in {1} - {2}",
    "My legendary bubble shooter adventure completing level {0} - {2}",
};
// Shown exactly as written: RateMeDialog does not pass them through Fill, so a placeholder would
// reach the player as braces.
constexpr std::array<const char*, 5> RATE_TEXTS = {
    "Plinkory loves you, show your love by giving 5 star review!",
    "Plinkory will appreciate your review!",
    "Show your love my saviour, give us 5 star review!",
    "You are a super hero, show your love by giving review!",
    "Plinkory wants you to give a 5-star review!",
};
constexpr std::array<const char*, 4> INVITE_TEXTS = {
    "Plinkory is more fun with friends, let's invite them!",
    "Your friends will love Plinkory, let's invite them!",
    "Invite your facebook friends to Plinkory!",
    "Plinkory wants you to invite friends!",
};
// {0} the link.
constexpr std::array<const char*, 3> BOO_TEXTS = {
    "Ha ha, I beat your score buddy - {0} !!!",
    "I am the best, you cannot beat me - {0}",
    "Dare to catch me if you can? I am the king - {0}",
};
constexpr std::array<const char*, 3> CHASING_TEXTS = {
    "Ha ha, I beat you score buddy - {0} !!!",
    "I am the best, you cannot beat me - {0}",
    "Dare to catch me if you can? I am the king - {0}",
};
// {0} the level, {1} the product name, {2} the link.
constexpr std::array<const char*, 3> LEVEL_POKE_TEXTS = {
    "Ha ha, I beat your score in level {0} - {2}",
    "Who's the boss now? I beat your score in level {0} - {2}",
    "Catch me if you can? I am leading in level {0} of {1} - {2}",
};
// Row ids rather than texts, so the lookup happens in GetMissYouNotificationText, in the language
// current at that time.
constexpr std::array<Row, 8> MISS_YOU_ROWS = {Row::ID_NOTI_MSG_1, Row::ID_NOTI_MSG_2, Row::ID_NOTI_MSG_3,
                                              Row::ID_NOTI_MSG_4, Row::ID_NOTI_MSG_5, Row::ID_NOTI_MSG_6,
                                              Row::ID_NOTI_MSG_7, Row::ID_NOTI_MSG_8};

// Without a TextStrings instance the language counts as English, which leads the getters to the
// built-in patterns.
bool IsEnglish() { return !TextStrings::HasInstance() || TextStrings::Instance()->IsEnglish(); }

template <size_t N>
const char* Pick(const std::array<const char*, N>& texts) {
    return texts[static_cast<size_t>(ZorvRandom::getRandomIndex(texts))];
}

// Our own constant texts: a failure here is a fault in this file, answered with the pattern itself.
template <class... Args>
std::string Fill(const char* pattern, const Args&... args) {
    // A runtime pattern is not checked by the compiler, so a malformed one, or one naming an
    // argument that was not passed, throws here. Surplus arguments are ignored, which lets a level
    // text use {0} and {2} and leave out {1}.
    try {
        return fmt::format(fmt::runtime(pattern), args...);
    } catch (const fmt::format_error& error) {
        ZorvLog::Error(std::string("Communicator: cannot fill a text: ") + error.what());
        return pattern;
    }
}

// A short link is shown inside share texts: a host and path, nothing that could change the text around it.
bool IsShortLink(const std::string& link) {
    if (link.size() > Communicator::MAX_LINK || link.find("://") != std::string::npos) return false;
    for (unsigned char c : link) {
        // The unsigned char matters: bytes of non-ASCII letters stay above 0x7f and pass, whereas
        // as negative chars they would count as below the blank. Braces are refused along with
        // blanks, control characters, quotes and angle brackets.
        if (c <= ' ' || c == '{' || c == '}' || c == '"' || c == '<' || c == '>' || c == 0x7f) return false;
    }
    return true;
}

// An empty value means not configured and returns without a log line. The log names the setting
// through `what` and leaves the refused value out.
void DropUnusable(std::string& value, bool usable, const char* what) {
    if (value.empty() || usable) return;
    ZorvLog::Error(std::string("Communicator: the configured ") + what + " is not usable; left empty");
    value.clear();
}

}  // namespace

// Handing out the pointer by reference lets Configured fill it and UseForTests replace it. As a
// function-local static it is created on first use, whatever the order of other static
// initialisation.
std::unique_ptr<Communicator::Setting>& Communicator::Cached() {
    static std::unique_ptr<Setting> cached;
    return cached;
}

Communicator::Setting Communicator::Load() {
    Setting setting;
    const std::string name = std::string("Settings/") + SETTINGS_ASSET;
    // A missing asset is a normal case and gives the empty defaults silently; one that is found
    // but cannot be read or parsed is logged below.
    if (!engine::Resources::ResolvePath(name, {".json"})) return setting;
    std::optional<std::string> text = engine::Resources::LoadBytes(name, {".json"});
    std::optional<Setting> read;
    // The optional must hold a value too, so a parse that succeeds without producing a record also
    // ends in the defaults.
    if (!text || !Zorv::ZorvJsonConvert::TryDeserializeObject(*text, read) || !read) {
        ZorvLog::Error("Communicator: the settings asset is not a settings record; using none");
        return setting;
    }
    return Checked(std::move(*read));
}

// Works on its own copy and repairs field by field, so one bad value does not cost the others.
Communicator::Setting Communicator::Checked(Setting setting) {
    DropUnusable(setting.gameLink, IsShortLink(setting.gameLink), "short game link");
    DropUnusable(setting.websiteLink, IsShortLink(setting.websiteLink), "web site host");
    if (!setting.websiteUri.empty()) {
        // A refused address comes back as no value and becomes empty, the same state as one never
        // configured.
        setting.websiteUri = Zorv::ZorvServiceAddress::Validate(setting.websiteUri, "Communicator").value_or("");
    }
    if (!setting.crossPromoBase.empty()) {
        setting.crossPromoBase = Zorv::ZorvServiceAddress::Validate(setting.crossPromoBase, "Communicator").value_or("");
    }
    DropUnusable(setting.supportEmail, IsMailAddress(setting.supportEmail), "support address");
    if (setting.myIosApps.size() > MAX_IOS_APPS) {
        ZorvLog::Warn("Communicator: more iOS app schemes than " + std::to_string(MAX_IOS_APPS) + "; the rest left out");
        // The list keeps its first 64 schemes in asset order, while the game table below is
        // dropped whole: 64 entries stay, 65 leave none.
        setting.myIosApps.resize(MAX_IOS_APPS);
    }
    if (setting.fbGameIds.size() > MAX_GAME_IDS) {
        ZorvLog::Error("Communicator: the table of the maker's games is too long; left empty");
        setting.fbGameIds.clear();
    }
    return setting;
}

// A failed load is cached as well, as an empty record, so the asset is not tried again on each
// call.
const Communicator::Setting& Communicator::Configured() {
    std::unique_ptr<Setting>& cached = Cached();
    if (!cached) cached = std::make_unique<Setting>(Load());
    return *cached;
}

// The given record is stored as it is, without Checked. References obtained from Configured before
// this call are no longer valid after it, because the old record is freed.
void Communicator::UseForTests(std::optional<Setting> setting) {
    Cached() = setting ? std::make_unique<Setting>(std::move(*setting)) : nullptr;
}

bool Communicator::IsMailAddress(const std::string& address) {
    if (address.empty() || address.size() > MAX_MAIL_ADDRESS) return false;
    const size_t at = address.find('@');
    // Requires exactly one '@' with something on both sides. The npos test stands before the sums
    // with `at`, which would wrap to 0.
    if (at == 0 || at == std::string::npos || at + 1 == address.size() || address.find('@', at + 1) != std::string::npos) {
        return false;
    }
    // Leaves out '?', '&', ',' and ';', among others: in a mail link or a recipient list they
    // begin a query or separate fields and recipients.
    const std::string_view allowed = ".!#$%'*+/=^_`{|}~-";
    for (size_t i = 0; i < address.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        if (i == at || std::isalnum(c) != 0 || (c < 0x80 && allowed.find(static_cast<char>(c)) != std::string_view::npos)) {
            continue;
        }
        return false;
    }
    return address.find('.', at) != std::string::npos;
}

std::string Communicator::PACKAGE() {
    return Zorv::ZorvLibSetting::IsAmazonUnderground() ? PACKAGE_NAME_UNDERGROUND : PACKAGE_NAME;
}

std::string Communicator::LEVEL_CONFIG_PATH() {
    LevelsConfigDownloader* downloader = LevelsConfigDownloader::Instance();
    return downloader != nullptr ? downloader->PATH : std::string();
}

std::string Communicator::APP_VERSION_CSV_DOWNLOAD_PATH() { return AppVersionReader::CLOUD_PATH(); }

std::string Communicator::GetDravikGameIdFromFbGameId(const std::string& fbGameId) {
    const auto& ids = Configured().fbGameIds;
    // An unknown id must be looked up with find, since operator[] is not available on the const
    // map.
    auto it = ids.find(fbGameId);
    return it != ids.end() ? it->second : std::string();
}

std::string Communicator::GetMyPromoPicPath() {
    const std::string& base = Configured().crossPromoBase;
    if (base.empty()) return {};
    // The parts are joined without adding a slash, so the base has to end in one: a base ending in
    // "crosspromo/" with a draw of 3 gives "crosspromo/plinkory/interstitials/3.png".
    return base + "plinkory/interstitials/" + std::to_string(engine::Random::Range(1, PROMO_PICTURES + 1)) + ".png";
}

void Communicator::CheckLanguage() {
    const std::string code = TextStrings::HasInstance() ? TextStrings::Instance()->LanguageCode : "EN";
    // On the first call lastLanguage holds nothing, which compares unequal to every code; clearing
    // the still empty list then does no harm.
    if (lastLanguage != code) missYouTexts.clear();
    lastLanguage = code;
}

std::vector<std::string> Communicator::GetMissYouNotificationText() {
    CheckLanguage();
    // The texts are looked up once per language. CheckLanguage has to run before this test, or
    // texts of the previous language would be returned.
    if (missYouTexts.empty()) {
        for (Row row : MISS_YOU_ROWS) missYouTexts.push_back(TextStrings::Get(row));
    }
    // Shuffles the cached list in place and returns a copy, so a caller may change its list
    // without touching the cache.
    ZorvExtensions::Shuffle(missYouTexts);
    return missYouTexts;
}

std::string Communicator::GetSharingTextWithoutLink() {
    if (!IsEnglish()) return TextStrings::GetFmt(Row::ID_SHARE_TEXT, GAME_NAME);
    return Fill(Pick(SHARE_TEXTS), GAME_NAME);
}

std::string Communicator::GetSharingText() { return GetSharingTextWithoutLink() + " " + GAME_LINK(); }

// The level appears only in English, and there only when the random draw goes on to the level
// patterns; otherwise the general text with the link is used.
std::string Communicator::GetSharingText(int level) {
    if (!IsEnglish()) return TextStrings::GetFmt(Row::ID_SHARE_TEXT, GAME_NAME) + " - " + GAME_LINK();
    if (ZorvRandom::getRandomBool()) return GetSharingText();
    return Fill(Pick(LEVEL_SHARE_TEXTS), level, GAME_NAME, GAME_LINK());
}

std::string Communicator::RateMeDialog() {
    if (!IsEnglish()) return TextStrings::Get(Row::ID_RATE_TEXT);
    return Pick(RATE_TEXTS);
}

std::string Communicator::FbInviteDialog() {
    if (!IsEnglish()) return TextStrings::Get(Row::ID_FB_INVITE_TEXT);
    return Pick(INVITE_TEXTS);
}

// Has no language test of its own. Both callers return their localized row first, so a new caller
// must do the same to keep English out of other languages.
std::string Communicator::LevelPoke(int level) { return Fill(Pick(LEVEL_POKE_TEXTS), level, GAME_NAME, GAME_LINK()); }

// In English the link is filled into the text; the localized row is returned without one.
std::string Communicator::GetBooMessage() {
    if (!IsEnglish()) return TextStrings::Get(Row::ID_BOO_TEXT);
    return Fill(Pick(BOO_TEXTS), GAME_LINK());
}

// Outside English the level is always named, whereas in English the draw may choose a general poke
// that leaves it out.
std::string Communicator::GetBooMessage(int level) {
    if (!IsEnglish()) return TextStrings::GetFmt(Row::ID_BOO_LEVEL_TEXT, level);
    return ZorvRandom::getRandomBool() ? GetBooMessage() : LevelPoke(level);
}

std::string Communicator::GetChasingMessage() {
    if (!IsEnglish()) return TextStrings::Get(Row::ID_CHASING_TEXT);
    return Fill(Pick(CHASING_TEXTS), GAME_LINK());
}

std::string Communicator::GetChasingMessage(int level) {
    if (!IsEnglish()) return TextStrings::GetFmt(Row::ID_CHASING_LEVEL_TEXT, level);
    return ZorvRandom::getRandomBool() ? GetChasingMessage() : LevelPoke(level);
}

std::string Communicator::GetPiggyBankTitle() { return TextStrings::Get(Row::ID_NOTIFICATION_TITLE_PIGGY); }

std::string Communicator::GetPiggyBankMessage() { return TextStrings::Get(Row::ID_NOTIFICATION_MSG_PIGGY); }
