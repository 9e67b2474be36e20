#include "Scripts/TesterTool/ZorvTesterTool.h"

#include <algorithm>

#include "Marrowby/ConfigDownloader.h"
#include "Scripts/TesterTool/TesterBuild.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/ObscuredPrefs.h"

namespace {
constexpr int32_t STATUS_ON = 1;
}  // namespace

bool ZorvTesterTool::RemoteFlag() {
    // Asking must not bring the configuration manager into being: until the launch has made it, nobody is a tester.
    return Zorv::ConfigDownloader::HasInstance() && Zorv::ConfigDownloader::Instance()->config.IsTester;
}

bool ZorvTesterTool::IsTester() const { return testerStatus == STATUS_ON && RemoteFlag(); }

bool ZorvTesterTool::IsDebugOnForTester() const {
    return IsTester() && debugConsole && debugConsole->activeSelf();
}

bool ZorvTesterTool::InTesterMode() {
    return TesterBuild::HasTools() && HasInstance() && Instance()->IsTester();
}

void ZorvTesterTool::Awake() {
    ZorvSingletonSafe::Awake();
    if (!HasInstance() || Instance() != this) return;  // a double, on its way out
    TextStrings::LanguageChanged.Add(this, [this] { OnLanguageChanged(); });
}

void ZorvTesterTool::OnDestroy() { TextStrings::LanguageChanged.Remove(this); }

void ZorvTesterTool::Start() {
    testerStatus = engine::ObscuredPrefs::GetInt(PP_KEY_TESTER_STATUS, 0);
    statusRead_ = true;
    if (testerStatus == STATUS_ON) ShowDebugTools(true);
    languageOrder.clear();
}

void ZorvTesterTool::SetDebugConsole(engine::GameObject* debugTools) {
    debugConsole = debugTools;
    // Before Start the status is not known yet; Start shows it then.
    if (statusRead_ && testerStatus == STATUS_ON) ShowDebugTools(true);
}

void ZorvTesterTool::ShowDebugTools(bool show) {
    if (debugConsole) debugConsole->SetActive(show);
}

void ZorvTesterTool::TogglePlayerAsTester() {
    const bool remote = RemoteFlag();
    engine::Log::Error(std::string("is device added as tester ? ") + (remote ? "True" : "False"));
    if (!remote) return;
    if (testerStatus == STATUS_ON) {
        testerStatus = 0;
        ShowDebugTools(false);
    } else {
        testerStatus = STATUS_ON;
        ShowDebugTools(true);
    }
}

void ZorvTesterTool::OnLanguageChanged() {
    if (!RemoteFlag() || !TextStrings::HasInstance()) return;
    const std::string& code = TextStrings::Instance()->LanguageCode;
    if (code == LANGUAGE_LOCK_RESET) {
        languageOrder.clear();
        return;
    }
    languageOrder.push_back(code);
    if (languageOrder.size() >= LANGUAGE_LOCK.size() &&
        std::equal(LANGUAGE_LOCK.begin(), LANGUAGE_LOCK.end(), languageOrder.end() - LANGUAGE_LOCK.size())) {
        TogglePlayerAsTester();
        languageOrder.clear();
    }
    if (languageOrder.size() >= MAX_LANGUAGE_ORDER) languageOrder.clear();
}

void ZorvTesterTool::Save() {
    ZorvSingletonSafe::Save();
    // Paused before the first frame: the stored status was never read, and writing now would switch it off.
    if (!statusRead_) return;
    // Any value but 1 means off; a clean 0 keeps the stored key readable as a plain switch.
    engine::ObscuredPrefs::SetInt(PP_KEY_TESTER_STATUS, testerStatus == STATUS_ON ? STATUS_ON : 0);
}
