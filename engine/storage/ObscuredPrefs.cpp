/*
 * Keeps typed preference values in a plain in-memory table and seals them with a key on their way
 * to the database. Saved rows arrive through AttachSealedRows and wait in `sealed` until
 * OpenSealedRows can open them, so the key and the rows may come in either order. Getters read the
 * table alone; setters change it and drop the waiting row of the same key. Saving takes two steps:
 * CollectChanges seals the pending changes into a batch, and ChangesSaved marks them saved once
 * the batch is written.
 */
#include "engine/storage/ObscuredPrefs.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsCipher.h"
#include "engine/storage/PrefsTable.h"

#ifndef PLINKORY_ASSETS_DIR
#define PLINKORY_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

struct ProtectedStore {
    PrefsCipher cipher;
    PrefsTable table;
    /// Rows read from disk that are not opened yet: no key so far, or they failed to open.
    std::unordered_map<std::string, std::string> sealed;
    // Keys whose unreadable row was already logged; emptied when a new key is accepted, since the
    // rows are then tried afresh.
    std::unordered_set<std::string> reportedKeys;
    bool reportedNoKey = false;
    // True from a CollectChanges that filled the batch until the next ChangesSaved, which uses it
    // to know whether the batch held protected changes.
    bool collected = false;
};

ProtectedStore& Store() {
    static ProtectedStore store;
    return store;
}

void ReportNoKey() {
    ProtectedStore& store = Store();
    if (store.reportedNoKey) return;
    store.reportedNoKey = true;
    Log::Error(fmt::format("ObscuredPrefs: no encryption key is configured (\"obscuredKey\" in {}); protected values "
                           "are kept in memory for this session only",
                           ObscuredPrefs::SETTINGS_ASSET));
}

// insert tells whether the key is new to the set, so repeated attempts to open the same row log it
// once.
void ReportUnreadable(const std::string& key) {
    if (!Store().reportedKeys.insert(key).second) return;
    Log::Error(fmt::format("ObscuredPrefs: the stored value of \"{}\" failed to decrypt or authenticate; reading it as "
                           "missing",
                           key));
}

// Plaintext layout: the value's type tag (its alternative index), then the value in little-endian bytes.
template <typename T>
void AppendLittleEndian(std::string& out, T value) {
    // Shifting instead of copying memory makes the bytes the same on any host: the 32-bit value
    // 0x01020304 is written as 04 03 02 01.
    for (size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xff));
    }
}

// Needs at least sizeof(T) bytes, which Decode checks beforehand. Going through uint8_t keeps a
// byte of 0x80 or more from sign-extending over the higher bytes.
template <typename T>
T ReadLittleEndian(std::string_view bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
    return static_cast<T>(value);
}

// The int32 value 5 becomes 00 05 00 00 00: tag 0, then four bytes. Because the tag is the
// alternative's index, reordering PrefValue's alternatives would change the meaning of rows
// already saved.
std::string Encode(const PrefValue& value) {
    std::string out(1, static_cast<char>(value.index()));
    struct Writer {
        std::string& out;
        void operator()(int32_t v) const { AppendLittleEndian(out, static_cast<uint32_t>(v)); }
        void operator()(float v) const {
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            AppendLittleEndian(out, bits);
        }
        void operator()(const std::string& v) const { out += v; }
        void operator()(int64_t v) const { AppendLittleEndian(out, static_cast<uint64_t>(v)); }
        void operator()(bool v) const { out.push_back(v ? 1 : 0); }
    };
    std::visit(Writer{out}, value);
    return out;
}

// The reverse of Encode. Numbers must have their exact length and an unknown tag yields none, so a
// damaged or foreign row is never read as some other value. A string takes whatever follows its
// tag: the single byte 02 is a valid empty string.
std::optional<PrefValue> Decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    size_t tag = static_cast<uint8_t>(bytes[0]);
    std::string_view payload = bytes.substr(1);
    switch (tag) {
        case 0:
            if (payload.size() != 4) return std::nullopt;
            return PrefValue(std::in_place_index<0>, static_cast<int32_t>(ReadLittleEndian<uint32_t>(payload)));
        case 1: {
            if (payload.size() != 4) return std::nullopt;
            uint32_t bits = ReadLittleEndian<uint32_t>(payload);
            float v;
            std::memcpy(&v, &bits, sizeof v);
            return PrefValue(std::in_place_index<1>, v);
        }
        case 2:
            return PrefValue(std::in_place_index<2>, std::string(payload));
        case 3:
            if (payload.size() != 8) return std::nullopt;
            return PrefValue(std::in_place_index<3>, static_cast<int64_t>(ReadLittleEndian<uint64_t>(payload)));
        case 4:
            // Encode writes only 0 or 1 here, so another byte means the row is not one of its own.
            if (payload.size() != 1 || static_cast<uint8_t>(payload[0]) > 1) return std::nullopt;
            return PrefValue(std::in_place_index<4>, payload[0] == 1);
        default:
            return std::nullopt;
    }
}

// Opens every sealed row the current key can open; the others stay sealed (and are reported once).
void OpenSealedRows() {
    ProtectedStore& store = Store();
    if (store.sealed.empty()) return;
    if (!store.cipher.HasKey()) {
        ReportNoKey();
        return;
    }
    for (auto it = store.sealed.begin(); it != store.sealed.end();) {
        const std::string& key = it->first;
        // What the table already holds for this key wins over the saved row, which is dropped
        // unopened so that an old value cannot replace a newer change.
        if (store.table.Shadows(key)) {
            it = store.sealed.erase(it);
            continue;
        }
        std::optional<std::string> plain = store.cipher.Open(key, it->second);
        // A row that opens but does not decode is treated like one that fails to open: it is
        // reported, stays sealed and is tried again at the next call.
        std::optional<PrefValue> value = plain ? Decode(*plain) : std::nullopt;
        // Wiped only after Decode has copied the value out. OPENSSL_cleanse is used because a
        // plain memset on a buffer about to be freed may be optimised away.
        if (plain) OPENSSL_cleanse(plain->data(), plain->size());
        if (!value) {
            ReportUnreadable(key);
            ++it;
            continue;
        }
        // Loaded before the erase, because `key` refers to the string inside the row being erased.
        store.table.LoadSaved(key, std::move(*value));
        it = store.sealed.erase(it);
    }
}

// The limit for values applies to keys as well; a key of exactly that size passes.
bool KeyFits(const std::string& key) {
    if (key.size() <= PlayerPrefs::MAX_VALUE_BYTES) return true;
    Log::Error(fmt::format("ObscuredPrefs: refused a key of {} bytes (limit {})", key.size(),
                           PlayerPrefs::MAX_VALUE_BYTES));
    return false;
}

// Works without an encryption key too: the value can be read back at once, but CollectChanges
// holds it back until a key is set.
void Write(const std::string& key, PrefValue value) {
    if (!KeyFits(key)) return;
    ProtectedStore& store = Store();
    if (!store.cipher.HasKey()) ReportNoKey();
    // The new value replaces the saved one, so its unopened row must not be opened later.
    store.sealed.erase(key);
    store.table.Set(key, std::move(value));
}

// The stored type must match exactly, with no conversion: after SetInt of 5, GetLong on the same
// key returns its default.
template <typename T>
T Read(const std::string& key, const T& defaultValue) {
    const PrefValue* value = Store().table.Find(key);
    if (value == nullptr) return defaultValue;
    const T* typed = std::get_if<T>(value);
    return typed != nullptr ? *typed : defaultValue;
}

// Strict standard Base64 (with padding); empty on any malformed input.
std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0 || text.size() > ObscuredPrefs::MAX_SETTINGS_BYTES) return std::nullopt;
    // Each four characters decode to three bytes, padding included, so this is the most the
    // decoder can write.
    std::string out(text.size() / 4 * 3, '\0');
    int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                 reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes. Eight characters ending in "==" report 6
    // bytes, of which 4 are data; without the cut the key would come out too long.
    size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    out.resize(static_cast<size_t>(length) - padding);
    return out;
}

}  // namespace

// Installs the key, then opens the rows that were attached before it. A key of the wrong length is
// refused with a log line.
bool ObscuredPrefs::SetKey(std::span<const uint8_t> key) {
    ProtectedStore& store = Store();
    if (!store.cipher.SetKey(key)) {
        Log::Error(fmt::format("ObscuredPrefs: the encryption key must be {} bytes, got {}; protected values are kept "
                               "in memory for this session only",
                               PrefsCipher::KEY_BYTES, key.size()));
        // The line above already says that values will not be saved, so ReportNoKey keeps quiet
        // after it.
        store.reportedNoKey = true;
        return false;
    }
    store.reportedNoKey = false;
    // Rows the previous key could not open get a fresh try, and a fresh report if they fail again.
    store.reportedKeys.clear();
    OpenSealedRows();
    return true;
}

// Reads the settings JSON, decodes its "obscuredKey" and passes the bytes to SetKey. The buffers
// that held the key text or bytes are wiped as soon as each is done with.
bool ObscuredPrefs::LoadKeyFromSettings(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error(fmt::format("ObscuredPrefs: settings asset \"{}\" not found; protected values are kept in memory "
                               "for this session only",
                               path));
        return false;
    }
    std::string text;
    // One byte more than allowed: if that byte gets filled the file is over the limit, and no more
    // of it is read than needed to tell.
    text.resize(MAX_SETTINGS_BYTES + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > MAX_SETTINGS_BYTES) {
        Log::Error(fmt::format("ObscuredPrefs: settings asset \"{}\" is over {} bytes; ignored", path,
                               MAX_SETTINGS_BYTES));
        return false;
    }
    // Malformed JSON gives a discarded value, which is not an object, so it ends in the "no valid"
    // message below. The parsed tree holds its own copy of the strings, so the text can be wiped
    // right away.
    nlohmann::json settings = nlohmann::json::parse(text, nullptr, false);
    OPENSSL_cleanse(text.data(), text.size());
    std::optional<std::string> key;
    if (settings.is_object() && settings.contains("obscuredKey") && settings["obscuredKey"].is_string()) {
        key = DecodeBase64(settings["obscuredKey"].get_ref<const std::string&>());
    }
    if (!key || key->size() != PrefsCipher::KEY_BYTES) {
        Log::Error(fmt::format("ObscuredPrefs: settings asset \"{}\" has no valid \"obscuredKey\" (Base64 of {} "
                               "bytes); protected values are kept in memory for this session only",
                               path, PrefsCipher::KEY_BYTES));
        // Bytes of the wrong length may still be part of a real key, so they are wiped as well.
        if (key) OPENSSL_cleanse(key->data(), key->size());
        return false;
    }
    bool ok = SetKey(std::span(reinterpret_cast<const uint8_t*>(key->data()), key->size()));
    // The span given to SetKey points into this buffer, so it is wiped only after the call
    // returns.
    OPENSSL_cleanse(key->data(), key->size());
    if (settings.is_object() && settings["obscuredKey"].is_string()) {
        // A reference, not a copy: the wipe has to reach the string inside the parsed tree.
        auto& stored = settings["obscuredKey"].get_ref<std::string&>();
        OPENSSL_cleanse(stored.data(), stored.size());
    }
    return ok;
}

std::string ObscuredPrefs::DefaultSettingsPath() { return std::string(PLINKORY_ASSETS_DIR) + "/" + SETTINGS_ASSET; }

bool ObscuredPrefs::IsKeySet() { return Store().cipher.HasKey(); }

// Values already opened stay readable in the table, but no changes are collected for saving until
// another key is set. The missing key may then be reported again.
void ObscuredPrefs::ClearKey() {
    Store().cipher.Clear();
    Store().reportedNoKey = false;
}

int32_t ObscuredPrefs::GetInt(const std::string& key, int32_t defaultValue) { return Read(key, defaultValue); }
// The argument's type picks the PrefValue alternative and so the type tag saved with it; each
// setter has to pass exactly the type its getter reads.
void ObscuredPrefs::SetInt(const std::string& key, int32_t value) { Write(key, value); }
int64_t ObscuredPrefs::GetLong(const std::string& key, int64_t defaultValue) { return Read(key, defaultValue); }
void ObscuredPrefs::SetLong(const std::string& key, int64_t value) { Write(key, value); }
float ObscuredPrefs::GetFloat(const std::string& key, float defaultValue) { return Read(key, defaultValue); }
void ObscuredPrefs::SetFloat(const std::string& key, float value) { Write(key, value); }
bool ObscuredPrefs::GetBool(const std::string& key, bool defaultValue) { return Read(key, defaultValue); }
void ObscuredPrefs::SetBool(const std::string& key, bool value) { Write(key, value); }

std::string ObscuredPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(key, defaultValue);
}

void ObscuredPrefs::SetString(const std::string& key, std::string_view value) {
    // Tested before Write, which checks only the key's size, so a refused value leaves the table
    // and the waiting row as they were. The log shows at most 256 bytes of the key.
    if (value.size() > PlayerPrefs::MAX_VALUE_BYTES) {
        Log::Error(fmt::format("ObscuredPrefs: refused a value of {} bytes for \"{}\" (limit {}); the old value stays",
                               value.size(), key.substr(0, 256), PlayerPrefs::MAX_VALUE_BYTES));
        return;
    }
    Write(key, std::string(value));
}

// Looks at the table alone: a saved row that has not been opened yet counts as missing.
bool ObscuredPrefs::HasKey(const std::string& key) { return Store().table.Has(key); }

// Removes the waiting row as well as the table's value; left behind, it could still be opened once
// a key arrives.
void ObscuredPrefs::DeleteKey(const std::string& key) {
    Store().sealed.erase(key);
    Store().table.Delete(key);
}

void ObscuredPrefs::DeleteAll() {
    Store().sealed.clear();
    Store().table.DeleteAll();
}

bool ObscuredPrefs::Save() { return PlayerPrefs::Save(); }

// Takes the rows as read from the database. Without a key they simply wait, and SetKey opens them
// later; a second row for the same key replaces the one waiting.
void ObscuredPrefs::AttachSealedRows(const std::vector<std::pair<std::string, std::string>>& rows) {
    ProtectedStore& store = Store();
    for (const auto& [key, bytes] : rows) {
        if (!store.table.Shadows(key)) store.sealed.insert_or_assign(key, bytes);
    }
    OpenSealedRows();
}

// Returns true only when the batch received protected changes. False means there was nothing to
// save, no key, or a failed seal; in the last two cases the changes stay pending for a later save.
bool ObscuredPrefs::CollectChanges(PrefsDatabase::Batch& batch) {
    ProtectedStore& store = Store();
    // Reset first, so that a ChangesSaved following a false return marks nothing as saved.
    store.collected = false;
    if (!store.table.HasChanges()) return false;
    if (!store.cipher.HasKey()) {
        ReportNoKey();
        return false;
    }
    // Filled aside from the batch: if sealing the third of five values fails, the batch has
    // received none of them and no partial set is written.
    std::vector<std::pair<std::string, std::optional<std::string>>> sealed;
    sealed.reserve(store.table.PendingChanges().size());
    for (const auto& [key, value] : store.table.PendingChanges()) {
        // A change without a value is a deletion; it goes into the batch as a key with no bytes.
        if (!value) {
            sealed.emplace_back(key, std::nullopt);
            continue;
        }
        std::string plain = Encode(*value);
        std::optional<std::string> bytes = store.cipher.Seal(key, plain);
        OPENSSL_cleanse(plain.data(), plain.size());
        if (!bytes) {
            Log::Error("ObscuredPrefs: sealing a value failed; the protected changes are kept for the next save");
            return false;
        }
        sealed.emplace_back(key, std::move(*bytes));
    }
    batch.clearSealed = store.table.ClearsAll();
    for (auto& entry : sealed) batch.sealed.push_back(std::move(entry));
    store.collected = true;
    return true;
}

// To be called after the batch is written. When the last collection gave nothing, the table's
// changes remain pending, even if other data in the same save went through.
void ObscuredPrefs::ChangesSaved() {
    ProtectedStore& store = Store();
    if (store.collected) store.table.MarkSaved();
    store.collected = false;
}

// Forgets values, waiting rows and reports but keeps the encryption key, so rows attached next can
// be opened at once. Changes not saved before this call are lost.
void ObscuredPrefs::DetachStore() {
    ProtectedStore& store = Store();
    store.table.Reset();
    store.sealed.clear();
    store.reportedKeys.clear();
    store.reportedNoKey = false;
    store.collected = false;
}

}  // namespace engine
