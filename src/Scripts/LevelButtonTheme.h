#pragma once
// The level-button looks of the map regions; the names are folder names of the button pictures.
#include "ZorvLib/Core/ZorvRecord.h"

enum class LevelButtonTheme : int {
    Blue_Button = 0,
    Brown_Button = 1,
    Burgandy_Button = 2,
    Corel_Button = 3,
    DeepBlue_Button = 4,
    Orange_Button = 5,
    Purple_Button = 6,
    Yellow_Button = 7,
};
ZORV_ENUM(LevelButtonTheme, Blue_Button, Brown_Button, Burgandy_Button, Corel_Button, DeepBlue_Button, Orange_Button,
          Purple_Button, Yellow_Button)
