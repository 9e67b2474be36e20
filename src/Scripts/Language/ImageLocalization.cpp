/*
 * Puts nonEnglish on the SpriteRenderer and the Image of this object, whichever exist. In English,
 * or without TextStrings, the pictures stay as they were set up.
 */
#include "Scripts/Language/ImageLocalization.h"

#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

void ImageLocalization::Start() {
    if (!TextStrings::HasInstance() || TextStrings::Instance()->IsEnglish()) return;
    if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->SetSprite(nonEnglish);
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(nonEnglish);
}
