#pragma once
// The exit question on the back key: while enabled it takes the back key; the first press opens a yes/no dialog
// over a paused game, a second press answers it with No, and Yes quits the app. OpenDevPage opens the publisher's
// page of games in the store.
#include <functional>
#include <string>

#include "ZorvLib/Lib/Helper/EscapeHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZorvDialogUI;

class QuitGame : public engine::Component, public Zorv::IEscape {
public:
    static constexpr const char* DEFAULT_PLAY_STORE = "market://search?q=pub:Tivarquel";
    static constexpr const char* TITLE = "Plinkory";

    /// The exit dialog while it is open.
    engine::Ref<ZorvDialogUI> myDialog;

    /// The remote configuration's address of the publisher's store page (may be empty); set by its owner.
    static inline std::function<std::string()> remoteDevUrl;
    /// The configured page listing the publisher's games, opened in the Amazon-store build.
    static inline std::string amazonDevPage;
    /// Opens an address through the platform (replaceable, e.g. by tests).
    static inline std::function<void(const std::string&)> openUrl;

    /// The store address of the publisher's page: the remote one when it is a "market:" or "https:" address,
    /// otherwise DEFAULT_PLAY_STORE (a configured address with any other scheme is logged and not used).
    static std::string PLAY_STORE();
    /// Whether `url` may be opened as a store page.
    static bool IsStoreAddress(const std::string& url);

    void Escaped() override { Close(); }
    /// Opens the exit dialog, or answers an open one with No.
    void Close();
    void OpenDevPage();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDialogClosed(const std::string& text);
    static void Open(const std::string& url);
};
