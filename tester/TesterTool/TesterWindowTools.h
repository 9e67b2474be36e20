#pragma once
// The tester window, its start-up flags and the debug console, as the tester build installs them.

/// Registers the start-up flags, starts the console's log tail and adds the window and the console to the
/// debug-tools object of every scene. tester::Install calls it once.
void RegisterTesterWindowTools();
