#pragma once
// A model object kept in the protected store under its own type's name. No record of the game derives from it
// yet; it is the base for one that should live across runs by itself.
#include <string>

#include "Dravik/DataModel/BaseModel.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Zorv::Dravik {

template <class Self>
struct BaseModelSingleton : BaseModel {
    /// The store key: the record's own name.
    static std::string GetKey() { return std::string(RecordNameOf<Self>()); }
    static bool HasLocal() { return engine::ObscuredPrefs::HasKey(GetKey()); }
    static void DeleteLocal() {
        if (HasLocal()) engine::ObscuredPrefs::DeleteKey(GetKey());
    }
    /// Fills the members from the stored JSON; whether anything was stored.
    bool LoadLocal() {
        if (!HasLocal()) return false;
        ZorvJsonConvert::PopulateObject(engine::ObscuredPrefs::GetString(GetKey(), ""), static_cast<Self&>(*this));
        return true;
    }
    void SaveLocal() const { ZorvJsonPrefs::SerializeObscuredPrefs(GetKey(), static_cast<const Self&>(*this)); }
};

}  // namespace Zorv::Dravik
