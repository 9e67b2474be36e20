/*
 * Fills a message panel, lines up its buttons and ends it exactly once. A button press frees the
 * opener's group, tells the listeners and then plays the closing tween before the object is
 * destroyed; Close takes the same path without telling the listeners. The closing flag is shared
 * by both, so whichever comes first wins and later presses during the tween do nothing.
 */
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogButton.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"

// The panel stays hidden until Initialize activates it again.
void ZorvDialogUI::Awake() {
    if (!tweener) tweener = GetComponent<PlaneTweener>();
    if (!stopTime) stopTime = GetComponent<StopTime>();
    gameObject()->SetActive(false);
}

void ZorvDialogUI::OnDestroy() { ReleaseParent(); }

void ZorvDialogUI::Initialize(const std::string& title, const std::string& text, bool showCloseButton,
                              const std::vector<std::string>& buttonsText, const engine::SpritePtr& iconSprite) {
    gameObject()->SetActive(true);
    if (closeButton) closeButton->gameObject()->SetActive(showCloseButton);
    if (titleText) titleText->SetText(title);
    if (mainText) mainText->SetText(text);
    if (iconSprite && icon) icon->SetSprite(iconSprite);
    engine::Ref<ZorvDialogUI> self(this);
    for (const std::string& label : buttonsText) {
        if (label.empty()) continue;
        engine::GameObject* made =
            engine::Resources::Instantiate(buttonTemplate, buttonParent ? buttonParent.get() : transform());
        auto* button = made != nullptr ? made->GetComponent<Zorv::ZorvDialogButton>() : nullptr;
        if (button == nullptr) {
            ZorvLog::Error("ZorvDialogUI. The button template \"" + buttonTemplate + "\" has no ZorvDialogButton");
            if (made != nullptr) engine::Object::Destroy(made);
            continue;
        }
        made->SetActive(true);
        ZorvLog::Dbg("ZorvDialogUI. Setting button text:" + label);
        button->Set(label, [self](const std::string& pressed) {
            if (self) self->ButtonClicked(pressed);
        });
        // Counts the buttons made so far, not the labels: with the labels "" and "Yes", "Yes" gets
        // the first background.
        const size_t index = buttons_.size();
        if (index < buttonBackgrounds.size() && !buttonBackgrounds[index].empty()) {
            button->SetBg(engine::SpriteLibrary::Load(buttonBackgrounds[index]));
        }
        buttons_.emplace_back(button);
    }
    LayoutButtons();
    if (tweener) tweener->Show();
}

void ZorvDialogUI::LayoutButtons() {
    // Side by side, centred in the button row, each keeping its own size.
    float total = 0.0f;
    std::vector<engine::RectTransform*> rects;
    for (auto& button : buttons_) {
        if (auto* rect = engine::RectTransform::Of(button.get())) {
            rects.push_back(rect);
            total += rect->rect().width;
        }
    }
    if (rects.empty()) return;
    total += BUTTON_SPACING * static_cast<float>(rects.size() - 1);
    // Starts at the row's left end, relative to its middle. One button of 350 ends up centred at
    // 0; two end up at 175 plus half the spacing on either side.
    float x = -total * 0.5f;
    for (engine::RectTransform* rect : rects) {
        const float width = rect->rect().width;
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({x + width * 0.5f, 0.0f});
        x += width + BUTTON_SPACING;
    }
}

std::vector<Zorv::ZorvDialogButton*> ZorvDialogUI::Buttons() const {
    std::vector<Zorv::ZorvDialogButton*> out;
    for (const auto& button : buttons_) {
        if (button) out.push_back(button.get());
    }
    return out;
}

void ZorvDialogUI::ButtonClicked(const std::string& text) {
    if (closing_) return;
    ZorvLog::Dbg("ZorvDialogUI. Button clicked:" + text);
    closing_ = true;
    // Freed before the listeners run, because one of them may open another dialog that locks the
    // same group; freeing it afterwards would undo that lock.
    ReleaseParent();
    Closed.Invoke(text);
    CloseAndDestroy();
}

void ZorvDialogUI::Close() {
    if (closing_) return;
    closing_ = true;
    ReleaseParent();
    CloseAndDestroy();
}

void ZorvDialogUI::CloseAndDestroy() {
    if (IsDestroyRequested()) return;
    engine::Ref<ZorvDialogUI> self(this);
    auto destroy = [self] {
        if (self) engine::Object::Destroy(self->gameObject());
    };
    // A tween is started just for an active panel; otherwise the object is destroyed at once.
    if (tweener && gameObject()->activeInHierarchy()) {
        tweener->Close(destroy);
    } else {
        destroy();
    }
}

void ZorvDialogUI::ReleaseParent() {
    if (parentGroup) parentGroup->SetInteractable(true);
    // Forgetting the group makes a second call harmless: when OnDestroy follows a finished close,
    // it cannot unlock a group that a newer dialog has locked meanwhile.
    parentGroup.reset();
}

void ZorvDialogUI::UpdateText(const std::string& newText) {
    if (mainText) mainText->SetText(newText);
}

void ZorvDialogUI::SubscribeClosed(engine::OwnerKey owner, std::function<void(const std::string&)> subscriber) {
    Closed.Add(std::move(owner), std::move(subscriber));
}

void ZorvDialogUI::ResumeTime() {
    if (stopTime) stopTime->ResumeTime();
}
