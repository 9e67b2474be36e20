#pragma once
// The game's small objects on huge pages. An idle frame wakes every 16 ms to a cache and TLB that other programs
// have emptied; with glibc's heap on 4 KiB pages most of a frame's time went to page walks over objects scattered
// across a 15 MB heap. glibc keeps its heap on transparent huge pages only when told so at start (the tunable
// glibc.malloc.hugetlb=1), so the program starts itself once more with it.
#include <optional>
#include <string>

namespace engine::HugeHeap {

/// The name of the environment variable glibc reads its tunables from.
inline constexpr const char* TUNABLES = "GLIBC_TUNABLES";

/// `current` (the tunables as they stand, or null) with the huge-page heap asked for; nothing when `current`
/// already says either way, so that a player's own choice holds and the restart happens once.
std::optional<std::string> TunablesAskingHugePages(const char* current);

/// Whether this process started with the huge-page heap asked for.
bool Asked();

/// Starts this program again, with the same arguments, asking for the huge-page heap. Returns when that is not
/// needed (asked already, or not glibc on Linux) or not possible; then the game runs on as it is.
void RestartAskingHugePages(char** argv);

}  // namespace engine::HugeHeap
