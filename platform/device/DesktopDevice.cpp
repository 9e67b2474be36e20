/*
 * Answers the device questions from the operating system: uname for the description, the locale
 * variables for language and region, and a keyed hash of the machine id for the identifier.
 * Nothing is cached, so each call reads its source again; the only state is the list of machine-id
 * files. Requests that a desktop cannot meet get a fixed refusal.
 */
#include "platform/device/DesktopDevice.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/utsname.h>

#include <cctype>
#include <fstream>

#include "engine/core/Ascii.h"
#include "engine/core/Log.h"
#include "platform/device/LocaleName.h"

namespace platform {
namespace {

// Keys the hash to this game, so the id cannot be matched with other programs' uses of the machine id.
constexpr std::string_view DEVICE_ID_KEY = "Plinkory device id";
constexpr size_t MACHINE_ID_DIGITS = 32;
constexpr size_t DEVICE_ID_DIGITS = 40;

// Gives the same empty answer for a missing file, a wrong length or a non-hex character, so the
// caller can simply move on to the next file. Only the first line counts.
std::string ReadMachineId(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return {};
    std::string line;
    std::getline(in, line);
    line = std::string(engine::Ascii::Trim(line));
    if (line.size() != MACHINE_ID_DIGITS) return {};
    for (char c : line) {
        // The cast matters because std::isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
    }
    return line;
}

// Writes the high half of each byte first, so 0x3a becomes "3a".
std::string Hex(const unsigned char* bytes, size_t count) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        out += DIGITS[bytes[i] >> 4];
        out += DIGITS[bytes[i] & 0x0f];
    }
    return out;
}

}  // namespace

DesktopDevice::DesktopDevice(std::vector<std::filesystem::path> machineIdFiles)
    : machineIdFiles_(std::move(machineIdFiles)) {}

std::vector<std::filesystem::path> DesktopDevice::DefaultMachineIdFiles() {
    // The order is part of the identity: if the two files held different ids, swapping them would
    // change the device id.
    return {"/etc/machine-id", "/var/lib/dbus/machine-id"};
}

RuntimePlatform DesktopDevice::Platform() const {
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

std::string DesktopDevice::OperatingSystem() const {
    utsname info{};
    if (uname(&info) != 0) return "Unknown";
    return std::string(info.sysname) + " " + info.release + " " + info.machine;
}

// Hashes the first valid machine id exactly as its text was read. Changing the key, the hash or
// the number of digits kept would give every device a new id. A failed hash ends the search with
// an empty id; later files are not tried.
std::string DesktopDevice::DeviceUniqueIdentifier() const {
    for (const auto& file : machineIdFiles_) {
        const std::string machineId = ReadMachineId(file);
        if (machineId.empty()) continue;
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (HMAC(EVP_sha256(), DEVICE_ID_KEY.data(), static_cast<int>(DEVICE_ID_KEY.size()),
                 reinterpret_cast<const unsigned char*>(machineId.data()), machineId.size(), digest,
                 &length) == nullptr) {
            engine::Log::Error("DesktopDevice: cannot derive the device id");
            return {};
        }
        // SHA-256 gives 32 bytes, so Hex returns 64 digits, and the first 40 of them (20 bytes)
        // are kept.
        return Hex(digest, length).substr(0, DEVICE_ID_DIGITS);
    }
    return {};
}

bool DesktopDevice::RequestAdvertisingIdentifier(AdvertisingIdCallback) { return false; }

void DesktopDevice::RequestTrackingConsent(std::function<void()>) {}

std::string DesktopDevice::SystemLanguageName() const { return LocaleName::FromEnvironment().EnglishLanguageName(); }

std::string DesktopDevice::RegionCode() const { return LocaleName::FromEnvironment().territory; }

std::optional<std::string> DesktopDevice::CallJavaStaticString(const std::string&, const std::string&,
                                                               const std::vector<JavaArg>&) {
    return std::nullopt;
}

void DesktopDevice::RequestStoragePermission(std::function<void(bool granted)> onAnswer) {
    // The answer runs before this method returns, so callers must be ready for it during the call.
    // An empty function is skipped because calling one throws.
    if (onAnswer) onAnswer(false);
}

}  // namespace platform
