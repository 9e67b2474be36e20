// A board file as the level loads it: the text into rows of bubbles, and those onto the board's own grid.
#include "FuzzSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"
#include "Orbline/Scripts/Gameplay/MapData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    MapData map;
    if (!map.LoadFromText(fuzzsupport::Text(data, size), "fuzz board")) return 0;
    BoardLayout layout = BoardLayout::FromBubbleData(map.isStartWithLeft, map.MapSizeY, map.BubbleData);
    size_t bubbles = 0;
    for (const auto& entry : layout.BubbleData()) bubbles += MapData::HasBubbleLook(entry[2]) ? 1 : 0;
    return bubbles == 0 ? 0 : 0;
}
