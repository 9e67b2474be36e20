// The plinkory executable: flags, the game's scenes, the engine's loop.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Scenes/SceneList.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Log.h"
#include "Scripts/Notifications/LocalNotifications.h"
#include "Scripts/Shop/AgeGateManager.h"
#include "platform/ads/Ads.h"
#include "platform/apps/Apps.h"
#include "platform/analytics/InstallReferrer.h"
#include "platform/browser/Browser.h"
#include "platform/gameservice/GameService.h"
#include "platform/notify/Notifications.h"
#include "platform/rate/RatePrompt.h"
#include "platform/share/Share.h"
#include "platform/share/SocialDialogs.h"
#include "platform/signin/AppleSignIn.h"
#include "platform/social/Social.h"
#include "platform/store/Store.h"
#ifdef PLINKORY_TESTER_TOOLS
#include "tester/TesterTools.h"
#endif

namespace {

// Where a player's files are: the first thing asked when a save or a log is needed for a bug report.
constexpr const char* FILES_HELP =
    "\nFiles:\n"
    "  The data folder is --data-dir DIR, else $PLINKORY_DATA_DIR, else $XDG_DATA_HOME/Zorv/Plinkory/\n"
    "  (by default ~/.local/share/Zorv/Plinkory/). It holds:\n"
    "  settings.db        the saved game and settings (a damaged file is moved aside as settings.db.corrupt\n"
    "                     and replaced by the last good copy)\n"
    "  settings.db.backup the last good copy, taken after a successful save at most once a minute\n"
    "  plinkory.log       the log, each run appended to the last\n"
    "  pictures.txt       the pictures each screen drew, prepared ahead while the screen before it shows\n"
    "  sandbox-store-ledger.json  the sandbox store's transactions (with --store sandbox)\n"
    "  notifications.json the reminders scheduled on this desktop\n"
    "\nStore:\n"
    "  --store sandbox    buy from the sandbox store instead of the desktop's none\n"
    "  --parental-gate    every purchase asks the parental gate's sum first, as on an Android phone\n"
    "\nAds:\n"
    "  --ads sandbox      watch the sandbox network's ads (they load in a second and play for three) instead of\n"
    "                     the desktop's none\n"
    "\nNotifications:\n"
    "  --notify soon      every reminder is due ten seconds after it is scheduled (shown through the desktop's\n"
    "                     notification service while the game runs)\n"
    "  --notify sandbox   the sandbox service: due reminders are written to the log only\n"
    "\nLinks:\n"
    "  --browser sandbox  record the addresses the game opens instead of handing them to xdg-open\n"
    "\nRating:\n"
    "  --rate sandbox     a rating is due until one is given, so the rate panel and the shop's rate row show\n"
    "\nSharing:\n"
    "  --share sandbox    record the texts and mails the game shares instead of using the clipboard and the\n"
    "                     desktop's mail program\n"
    "\nOther games:\n"
    "  --apps sandbox     the installed-apps double: none of the promoted games is installed, each query is logged\n"
    "\nAccounts:\n"
    "  --social sandbox       log in to the sandbox social network (its invites, shares and posts succeed)\n"
    "                         instead of the desktop's none\n"
    "  --gameservice sandbox  sign in to the sandbox game service instead of the desktop's none\n"
    "  --signin sandbox       sign in with the sandbox platform sign-in instead of the desktop's none\n"
    "\nAnalytics:\n"
    "  --referrer sandbox install as if a store's campaign had brought the player (a sample referrer)\n";

// "--NAME desktop|sandbox" picks the form of a platform service (the store, the ad network, the notification
// service) through `select`; the other flags are the engine's. Empty when fine.
std::string TakePlatformFlag(std::vector<std::string>& args, const std::string& flag,
                             bool (*select)(const std::string&)) {
    const std::string withValue = flag + "=";
    for (size_t i = 0; i < args.size(); ++i) {
        std::string value;
        size_t taken = 1;
        if (args[i] == flag) {
            if (i + 1 >= args.size()) return flag + " needs a value";
            value = args[i + 1];
            taken = 2;
        } else if (args[i].rfind(withValue, 0) == 0) {
            value = args[i].substr(withValue.size());
        } else {
            continue;
        }
        if (!select(value)) return flag + ": unknown form '" + value + "' (desktop or sandbox)";
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i + taken));
        --i;
    }
    return {};
}

// "--notify soon" is the desktop's service with every notification due ten seconds after it is scheduled, so that a
// reminder shows while one tries the game.
bool SelectNotifications(const std::string& name) {
    if (name != "soon") return platform::Notifications::Select(name);
    Zorv::LocalNotifications::fireSoon = true;
    return platform::Notifications::Select("desktop");
}

// "--social" picks the social network's session and its dialogs (invites, shares, posts) together.
bool SelectSocial(const std::string& name) {
    return platform::Social::Select(name) && platform::SocialDialogs::Select(name);
}

// Takes a flag without a value wherever it stands; true when it was there.
bool TakeSwitch(std::vector<std::string>& args, const std::string& flag) {
    bool found = false;
    for (size_t i = 0; i < args.size();) {
        if (args[i] == flag) {
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
            found = true;
        } else {
            ++i;
        }
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    for (const auto& [flag, select] : {std::pair{"--store", &platform::Store::Select},
                                        std::pair{"--ads", &platform::Ads::Select},
                                        std::pair{"--notify", &SelectNotifications},
                                        std::pair{"--browser", &platform::Browser::Select},
                                        std::pair{"--rate", &platform::RatePrompt::Select},
                                        std::pair{"--share", &platform::Share::Select},
                                        std::pair{"--apps", &platform::Apps::Select},
                                        std::pair{"--social", &SelectSocial},
                                        std::pair{"--gameservice", &platform::GameService::Select},
                                        std::pair{"--signin", &platform::AppleSignIn::Select},
                                        std::pair{"--referrer", &platform::InstallReferrer::Select}}) {
        const std::string error = TakePlatformFlag(args, flag, select);
        if (!error.empty()) {
            std::fprintf(stderr, "plinkory: %s (see --help)\n", error.c_str());
            return 2;
        }
    }
#ifdef PLINKORY_TESTER_TOOLS
    // The tester build's own flags come out first; the release build has none of them.
    if (const std::string error = tester::Install(args); !error.empty()) {
        std::fprintf(stderr, "plinkory-tester: %s (see --help)\n", error.c_str());
        return 2;
    }
#endif
    // A desktop has no platform that asks for the gate; this lets one try it by hand.
    const bool parentalGate = TakeSwitch(args, "--parental-gate");
    engine::CommandLine cl = engine::CommandLine::Parse(args);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "plinkory: %s (see --help)\n", cl.error.c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(engine::CommandLine::Usage().c_str(), stdout);
        std::fputs(FILES_HELP, stdout);
#ifdef PLINKORY_TESTER_TOOLS
        std::fputs(tester::FlagsHelp().c_str(), stdout);
#endif
        return 0;
    }
    engine::Log::SetMinLevel(cl.logLevel);
    // Game dates follow the engine clock, which the tester tools can offset.
    Zorv::ZorvEngineClock::Install();
    SceneList::RegisterAll();
    engine::App app(cl.options);
    AgeGateManager::forceGate = parentalGate;
    return app.Run();
}
