/*
 * Logs which store the library settings select, then a closing line.
 */
#include "Scripts/TesterTool/SetAndroidPlatform.h"

#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/core/Log.h"

void SetAndroidPlatform::Validate() {
    // Underground is asked about only once Amazon holds, so without the Amazon flag the answer is
    // Google.
    if (!Zorv::ZorvLibSetting::IsAmazon()) {
        engine::Log::Info("--- Google ---");
    } else if (Zorv::ZorvLibSetting::IsAmazonUnderground()) {
        engine::Log::Info("--- Amazon  Underground ---");
    } else {
        engine::Log::Info("--- Amazon ---");
    }
    engine::Log::Info("---Validated ---");
}
