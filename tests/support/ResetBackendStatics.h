#pragma once
// The backend client's statics (the settings and cipher read once per run, the request counter, the time-out, the
// loopback switch) back to their first-run values.

namespace testsupport {

void ResetBackendStatics();

}  // namespace testsupport
