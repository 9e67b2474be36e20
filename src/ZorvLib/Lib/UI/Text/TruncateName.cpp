/*
 * Shortens the label's present text on each enabling and new text in SetText, both to MAX_WIDTH.
 */
#include "ZorvLib/Lib/UI/Text/TruncateName.h"

#include "ZorvLib/Core/ZorvStringLib.h"

void TruncateName::OnEnable() { Set(Zorv::ZorvStringLib::Truncate(Get(), MAX_WIDTH)); }

void TruncateName::SetText(const std::string& text) { Set(Zorv::ZorvStringLib::Truncate(text, MAX_WIDTH)); }
