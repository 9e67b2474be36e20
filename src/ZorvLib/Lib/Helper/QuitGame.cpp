/*
 * Answers the back key with the exit dialog, acts on the text of the button that closed it, and
 * opens the publisher's store page. myDialog carries the state between presses: when it is empty,
 * Close opens a dialog, and when it is set, Close answers that one. The answer comes back through
 * OnDialogClosed, subscribed with this component as the key. Configured page addresses go through
 * IsStoreAddress before Open hands them on.
 */
#include "ZorvLib/Lib/Helper/QuitGame.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Helper/BackKeys.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Lib/UI/Text/UiTexts.h"
#include "engine/app/App.h"
#include "engine/core/Ascii.h"
#include "engine/render/SpriteLibrary.h"

#if __has_include("ZorvLib/Setting/ZorvLibSetting.h")
#include "ZorvLib/Setting/ZorvLibSetting.h"
#define QUIT_GAME_KNOWS_STORE_FLAVOUR 1
#endif

namespace {

// False when the settings header is not in the build, so OpenDevPage then uses PLAY_STORE.
bool IsAmazonBuild() {
#ifdef QUIT_GAME_KNOWS_STORE_FLAVOUR
    return Zorv::ZorvLibSetting::IsAmazon();
#else
    return false;
#endif
}


}  // namespace

bool QuitGame::IsStoreAddress(const std::string& url) {
    // A store page, or a web page over TLS; no other scheme reaches the platform's open call.
    const bool schemeOk = engine::Ascii::StartsWithIgnoreCase(url, "market:") || engine::Ascii::StartsWithIgnoreCase(url, "https:");
    // Refuses control characters, spaces and DEL. The cast matters where char is signed: bytes
    // from 0x80 up would otherwise be negative and count as below 0x20.
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
    });
    return schemeOk && clean && url.size() > 8;
}

std::string QuitGame::PLAY_STORE() {
    // Calling an empty std::function would throw, so it is tested first; an unset function and an
    // empty answer both lead to the default without a warning.
    const std::string remote = remoteDevUrl ? remoteDevUrl() : std::string();
    if (remote.empty()) return DEFAULT_PLAY_STORE;
    if (!IsStoreAddress(remote)) {
        ZorvLog::Warn("QuitGame. Ignoring the configured store page; only market: and https: addresses are opened");
        return DEFAULT_PLAY_STORE;
    }
    return remote;
}

void QuitGame::Open(const std::string& url) {
    if (openUrl) {
        openUrl(url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) ZorvLog::Warn(std::string("QuitGame. Cannot open the page: ") + SDL_GetError());
}

void QuitGame::OpenDevPage() {
    if (IsAmazonBuild()) {
        // This store has no default address, so without a usable one nothing is opened.
        if (!IsStoreAddress(amazonDevPage)) {
            ZorvLog::Warn("QuitGame. No usable publisher page is configured for this store");
            return;
        }
        Open(amazonDevPage);
        return;
    }
    Open(PLAY_STORE());
}

void QuitGame::OnEnable() { BackKeys::Push(this); }

void QuitGame::OnDisable() {
    BackKeys::Remove(this);
    if (myDialog) {
        ZorvDialogUI* dialog = myDialog.get();
        myDialog.reset();
        // Ends it without a report: the answer handler says nothing.
        dialog->Closed.Remove(this);
        dialog->Close();
    }
}

void QuitGame::Close() {
    if (myDialog) {
        // A dialog still playing its close animation takes no answer; a new one opens once it is gone.
        if (myDialog->isClosing()) return;
        // myDialog is emptied before the click, so a further Close during the click cannot answer
        // the same dialog again. The button is named by its localized text.
        ZorvDialogUI* dialog = myDialog.get();
        myDialog.reset();
        dialog->ButtonClicked(UiTexts::Get(Localization::rowIds::ID_NO));
        return;
    }
    ZorvDialog* dialogs = ZorvDialog::Instance();
    if (dialogs == nullptr) return;
    engine::SpritePtr warning;
    if (SpriteLoader::HasInstance()) {
        warning = engine::SpriteLibrary::Load(SpriteLoader::Instance()->others.warningIcon.name);
    } else {
        warning = engine::SpriteLibrary::Load("Icons/Warning");
    }
    ZorvDialogUI* dialog = dialogs->Show(
        UiTexts::Get(Localization::rowIds::ID_EXIT_DIALOG), TITLE,
        {UiTexts::Get(Localization::rowIds::ID_YES), UiTexts::Get(Localization::rowIds::ID_NO)}, false, warning,
        nullptr, true);
    // With no dialog shown, myDialog stays empty and the next press tries again.
    if (dialog == nullptr) return;
    myDialog = dialog;
    // OnDisable unsubscribes with the same key.
    dialog->SubscribeClosed(this, [this](const std::string& text) { OnDialogClosed(text); });
}

void QuitGame::OnDialogClosed(const std::string& text) {
    // Answers are told apart by localized text, so the ids used here must match those that label
    // the buttons in Close.
    if (text == UiTexts::Get(Localization::rowIds::ID_YES)) {
        ZorvLog::Info("Quitting Application");
        if (engine::App* app = engine::App::Current()) app->RequestQuit();
    } else if (text == UiTexts::Get(Localization::rowIds::ID_NO)) {
        ZorvLog::Info("No button clicked. Closing popup.");
    } else {
        ZorvLog::Info("Quit Game: Closed with button Text = " + text);
    }
}
