#pragma once
// Keeps one location record in the protected store ("ZorvLocationReader.PP_LOCATION_DATA"), restores it at
// creation and takes a new one through LocationFetched; both announce it with OnCountryUpdate.
#include <memory>
#include <optional>
#include <string>

#include "ZorvLib/Core/ViewerData.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

class ZorvLocationReader : public Zorv::ZorvSingleton<ZorvLocationReader> {
public:
    static constexpr const char* PP_LOCATION_DATA = "ZorvLocationReader.PP_LOCATION_DATA";

    /// The kept record; null when there is none.
    std::shared_ptr<Zorv::Dravik::API::ViewerData> viewerData;

    static inline engine::Event<> OnCountryUpdate;

    ZorvLocationReader() = default;

    /// The record's Country (none when it holds none); the empty text when there is no record.
    std::optional<std::string> CountryCodeISO2() const;
    /// The record's CountryName (none when it holds none); the empty text when there is no record.
    std::optional<std::string> CountryName() const;

    /// Restores the stored record and announces it when there was one.
    void Init() override;
    /// Keeps, stores and announces `data`; a null record is ignored.
    void LocationFetched(std::shared_ptr<Zorv::Dravik::API::ViewerData> data);
    /// Writes the kept record under PP_LOCATION_DATA.
    void SaveData();
};
