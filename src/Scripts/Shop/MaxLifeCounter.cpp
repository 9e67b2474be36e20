/*
 * Writes the life cap as digits on each enable; later changes wait for the next one.
 */
#include "Scripts/Shop/MaxLifeCounter.h"

#include "Scripts/ItemManager.h"

void MaxLifeCounter::OnEnable() { Set(std::to_string(ItemManager::CapOfLife)); }
