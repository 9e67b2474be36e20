/*
 * Finds out whether a personal gift is waiting, shows it on request and grants it when the dialog
 * reports. Initialize reads the granted ids before its first Check, because IsValidGift compares
 * against them. Check only sets MyGiftAvailable and raises Checked; AwardGift searches again, so
 * it acts on the configuration and the time as they are then. Grant pays out, records the id,
 * saves and checks once more, which can bring up a further gift.
 */
#include "ZorvLib/Lib/AdminGift/AdminGiftChecker.h"

#include <algorithm>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/ItemManager.h"
#include "Marrowby/ConfigDownloader.h"
#include "Dravik/Managers/Dravik.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/storage/PlayerPrefs.h"

using Zorv::AdminGift;

void AdminGiftChecker::Initialize() {
    // Removing first leaves a single listener when Initialize runs again, so that one update
    // causes one Check.
    Zorv::ConfigDownloader::ConfigUpdated.Remove(this);
    Zorv::ConfigDownloader::ConfigUpdated.Add(this, [this] { Check(); });
    // Only a missing key is written, since saving the still unread giftUsed over an existing list
    // would forget the granted ids.
    if (!engine::ObscuredPrefs::HasKey(PP_GIFT_ID_USED)) SaveList();
    ReadList();
    Check();
}

void AdminGiftChecker::SaveList() {
    Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_GIFT_ID_USED, giftUsed);
    // A granted id is what stops a second grant: on disk before the gems can be spent.
    engine::PlayerPrefs::Save();
}

void AdminGiftChecker::ReadList() {
    giftUsed = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::vector<std::string>>(PP_GIFT_ID_USED, {});
}

// The pointer leads into the configuration's own list, so it must not be kept beyond a change of
// that list.
const AdminGift* AdminGiftChecker::FindMine() const {
    if (!Zorv::ConfigDownloader::HasInstance()) return nullptr;
    const auto& list = Zorv::ConfigDownloader::Instance()->config.toAward;
    if (!list) return nullptr;
    for (const AdminGift& gift : *list) {
        // Ownership is tested first, so that the warnings about used or expired gifts are logged
        // only for this player's own.
        if (IsItMine(gift) && IsValidGift(gift)) return &gift;
    }
    return nullptr;
}

void AdminGiftChecker::Check() {
    MyGiftAvailable = false;
    if (Zorv::ConfigDownloader::HasInstance()) {
        if (const auto& list = Zorv::ConfigDownloader::Instance()->config.toAward) {
            for (const AdminGift& gift : *list) ZorvLog::Dbg("Downloaded gift: " + gift.ToString());
        }
    }
    if (FindMine() != nullptr) {
        MyGiftAvailable = true;
        ZorvLog::Warn("I have a personal gift from admin");
    }
    Checked.Invoke();
}

bool AdminGiftChecker::IsItMine(const AdminGift& gift) const {
    Zorv::ZorvIdentifiers* ids = Zorv::ZorvIdentifiers::Instance();
    if (ids != nullptr) {
        // One matching identity is enough. An empty one in the gift must not match, or a gift that
        // leaves DeviceId out would go to a player whose own id reads as empty; the same guard
        // stands before the other three.
        if (!gift.DeviceId.empty() && gift.DeviceId == ids->DeviceId()) return true;
        if (!gift.AdvertiserId.empty() && gift.AdvertiserId == ids->ZorvAdvertiserId()) return true;
    }
    if (!gift.PlayerId.empty() && Zorv::ZorvGameServiceManager::HasInstance() &&
        gift.PlayerId == Zorv::ZorvGameServiceManager::Instance()->PlayerId()) {
        return true;
    }
    if (!gift.DravikId.empty() && Zorv::Dravik::Dravik::HasInstance() &&
        gift.DravikId == Zorv::Dravik::Dravik::Instance()->UserId()) {
        return true;
    }
    return false;
}

bool AdminGiftChecker::IsValidGift(const AdminGift& gift) const {
    if (std::find(giftUsed.begin(), giftUsed.end(), gift.Id) != giftUsed.end()) {
        ZorvLog::Warn("Already used this gift: " + gift.Id);
        return false;
    }
    // The corrected clock: winding the device clock back must not revive an expired gift.
    const Zorv::DateTime expiry =
        gift.ExpiryUtc.Kind() == Zorv::DateTimeKind::Local ? gift.ExpiryUtc.ToUniversalTime() : gift.ExpiryUtc;
    // Only a Local time was converted; any other kind is taken as UTC as it stands. A gift whose
    // expiry equals the current tick still passes.
    if (expiry.Ticks() < ZorvUnbiasedTime::UtcNow().Ticks()) {
        ZorvLog::Warn("Gift is expired: " + gift.Id);
        return false;
    }
    if (!IsWellFormed(gift)) return false;
    // Shown it could never be, and counting it would hold the map's pop-up chain on a gift that never comes.
    if (gift.Message.empty()) {
        ZorvLog::Warn("Admin gift without a message skipped: " + gift.Id);
        return false;
    }
    return true;
}

bool AdminGiftChecker::IsWellFormed(const AdminGift& gift) {
    // The id is what a grant is remembered by, so a gift without one could not be told from
    // another. Zero gems and level 0 are allowed, for a gift that brings only the other or just a
    // message; level 20000 passes and 20001 does not.
    if (gift.Id.empty() || gift.AwardCoins < 0 || gift.UnlockTillLevel < 0 || gift.UnlockTillLevel > MAX_UNLOCK_LEVEL) {
        ZorvLog::Error("Admin gift refused, malformed: " + gift.ToString());
        return false;
    }
    return true;
}

bool AdminGiftChecker::AwardGiftIfAny() {
    // Read before AwardGift, so the answer says that a gift was waiting at the last check, not
    // that its dialog opened. AwardGift shows nothing if, say, the gift has expired since then.
    const bool available = MyGiftAvailable;
    if (available) AwardGift();
    return available;
}

void AdminGiftChecker::AwardGift() {
    if (const AdminGift* gift = FindMine()) AwardGift(*gift);
}

void AdminGiftChecker::AwardGift(const AdminGift& gift) {
    // Tested here as well, because this overload is public and can be handed a gift that never
    // went through IsValidGift.
    if (gift.Message.empty() || !ZorvDialog::HasInstance()) return;
    using Row = Localization::rowIds;
    engine::SpritePtr icon;
    if (SpriteLoader::HasInstance()) {
        const SpriteHandle& handle = SpriteLoader::Instance()->others.adminGift;
        if (handle.IsSet()) icon = engine::SpriteLibrary::Load(handle.name);
    }
    ZorvDialogUI* dialog = ZorvDialog::Instance()->Show(gift.Message, gift.Title, {TextStrings::Get(Row::ID_OK)},
                                                        true, icon, nullptr, true);
    if (dialog == nullptr) return;
    // The dialog's only text button is OK: a report from it is the grant, whatever its caption reads; the close
    // button ends the dialog without a report.
    const AdminGift copy = gift;
    // The handler owns a copy, since the gift's list may change while the dialog is open.
    dialog->Closed.Add(dialog, [this, copy](const std::string&) { Grant(copy); });
}

void AdminGiftChecker::Grant(const AdminGift& gift) {
    // Two dialogs can be open for the same gift; the second OK finds the id recorded and grants
    // nothing.
    if (std::find(giftUsed.begin(), giftUsed.end(), gift.Id) != giftUsed.end()) return;
    if (gift.AwardCoins != 0 && ItemManager::Instance() != nullptr) {
        ItemManager::Instance()->AddGems(gift.AwardCoins, ReasonLabel::AdminGift);
    }
    // The level is only ever raised: with a gift up to 80, a player at 50 moves to 80 and a player
    // at 120 stays there.
    if (gift.UnlockTillLevel > 0 && LevelPlayerPrefs::GetMaxUnlockedLevel() < gift.UnlockTillLevel) {
        LevelPlayerPrefs::SetMaxUnlockedLevel(gift.UnlockTillLevel);
    }
    giftUsed.push_back(gift.Id);
    SaveList();
    MyGiftAvailable = false;
    Zorv::ZorvGoogleAnalytics::SendEventHit("AdminGift", "Redeemed", gift.Id, -1);
    // This has to follow the entry in giftUsed: the gift just granted is then passed over, and the
    // flag turns true again only for a different one.
    Check();
}

void AdminGiftChecker::RefreshPause() {
    Zorv::ZorvSingleton<AdminGiftChecker>::RefreshPause();
    // A gift can run out just by time passing, so the flag is worked out anew unless the session
    // counts as continued.
    if (Zorv::LocalAnalytics::HasInstance() && !Zorv::LocalAnalytics::Instance()->IsContinuedSession) Check();
}
