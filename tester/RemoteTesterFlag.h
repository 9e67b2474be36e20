#pragma once
// --remote-tester: a desktop never reaches the backend that marks tester devices, so the tester build can mark this
// run's device itself. The remote configuration in force then says IsTester for the whole run, also after a
// cached or received one replaces it; nothing of it is stored. The release build has no such flag.
namespace tester {

/// Registers --remote-tester (tester::Install calls it).
void RegisterRemoteTesterFlags();
/// Marks (or stops marking) the device as a tester device for every App from now on; the flag calls it.
void SetRemoteTester(bool on);
bool RemoteTester();

}  // namespace tester
