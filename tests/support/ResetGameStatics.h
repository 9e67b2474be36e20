#pragma once
// The game keeps state in statics (hand-overs between scenes, level tables, switches a test flips). Fixtures put
// all of it back before and after each test so no test sees what another one left.

namespace testsupport {

/// Puts every game static a test may have touched back to its first-run value.
void ResetGameStatics();

}  // namespace testsupport
