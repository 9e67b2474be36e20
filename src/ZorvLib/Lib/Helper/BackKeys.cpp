/*
 * Forwards to a stack type chosen at compile time; Remove tests HasInstance first, so taking a
 * handler off does not create a stack.
 */
#include "ZorvLib/Lib/Helper/BackKeys.h"

#if __has_include("ZorvLib/Core/ZorvEscape.h")
#include "ZorvLib/Core/ZorvEscape.h"
using BackKeyStack = Zorv::ZorvEscape;
#else
#include "ZorvLib/Lib/Helper/BackKeyFallback.h"
using BackKeyStack = BackKeyFallback;
#endif

void BackKeys::Push(Zorv::IEscape* handler) {
    if (BackKeyStack* stack = BackKeyStack::Instance()) stack->Add(handler);
}

void BackKeys::Remove(Zorv::IEscape* handler) {
    if (BackKeyStack::HasInstance()) BackKeyStack::Instance()->Remove(handler);
}
