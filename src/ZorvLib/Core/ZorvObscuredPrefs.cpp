/*
 * Turns dates into 64-bit integers for the protected store and checks them when they are read
 * back. Each getter without a default passes the earliest date to its two-argument form, which
 * goes through Invalid when the conversion fails.
 */
#include "ZorvLib/Core/ZorvObscuredPrefs.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Zorv {
namespace {

DateTime Invalid(const std::string& key, const std::string& reason, const DateTime& defaulValue) {
    ZorvLog::Error("Invalid datetime key: [" + key + "]: " + reason);
    return defaulValue;
}

}  // namespace

bool ZorvObscuredPrefs::HasKey(const std::string& key) { return engine::ObscuredPrefs::HasKey(key); }

void ZorvObscuredPrefs::SetDate(const std::string& key, const DateTime& value) {
    engine::ObscuredPrefs::SetLong(key, value.Ticks());
}

void ZorvObscuredPrefs::SetTime(const std::string& key, const DateTime& value) {
    engine::ObscuredPrefs::SetLong(key, value.ToBinary());
}

DateTime ZorvObscuredPrefs::GetDate(const std::string& key) { return GetDate(key, DateTime::MinValue); }

DateTime ZorvObscuredPrefs::GetDate(const std::string& key, const DateTime& defaulValue) {
    // Asked first so that a missing key gives the default silently; otherwise the fallback 0 would
    // be converted as if it had been stored.
    if (!engine::ObscuredPrefs::HasKey(key)) return defaulValue;
    DateTime date;
    std::string error;
    if (!DateTime::TryFromTicks(engine::ObscuredPrefs::GetLong(key, 0), DateTimeKind::Unspecified, date, &error)) {
        return Invalid(key, error, defaulValue);
    }
    return date;
}

DateTime ZorvObscuredPrefs::GetTime(const std::string& key) { return GetTime(key, DateTime::MinValue); }

DateTime ZorvObscuredPrefs::GetTime(const std::string& key, const DateTime& defaulValue) {
    if (!engine::ObscuredPrefs::HasKey(key)) return defaulValue;
    DateTime date;
    std::string error;
    // The integer must come from SetTime: the binary form carries the kind as well as the ticks.
    if (!DateTime::TryFromBinary(engine::ObscuredPrefs::GetLong(key, 0), date, &error)) {
        return Invalid(key, error, defaulValue);
    }
    return date;
}

}  // namespace Zorv
