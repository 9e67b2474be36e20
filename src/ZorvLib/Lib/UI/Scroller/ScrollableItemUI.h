#pragma once
// The view of one list row: a picture and a label. Rows are copies of a template row (UiClone copies this
// component with its picture and label remapped into the copy).
#include <string>

#include "ZorvLib/Lib/Helper/IUiCloneable.h"
#include "ZorvLib/Lib/UI/Scroller/ScrollableItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ScrollableItemUI : public engine::Component, public IUiCloneable {
public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> txt;

    void Set(const ScrollableItem& record) { Set(record.sprite, record.text); }
    void Set(const engine::SpritePtr& picture, const std::string& text);

    void CloneOnto(engine::GameObject* copy, const CopyOf& map) const override;
};
