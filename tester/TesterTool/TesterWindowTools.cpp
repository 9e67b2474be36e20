#include "tester/TesterTool/TesterWindowTools.h"

#include "tester/TesterTool/LogTail.h"
#include "tester/TesterTool/TestLevelsStartup.h"

void RegisterTesterWindowTools() {
    TestLevelsStartup::RegisterFlags();
    // From the first line of the run, so that the console shows the start-up too.
    tester::LogTail::Shared().Start();
}
