#pragma once
// The figure tests play levels on the level controller's fixture boards, with this folder's copy of them where a
// dragon level needs birds: level 20 frees two birds in one burst (1 1 bird bird 2 2 on the ceiling, 2 required).
#include <string>

#include "levelctrl/LevelTestSupport.h"
#include "Scripts/Theme/BubbleThemeManager.h"

namespace figuresplay_test {

inline const std::string kFigureData = std::string(PLINKORY_SOURCE_DIR) + "/tests/figuresplay/data";

class FigureLevelTest : public levelctrl_test::LevelTest {
protected:
    FigureLevelTest() {
        engine::Resources::SetAssetsDir(kFigureData);
        GlobalData::LoadLevelData(false);
        BubbleThemeManager::Instance()->charTheme = CharacterTheme::Random;
        BubbleThemeManager::Instance()->dragTheme = DragonTheme::Random;
    }
};

}  // namespace figuresplay_test
