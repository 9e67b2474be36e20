// Dates in the protected store: the tick-count and the binary forms, invalid values, tampering, a second process.
#include "ZorvLib/Core/ZorvObscuredPrefs.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "../engine/PrefsTestSupport.h"
#include "TestScopes.h"
#include "ZorvLib/Core/DateTime.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

using engine::LogLevel;
using engine::ObscuredPrefs;
using engine::PlayerPrefs;
using Zorv::DateTime;
using Zorv::DateTimeKind;
using Zorv::ZorvObscuredPrefs;

namespace {

// These statements reach the store's table directly, past the sealing done by ObscuredPrefs. The
// tampering test reads a sealed blob with the first and puts a changed one back under a key with
// the second.
constexpr const char* SEALED_SQL = "SELECT value FROM obscured_prefs WHERE key = ?1";
constexpr const char* RESEAL_SQL = "INSERT OR REPLACE INTO obscured_prefs (key, value) VALUES (?1, ?2)";

using ZorvObscuredPrefsTest = prefstest::StoreTest;

TEST_F(ZorvObscuredPrefsTest, TickFormKeepsTheInstantAndBinaryFormAlsoTheKind) {
    // The UTC kind makes the two forms differ: it sets a bit in the binary form and is lost in the
    // tick form.
    const DateTime utc(2024, 1, 1, 6, 0, 0, DateTimeKind::Utc);
    ZorvObscuredPrefs::SetDate("ticks", utc);
    ZorvObscuredPrefs::SetTime("binary", utc);
    EXPECT_EQ(ObscuredPrefs::GetLong("ticks"), utc.Ticks());
    // The binary form keeps the kind in the top two bits, with bit 62 standing for UTC. The
    // largest tick count, 3155378975999999999, is below 2^62, so the mark cannot collide with the
    // ticks.
    EXPECT_EQ(ObscuredPrefs::GetLong("binary"), utc.Ticks() | (int64_t{1} << 62));

    DateTime date = ZorvObscuredPrefs::GetDate("ticks");
    EXPECT_EQ(date.Ticks(), utc.Ticks());
    EXPECT_EQ(date.Kind(), DateTimeKind::Unspecified);
    DateTime time = ZorvObscuredPrefs::GetTime("binary");
    EXPECT_EQ(time.Ticks(), utc.Ticks());
    EXPECT_EQ(time.Kind(), DateTimeKind::Utc);

    const DateTime fallback(1999, 12, 31);
    EXPECT_EQ(ZorvObscuredPrefs::GetDate("missing", fallback), fallback);
    // Without a default argument a missing key gives MinValue. Missing keys are an ordinary case,
    // so the error count below stays 0.
    EXPECT_EQ(ZorvObscuredPrefs::GetTime("missing"), DateTime::MinValue);
    EXPECT_FALSE(ZorvObscuredPrefs::HasKey("missing"));
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

TEST_F(ZorvObscuredPrefsTest, ALocalTimeComesBackAsTheSameInstantInTheNewTimeZone) {
    {
        // POSIX zone texts count hours west of Greenwich, so "CET-1" is one hour ahead of UTC and
        // "EET-2" two. Noon in the first zone is 11:00 UTC, which reads as 13:00 in the second.
        // The inner scope ends before the second zone is set, so writing and reading happen under
        // different zones.
        foundation_test::ScopedTimeZone berlin("CET-1");
        ZorvObscuredPrefs::SetTime("local", DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Local));
    }
    foundation_test::ScopedTimeZone athens("EET-2");
    DateTime read = ZorvObscuredPrefs::GetTime("local");
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read, DateTime(2024, 1, 1, 13, 0, 0, DateTimeKind::Local));
}

TEST_F(ZorvObscuredPrefsTest, AValueThatIsNoDateIsLoggedAndReadsAsTheDefaultWithoutBeingRemoved) {
    const DateTime fallback(2001, 1, 1);
    // Tick counts start at 0, so -1 lies just below the valid range.
    ObscuredPrefs::SetLong("negative", -1);
    EXPECT_EQ(ZorvObscuredPrefs::GetDate("negative", fallback), fallback);
    EXPECT_EQ(log.Count(LogLevel::Error, "Invalid datetime key: [negative]: "), 1);
    // The failed read neither removes the stored value nor replaces it with the fallback, so each
    // further read fails and logs again.
    EXPECT_EQ(ZorvObscuredPrefs::GetDate("negative", fallback), fallback);
    EXPECT_EQ(log.Count(LogLevel::Error, "Invalid datetime key: [negative]: "), 2) << "fails again until rewritten";
    EXPECT_TRUE(ObscuredPrefs::HasKey("negative"));

    // The forms are not interchangeable: a UTC binary value is no tick count.
    ZorvObscuredPrefs::SetTime("binary", DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // Read as a plain tick count, the UTC mark alone adds 2^62, which is already beyond MaxTicks.
    EXPECT_EQ(ZorvObscuredPrefs::GetDate("binary", fallback), fallback);
    EXPECT_EQ(log.Count(LogLevel::Error, "Invalid datetime key: [binary]: "), 1);

    // The UTC mark is valid here, but the ticks below it are one past the maximum, so the range
    // check must look at the ticks after the kind bits are taken off.
    ObscuredPrefs::SetLong("beyond", (int64_t{1} << 62) | (DateTime::MaxTicks + 1));
    EXPECT_EQ(ZorvObscuredPrefs::GetTime("beyond", fallback), fallback);
    EXPECT_EQ(log.Count(LogLevel::Error, "Invalid datetime key: [beyond]: "), 1);

    // Another type under the key reads as tick count 0.
    ObscuredPrefs::SetString("text", "638396640000000000");
    // Zero is a valid tick count, so the result is MinValue and not the fallback, even though the
    // text itself holds a readable count.
    EXPECT_EQ(ZorvObscuredPrefs::GetDate("text", fallback), DateTime::MinValue);
}

TEST_F(ZorvObscuredPrefsTest, AHandEditedValueReadsAsTheDefault) {
    const DateTime fallback(2010, 10, 10);
    ZorvObscuredPrefs::SetDate("edited", DateTime(2024, 2, 2));
    ZorvObscuredPrefs::SetDate("moved", DateTime(2024, 3, 3));
    ZorvObscuredPrefs::SetDate("source", DateTime(2030, 1, 1));
    // The store is closed while the raw connection edits its file, and opened again afterwards so
    // that the reads below work on the edited rows.
    PlayerPrefs::Close();
    {
        prefstest::RawDb db(DbPath());
        std::string sealed = db.Blob(SEALED_SQL, "edited");
        ASSERT_GT(sealed.size(), 20u);
        // One flipped bit in the middle of the blob is enough to make the value unreadable. The
        // size check above ensures that there is a middle to change.
        sealed[sealed.size() / 2] ^= 0x01;
        db.SetBlob(RESEAL_SQL, "edited", sealed);
        // This blob is intact but was sealed under "source". Reading it under "moved" must fail
        // because a sealed value is bound to its key, while "source" itself stays readable.
        db.SetBlob(RESEAL_SQL, "moved", db.Blob(SEALED_SQL, "source"));
    }
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(ZorvObscuredPrefs::GetDate("edited", fallback), fallback);
    EXPECT_EQ(ZorvObscuredPrefs::GetDate("moved", fallback), fallback) << "authentic, but for another key";
    EXPECT_EQ(ZorvObscuredPrefs::GetDate("source"), DateTime(2030, 1, 1));
}

TEST_F(ZorvObscuredPrefsTest, ASecondProcessReadsWhatTheFirstStored) {
    const DateTime utc(2025, 6, 1, 9, 15, 0, DateTimeKind::Utc);
    // The parent lets go of the store before the child opens the same folder. It opens the store
    // again only after the child has closed it and ended.
    PlayerPrefs::Close();
    int code = prefstest::RunInChild([&] {
        // The exit code carries the child's outcome back: 2 means the store did not open, 0 that
        // both values were written.
        if (!PlayerPrefs::Open(dir.Path())) return 2;
        ZorvObscuredPrefs::SetDate("date", utc);
        ZorvObscuredPrefs::SetTime("time", utc);
        PlayerPrefs::Close();
        return 0;
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(ZorvObscuredPrefs::GetDate("date").Ticks(), utc.Ticks());
    EXPECT_EQ(ZorvObscuredPrefs::GetTime("time").Kind(), DateTimeKind::Utc);
    EXPECT_EQ(ZorvObscuredPrefs::GetTime("time"), utc);
}

}  // namespace
