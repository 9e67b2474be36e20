#include "ZorvLib/Core/ZorvLocationReader.h"

#include "ZorvLib/Core/ZorvJsonPrefs.h"

using Zorv::Dravik::API::ViewerData;

std::optional<std::string> ZorvLocationReader::CountryCodeISO2() const {
    if (!viewerData) return std::string();
    return viewerData->Country;
}

std::optional<std::string> ZorvLocationReader::CountryName() const {
    if (!viewerData) return std::string();
    return viewerData->CountryName;
}

void ZorvLocationReader::Init() {
    viewerData = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::shared_ptr<ViewerData>>(PP_LOCATION_DATA, nullptr);
    if (viewerData) OnCountryUpdate.Invoke();
}

void ZorvLocationReader::LocationFetched(std::shared_ptr<ViewerData> data) {
    if (!data) return;
    viewerData = std::move(data);
    SaveData();
    OnCountryUpdate.Invoke();
}

void ZorvLocationReader::SaveData() { Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_LOCATION_DATA, viewerData, ""); }
