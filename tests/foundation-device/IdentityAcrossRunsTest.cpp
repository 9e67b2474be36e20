// The random identity survives a crash: two runs of this program that each end without saving (as a crash would)
// answer the same "Random:" identity, because it is written to disk the moment it is made.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "IdentifiersFixture.h"
#include "engine/storage/PlayerPrefs.h"

extern char** environ;

namespace {

using device_test::TempFolder;
using Zorv::ZorvIdentifiers;

constexpr const char* DATA_DIR_VARIABLE = "PLINKORY_IDENTITY_RUN_DIR";
constexpr const char* CHILD_TEST = "IdentityChildRun.DISABLED_AnswersTheIdentityAndDiesWithoutSaving";

// Runs this test program again as a child that plays one run of the game against `dataDir`.
int RunChild(const std::filesystem::path& dataDir, const std::string& resultFile) {
    std::vector<std::string> args = {"/proc/self/exe", std::string("--gtest_filter=") + CHILD_TEST,
                                     "--gtest_also_run_disabled_tests"};
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.push_back(std::string(DATA_DIR_VARIABLE) + "=" + dataDir.string());
    env.push_back("PLINKORY_IDENTITY_RESULT=" + resultFile);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    return text;
}

// One run of the game: the store opened in the given folder, a device without any id, the identity asked for,
// and then the process ends at once without any save or shutdown.
TEST(IdentityChildRun, DISABLED_AnswersTheIdentityAndDiesWithoutSaving) {
    const char* dataDir = std::getenv(DATA_DIR_VARIABLE);
    const char* resultFile = std::getenv("PLINKORY_IDENTITY_RESULT");
    ASSERT_NE(dataDir, nullptr);
    ASSERT_NE(resultFile, nullptr);
    device_test::ScopedDevice device;
    device->deviceUniqueIdentifier = "";
    engine::testing::Host host;
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(dataDir));
    const std::string identity = ZorvIdentifiers::Instance()->GetIdentifier();
    {
        std::ofstream out(resultFile);
        out << identity << "\n";
    }
    std::error_code ec;
    std::filesystem::remove_all(host.DataDir(), ec);
    std::_Exit(0);
}

TEST(IdentityAcrossRuns, TheSameRandomIdentityAfterTwoRunsThatNeverSaved) {
    TempFolder folder;
    const auto dataDir = folder.path() / "data";
    const auto first = folder.path() / "first.txt";
    const auto second = folder.path() / "second.txt";
    ASSERT_EQ(RunChild(dataDir, first.string()), 0);
    ASSERT_EQ(RunChild(dataDir, second.string()), 0);

    const std::string identity = ReadFile(first);
    EXPECT_TRUE(std::regex_match(identity, std::regex("Random:[0-9a-f-]{36}"))) << identity;
    EXPECT_EQ(ReadFile(second), identity);
}

}  // namespace
