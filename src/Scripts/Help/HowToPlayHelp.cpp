/*
 * Shows the rules panel and keeps one close action, which each new show replaces, until the panel
 * has closed.
 */
#include "Scripts/Help/HowToPlayHelp.h"

void HowToPlayHelp::Awake() {
    ZorvSingletonSafe::Awake();
    // The base Awake may have requested this object's destruction, in which case nothing more is
    // set up.
    if (gameObject()->IsDestroyRequested()) return;
    if (!myTweener) myTweener = GetComponent<PlaneTweener>();
    gameObject()->SetActive(false);
}

void HowToPlayHelp::Show() { ShowAction(nullptr, nullptr); }

void HowToPlayHelp::ShowAction(std::function<void()> close, ImageBlinker*) {
    if (howToPlay) howToPlay->Refresh();
    if (birdHelp) birdHelp->SetActive(true);
    onClose = std::move(close);
    gameObject()->SetActive(true);
    if (myTweener) myTweener->Show();
}

void HowToPlayHelp::Close() {
    // The tween can outlast the panel, so the callback checks this reference before touching it.
    engine::Ref<HowToPlayHelp> self = this;
    auto done = [self] {
        if (!self) return;
        // Taken before it runs, so the action runs once even if it opens the screen again.
        std::function<void()> action = std::move(self->onClose);
        self->onClose = nullptr;
        if (action) action();
    };
    if (myTweener) {
        myTweener->Close(done);
    } else {
        gameObject()->SetActive(false);
        done();
    }
}
