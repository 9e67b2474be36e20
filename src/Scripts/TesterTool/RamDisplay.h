#pragma once
// The memory readout: twice a second (by default) what the allocator has handed out and what it holds from the
// system, in whole mebibytes, "{0}/{1} mb".
//
// On Linux the figures are glibc's own (mallinfo2, every arena): in use = the bytes of live blocks in the heap
// arenas plus the blocks mapped on their own; reserved = the arenas' size plus those mapped blocks. Memory that
// did not come through malloc (textures in the driver, the program's code) is in neither figure.
#include <cstdint>
#include <string>

#include "Scripts/TesterTool/IntervalReadout.h"

class RamDisplay : public IntervalReadout {
public:
    static constexpr uint64_t BYTES_MB = 1048576;

    struct AllocatorBytes {
        uint64_t inUse = 0;
        uint64_t reserved = 0;
    };
    /// What the allocator reports now; zeros where the platform offers no figures.
    static AllocatorBytes ReadAllocator();
    /// The readout's text: each figure divided by BYTES_MB, truncated.
    static std::string Format(uint64_t inUseBytes, uint64_t reservedBytes);

protected:
    std::string Reading() const override;
};
