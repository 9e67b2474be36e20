#pragma once
// The plain settings store: typed int, float and text values by key, kept in "<data dir>/settings.db".
//
// Reads are answered from memory. Changes are buffered and written in one transaction by Save (the app saves at pause
// and at quit), so a crash loses at most the changes made since the last Save and never damages the file. A value set
// as one type and read as another answers the default. Main thread only.
//
// Before Open (or after a failed Open) the store works in memory for the session: nothing is written.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    /// Name of the database file inside the data folder.
    static constexpr const char* FILE_NAME = "settings.db";
    /// Longest key or text value accepted, in bytes; longer ones are refused with an error line.
    static constexpr size_t MAX_VALUE_BYTES = 1024 * 1024;

    /// Opens "<dataDir>/settings.db" (creating the folder and the file as needed) and loads every value, plain and
    /// protected; values set while no file was open override the file's and are written at the next Save. A
    /// damaged file is moved aside as "settings.db.corrupt" and the game starts with defaults. Answers
    /// false when no file can be used; the store then keeps values in memory for the session.
    static bool Open(const std::string& dataDir);
    /// Opens a fresh private in-memory database (tests).
    static void OpenInMemory();
    /// Writes every change since the last Save, plain and protected, in one synced transaction. Answers false (the
    /// changes stay pending for the next Save) when nothing could be written.
    static bool Save();
    /// Saves, then closes the file and forgets every value.
    static void Close();
    static bool IsOpen();
    /// The file in use; empty when closed or in memory.
    static std::string DatabasePath();

    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetInt(const std::string& key, int32_t value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    /// The text of `key`; `defaultValue` (by default the empty text) when missing or not a text.
    static std::string GetString(const std::string& key, const std::string& defaultValue = std::string());
    static void SetString(const std::string& key, std::string_view value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Deletes every key of the store, the protected ones included (they live in the same store).
    static void DeleteAll();
};

}  // namespace engine
