#include "editor/EditorScripts.h"

#include <system_error>

#include "ZorvLib/Core/RunTerminal.h"
#include "engine/core/Log.h"

bool EditorScripts::IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

bool EditorScripts::Run(const std::filesystem::path& folder, const std::string& name,
                        const std::vector<std::string>& args) {
    if (!IsPlainName(name)) {
        engine::Log::Error("EditorScripts: refused \"" + engine::Log::Escape(name) +
                           "\": a script is named by its file name alone");
        return false;
    }
    if (folder.empty()) {
        engine::Log::Error("EditorScripts: no scripts folder is configured; " + name + " was not run");
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        engine::Log::Error("EditorScripts: the scripts folder " + folder.string() + " does not exist; " + name +
                           " was not run");
        return false;
    }
    if (!std::filesystem::is_regular_file(folder / name, ec)) {
        engine::Log::Error("EditorScripts: missing script " + (folder / name).string());
        return false;
    }
    std::vector<std::string> call{name};
    call.insert(call.end(), args.begin(), args.end());
    const std::filesystem::path previous = Zorv::RunTerminal::ScriptFolder();
    Zorv::RunTerminal::SetScriptFolder(folder);
    const bool ok = Zorv::RunTerminal::Instance()->RunShell(call);
    Zorv::RunTerminal::SetScriptFolder(previous);
    return ok;
}
