#pragma once
// Tester mode: the stored switch of a test install. A device the backend marks as a tester device (the remote
// configuration's IsTester) can turn it on and off, by the long press of EnableTesterBtn or by choosing the lock's
// three languages in a row; while on, the scene's debug-tools object shows and, in the tester build, some timed
// features run on short clocks. The backend can suspend it at any time without the stored switch changing.
//
// One tool lives for the whole run (a root object, kept across scene loads); each scene's debug-tools object
// links itself to it (SetDebugConsole). The status is written by Save, at pause and at quit, not when it changes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class ZorvTesterTool : public Zorv::ZorvSingletonSafe<ZorvTesterTool> {
public:
    static constexpr const char* PP_KEY_TESTER_STATUS = "ZorvTesterTool.TesterStatus";
    /// Three languages few players pick one after another; none of them is the reset language.
    static constexpr std::array<std::string_view, 3> LANGUAGE_LOCK = {"FI", "DA", "NL"};
    /// Choosing it starts the lock's count again.
    static constexpr std::string_view LANGUAGE_LOCK_RESET = "EN";
    /// The list of choices starts afresh at this length.
    static constexpr size_t MAX_LANGUAGE_ORDER = 26;

    /// 1: tester mode chosen; anything else: off (0 is written).
    int32_t testerStatus = 0;
    /// The current scene's debug-tools object.
    engine::Ref<engine::GameObject> debugConsole;
    /// The languages chosen since the list was last cleared.
    std::vector<std::string> languageOrder;

    /// The stored status is on and the backend marks this device as a tester device.
    bool IsTester() const;
    /// IsTester, and the debug-tools object shows.
    bool IsDebugOnForTester() const;
    /// Whether the backend marks this device as a tester device (false before any configuration manager exists).
    static bool RemoteFlag();

    /// Logs the remote flag; with the flag on, switches tester mode and shows or hides the debug tools with it.
    void TogglePlayerAsTester();
    /// The language lock: runs after every language change, with the new code already in the text runtime.
    void OnLanguageChanged();

    /// Links a scene's debug-tools object; once the status is read it shows the object when tester mode is chosen
    /// (otherwise the object keeps the visibility it was built with).
    void SetDebugConsole(engine::GameObject* debugTools);

    /// Whether timed features take their tester branches: only a build that carries the tester tools, with the
    /// tool present and tester mode on. Features ask this, never the tool directly.
    static bool InTesterMode();

    void Save() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowDebugTools(bool show);

    bool statusRead_ = false;
};
