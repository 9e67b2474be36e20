#pragma once
// A packaged settings asset read into a record: the record's defaults for every member the asset leaves out, and
// the whole default record (with an error line) when the asset is there but not an object of that record.
#include <string>
#include <string_view>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/scene/Resources.h"

namespace Zorv {

class SettingsAsset {
public:
    SettingsAsset() = delete;

    template <class T>
    static T Load(std::string_view name) {
        const auto asset = engine::Resources::LoadSettings(name);
        if (!asset) return T{};
        if (!asset->is_object()) {
            ZorvLog::Error(std::string(name) + ": the settings asset is not an object; using the defaults");
            return T{};
        }
        return ZorvJsonConvert::Deserialize<T>(asset->dump(), T{});
    }
};

}  // namespace Zorv
