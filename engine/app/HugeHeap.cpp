#include "engine/app/HugeHeap.h"

#include <cstdlib>
#include <string_view>

#if defined(__linux__) && defined(__GLIBC__)
#include <unistd.h>
#endif

namespace engine::HugeHeap {
namespace {

constexpr std::string_view KEY = "glibc.malloc.hugetlb";

// The value `tunables` gives KEY, if any ("name=value" pairs apart by colons).
std::optional<std::string_view> ValueOf(std::string_view tunables) {
    while (!tunables.empty()) {
        const size_t end = tunables.find(':');
        const std::string_view pair = tunables.substr(0, end);
        const size_t equals = pair.find('=');
        if (equals != std::string_view::npos && pair.substr(0, equals) == KEY) return pair.substr(equals + 1);
        if (end == std::string_view::npos) break;
        tunables.remove_prefix(end + 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TunablesAskingHugePages(const char* current) {
    const std::string_view now = current != nullptr ? current : "";
    if (ValueOf(now)) return std::nullopt;
    std::string asked(now);
    if (!asked.empty()) asked += ':';
    asked += KEY;
    asked += "=1";
    return asked;
}

bool Asked() {
    const char* current = std::getenv(TUNABLES);
    const std::optional<std::string_view> value = ValueOf(current != nullptr ? current : "");
    return value && *value != "0";
}

void RestartAskingHugePages(char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
    if (argv == nullptr || argv[0] == nullptr) return;
    const char* current = std::getenv(TUNABLES);
    const std::optional<std::string> tunables = TunablesAskingHugePages(current);
    if (!tunables) return;
    const std::optional<std::string> before = current != nullptr ? std::optional<std::string>(current) : std::nullopt;
    if (setenv(TUNABLES, tunables->c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Still here (no /proc, or the file went): the game runs on as it is, and the tunables say so again, since
    // this process never read the one just set.
    if (before) {
        setenv(TUNABLES, before->c_str(), 1);
    } else {
        unsetenv(TUNABLES);
    }
#else
    (void)argv;
#endif
}

}  // namespace engine::HugeHeap
