/*
 * Puts together the support mail and hands it to the share utility. A tap runs the base click,
 * then the cache refresh when its timer is due, then the mail. GetBodyNew joins the body from
 * blank lines, dashed rules, the one-line header and a JSON snapshot taken by MyDeviceData.
 * Failures along the way are logged or replaced by an empty piece, so the mail is requested even
 * when a manager, the address or the data block is missing.
 */
#include "ZorvLib/Lib/UI/Buttons/ContactUsButton.h"

#include <exception>

#include "Marrowby/ConfigDownloader.h"
#include "Scripts/Communicator.h"
#include "Scripts/TesterTool/IOSNativeUtility.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "ZorvLib/Lib/SocialShare/ZorvSocialShareUtility.h"
#include "ZorvLib/Serializers/ZorvCrypter.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "platform/device/Device.h"

ContactUsButton::MyDeviceData::MyDeviceData() {
    if (Zorv::LocalAnalytics* stats = Zorv::LocalAnalytics::Instance()) {
        tier_ = stats->GetDollarsInAppPurchase();
        data_ = stats->LocalData();
    }
    device_.Initialize();
    gameStore_.Initialize();
    // Both optionals are filled together or stay empty together, and the null-ignoring serializer
    // leaves empty ones out of the JSON.
    if (Zorv::BillingManager::HasInstance()) {
        const Zorv::BillingManager* billing = Zorv::BillingManager::Instance();
        billingStatus_ = billing->LastConnectionStatus;
        // With 14 past transactions the mail carries the 5th to the 14th.
        purchases_ = ZorvExtensions::TakeLast(billing->PastTransactions.Transactions, PURCHASES_IN_MAIL);
    }
}

void ContactUsButton::OnClick() {
    // The base call comes first so that added actions have run and the tap guard is set before the
    // mail opens.
    ZorvButtonInteractable::OnClick();
    // The result is not needed here: the mail goes out whether or not the cache was cleared.
    ClearCacheWhenDue();
    Zorv::ZorvSocialShareUtility::SendMail(IsContactUs ? FEEDBACK_SUBJECT : DELETION_SUBJECT, GetBodyNew(false),
                                           SupportAddress());
}

void ContactUsButton::SendMailForTester() {
    Zorv::ZorvSocialShareUtility::SendMail(FEEDBACK_SUBJECT, GetBodyNew(true), SupportAddress());
}

bool ContactUsButton::ClearCacheWhenDue() {
    Zorv::ZorvEventManager* timers = Zorv::ZorvEventManager::Instance();
    if (timers == nullptr || !timers->IsReady(CONTACT_US_CLEAR_CACHE_EVENT, true)) return false;
    // Re-arming starts a new wait of 180 seconds, so a second tap 60 seconds later leaves the
    // cache alone.
    timers->ResetRegisterEvent(CONTACT_US_CLEAR_CACHE_EVENT, CONTACT_US_CLEAR_CACHE_TIME);
    if (Zorv::ZorvGoogleAnalytics* analytics = Zorv::ZorvGoogleAnalytics::Instance()) analytics->DeleteCache(true);
    return true;
}

std::string ContactUsButton::SupportAddress() {
    std::string address = Communicator::SUPPORT_EMAIL();
    if (address.empty()) ZorvLog::Warn("ContactUsButton: no support address is configured; the mail has no recipient");
    return address;
}

std::string ContactUsButton::GetHeader() {
    const platform::RuntimePlatform running = platform::Device::Current().Platform();
    std::string marks;
    // The platform is tested first, so the native iOS query is made on an iPhone player only.
    if (running == platform::RuntimePlatform::IPhonePlayer && IOSNativeUtility::IsRunningTestFlightBeta()) {
        marks += "Beta: ";
    }
    if (Zorv::ConfigDownloader::HasInstance() && Zorv::ConfigDownloader::Instance()->config.IsTester) marks += ":Tester";
    int64_t tier = 0;
    if (Zorv::LocalAnalytics* stats = Zorv::LocalAnalytics::Instance()) tier = stats->GetDollarsInAppPurchase();
    // A level of 0 becomes empty text, so a player without marks or purchases gets "[] " in front.
    // A beta tester at level 5 gets "[Beta: :Tester5] ".
    const std::string spend = tier > 0 ? std::to_string(tier) : std::string();
    const Zorv::ZorvIdentifiers* ids = Zorv::ZorvIdentifiers::Instance();
    const std::string platformName = ids != nullptr ? ids->Platform() : platform::Device::PlatformName(running);
    // Device texts are joined, never used as a format: a language name with braces stays text.
    return "[" + marks + spend + "] " + platformName + " : " + platform::Device::Current().SystemLanguageName();
}

std::string ContactUsButton::DataBlockJson() {
    try {
        // The snapshot is built inside the try, so an exception from collecting the data is caught
        // just like one from writing the JSON.
        return Zorv::ZorvJsonConvert::SerializeObjectIgnoreNull(MyDeviceData(), Zorv::Formatting::Indented, "");
    } catch (const std::exception& e) {
        ZorvLog::Error(std::string("ContactUsButton: the data block could not be made: ") + e.what());
    }
    return {};
}

std::string ContactUsButton::GetBodyNew(bool isTesterMail) {
    std::string block = DataBlockJson();
    // Enciphering comes before the emptiness check, so one warning covers a block lost in either
    // step.
    if (!isTesterMail) block = Zorv::ZorvCrypter::Encrypt(block, "");
    // The mail opens all the same: the player's own words still reach support.
    if (block.empty()) ZorvLog::Warn("ContactUsButton: the mail goes without its data block");

    // The parentheses matter: they mean 25 line feeds, while braces would make a string of two
    // characters.
    std::string body(WRITING_LINES, '\n');
    body += std::string(LONG_RULE, '-');
    // No line feed separates these pieces: 84 + 42 = 126 dashes, the header and 42 more dashes
    // form one line.
    body += std::string(SHORT_RULE, '-');
    body += GetHeader();
    body += std::string(SHORT_RULE, '-');
    body += NL;
    body += block;
    body += NL;
    body += std::string(LONG_RULE, '-');
    body += NL;
    body += NL;
    return body;
}
