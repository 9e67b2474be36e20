/*
 * Keeps one list of buttons per row and runs Refresh after each change, which then switches the
 * low-priority and cross-promotion objects according to the length of the lists.
 */
#include "Scripts/Map/MapEventButtonHandler.h"

#include <algorithm>

#include "Scripts/Map/MapEventButton.h"
#include "engine/core/GameObject.h"

namespace {
bool Listed(const std::vector<engine::Ref<MapEventButton>>& row, const MapEventButton* button) {
    return std::any_of(row.begin(), row.end(), [button](const auto& entry) { return entry.get() == button; });
}
// Tells whether the button was found, which HideBtn uses to decide if the other row needs
// searching.
bool Unlist(std::vector<engine::Ref<MapEventButton>>& row, const MapEventButton* button) {
    auto it = std::find_if(row.begin(), row.end(), [button](const auto& entry) { return entry.get() == button; });
    if (it == row.end()) return false;
    row.erase(it);
    return true;
}
}  // namespace

void MapEventButtonHandler::ShowBtn(MapEventButton* button, engine::GameObject* toShow) {
    if (button != nullptr) {
        const EventButtonType row = button->GetEventVButtonType();
        // A repeated call adds no second entry, so the row's length stays a count of distinct
        // buttons.
        if (row == EventButtonType::Left && !Listed(leftRowBtns, button)) leftRowBtns.emplace_back(button);
        if (row == EventButtonType::Right && !Listed(rightRowBtns, button)) rightRowBtns.emplace_back(button);
    }
    if (toShow != nullptr) toShow->SetActive(true);
    Refresh();
}

void MapEventButtonHandler::HideBtn(MapEventButton* button, engine::GameObject* toShow) {
    // Searches the lists instead of asking the button for its row, so a button whose row was
    // changed after listing is still removed.
    if (button != nullptr && !Unlist(leftRowBtns, button)) Unlist(rightRowBtns, button);
    if (toShow != nullptr) toShow->SetActive(false);
    Refresh();
}

void MapEventButtonHandler::UpdateIapButton() {
    ++ExtraCount;
    Refresh();
}

void MapEventButtonHandler::Refresh() {
    // Three buttons leave the entry alone and the fourth hides it. Nothing here shows it again
    // when the row shrinks.
    if (static_cast<int>(leftRowBtns.size()) >= MAX_SAFE_COUNT && lowPriorityBtnLeft && lowPriorityBtnLeft->activeSelf()) {
        lowPriorityBtnLeft->SetActive(false);
    }
    if (static_cast<int>(rightRowBtns.size()) >= MAX_SAFE_COUNT) {
        if (lowPriorityBtnRight && lowPriorityBtnRight->activeSelf()) lowPriorityBtnRight->SetActive(false);
    } else if (crosspromoObj) {
        // Runs on each Refresh with three or fewer right-row buttons, so hiding this object
        // elsewhere lasts only until the next change.
        crosspromoObj->SetActive(true);
    }
}
