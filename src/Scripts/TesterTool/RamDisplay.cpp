/*
 * Reads the allocator's two byte counts afresh for each reading and turns them into the label
 * text. The platform test needs the headers above it, because `__GLIBC__` comes from the C
 * library's own headers.
 */
#include "Scripts/TesterTool/RamDisplay.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

RamDisplay::AllocatorBytes RamDisplay::ReadAllocator() {
    AllocatorBytes bytes;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // mallinfo2 exists from glibc 2.33 on; elsewhere the zeros stay and the label reads "0/0 mb".
    const struct mallinfo2 info = mallinfo2();
    bytes.inUse = static_cast<uint64_t>(info.uordblks) + static_cast<uint64_t>(info.hblkhd);
    bytes.reserved = static_cast<uint64_t>(info.arena) + static_cast<uint64_t>(info.hblkhd);
#endif
    return bytes;
}

std::string RamDisplay::Format(uint64_t inUseBytes, uint64_t reservedBytes) {
    // Integer division drops the fraction: 5767168 bytes (5.5 units) reads as "5".
    return std::to_string(inUseBytes / BYTES_MB) + "/" + std::to_string(reservedBytes / BYTES_MB) + " mb";
}

std::string RamDisplay::Reading() const {
    const AllocatorBytes bytes = ReadAllocator();
    return Format(bytes.inUse, bytes.reserved);
}
