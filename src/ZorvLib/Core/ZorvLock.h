#pragma once
// Named lock flags kept in memory for the run. Not counted: one Release opens a name whatever number of Lock
// calls came before.
#include <map>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv {

class ZorvLock : public ZorvSingleton<ZorvLock> {
public:
    void Initialize() {}
    /// Sets the name's flag (adding the name when new).
    void Lock(const std::string& lockName) { lockMap[lockName] = true; }
    /// Clears the name's flag (adding the name when new).
    void Release(const std::string& lockName) { lockMap[lockName] = false; }
    /// The name's flag; `defaultVal` for a name never locked or released.
    bool IsLocked(const std::string& lockName, bool defaultVal) const {
        auto it = lockMap.find(lockName);
        return it == lockMap.end() ? defaultVal : it->second;
    }
    /// Not locked; `defaultVal` for an unknown name.
    bool IsOpen(const std::string& lockName, bool defaultVal) const { return !IsLocked(lockName, !defaultVal); }

private:
    std::map<std::string, bool> lockMap;
};

}  // namespace Zorv
