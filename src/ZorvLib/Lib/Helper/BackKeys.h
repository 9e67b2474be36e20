#pragma once
// Where the toolkit's back-key handlers push and remove themselves: the foundation's ZorvEscape stack when the
// build has it, else BackKeyFallback. Either way only the most recently pushed handler gets the key.
#include "ZorvLib/Lib/Helper/EscapeHandler.h"

class BackKeys {
public:
    BackKeys() = delete;

    /// Pushes `handler` on top of the back-key stack (creating the stack when needed).
    static void Push(Zorv::IEscape* handler);
    /// Removes `handler` when the stack exists; nothing otherwise.
    static void Remove(Zorv::IEscape* handler);
};
