/*
 * Restores the stored version record, then runs the resume hook by hand so that start-up counts as
 * one check.
 */
#include "Scripts/LeastForms/AppVersionReader.h"

#include <string>

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "engine/storage/ObscuredPrefs.h"

void AppVersionReader::Init() { LeastFormNotice::Write(TypeLabel(), "no version table to fetch, no update notice"); }

void AppVersionReader::Initialize() {
    updateInfo = nullptr;
    if (engine::ObscuredPrefs::HasKey(PP_KEY_APP_VERSION_CSV)) {
        // With exceptions off, broken text parses to a discarded value, which fails is_object()
        // and leaves updateInfo null.
        nlohmann::json record =
            nlohmann::json::parse(engine::ObscuredPrefs::GetString(PP_KEY_APP_VERSION_CSV, ""), nullptr, false);
        if (record.is_object()) {
            updateInfo = std::move(record);
        } else {
            ZorvLog::Error(TypeLabel() + ": the stored version record is unreadable; it is kept as it is");
        }
    }
    RefreshPause();
}

void AppVersionReader::RefreshPause() { ++checksSkipped; }
