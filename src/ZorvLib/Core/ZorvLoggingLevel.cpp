#include "ZorvLib/Core/ZorvLoggingLevel.h"

// Through the setter rather than the bare field, so that a debug level also opens the engine log's own filter
// and the scene's debug lines are seen.
void ZorvLoggingLevel::Start() { ZorvLog::SetLoggingLevel(level); }
