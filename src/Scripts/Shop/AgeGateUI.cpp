/*
 * Runs the question round that stands between a purchase request and billing. SetData stores the
 * product, ShowPopup resets the attempts and draws a question, the number pad edits the answer
 * string, and Enter judges it. A wrong answer lowers the count but keeps the same question; a
 * right one closes the panel and hands the stored product to billing. Because ClosePopup wipes the
 * product and source, SetData must come again before the next ShowPopup.
 */
#include "Scripts/Shop/AgeGateUI.h"

#include <charconv>

#include "Localization/Localization.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace {

using Row = Localization::rowIds;

void Show(const engine::Ref<ZorvText>& text, const std::string& value) {
    if (text) text->Set(value);
}

void Toast(const std::string& text) {
    if (ZorvToast::HasInstance()) ZorvToast::Instance()->ShowZorv(text, AgeGateUI::TOAST_SECONDS);
}

}  // namespace

void AgeGateUI::Awake() {
    // Hidden until a purchase asks.
    if (popupPanel) popupPanel->SetActive(false);
}

void AgeGateUI::SetData(const std::string& id, const std::string& purchaseSource) {
    productId = id;
    source = purchaseSource;
    ZorvLog::Dbg("Product ID set to: " + id);
}

void AgeGateUI::ShowPopup() {
    attempts = ATTEMPTS;
    if (popupPanel) popupPanel->SetActive(true);
    GenerateRandomQuestion();
    UpdateAttemptsText();
}

void AgeGateUI::GenerateRandomQuestion() {
    subtraction = engine::Random::Range(0, 2) == 1;
    number1 = engine::Random::Range(0, OPERAND_LIMIT);
    if (subtraction) {
        // Range leaves out its upper bound, so the + 1 lets number2 equal number1 and the
        // difference never falls below zero: 7 draws 0 to 7.
        number2 = engine::Random::Range(0, number1 + 1);
        correctAnswer = number1 - number2;
    } else {
        number2 = engine::Random::Range(0, OPERAND_LIMIT);
        correctAnswer = number1 + number2;
    }
    Show(number1Text, std::to_string(number1));
    Show(number2Text, std::to_string(number2));
    Show(operationText, subtraction ? "-" : "+");
    SetAnswer("");
}

void AgeGateUI::UpdateAttemptsText() { Show(attemptsText, TextStrings::GetFmt(Row::ID_ATTEMPTS_LEFT, attempts)); }

void AgeGateUI::OnEnterButtonClicked() {
    const std::string typed = answer;
    // Cleared after the copy, so the next try starts from an empty field whatever the outcome of
    // this one.
    SetAnswer("");
    int value = 0;
    const char* end = typed.data() + typed.size();
    const auto [ptr, ec] = std::from_chars(typed.data(), end, value);
    // The parser must consume the whole text: "12a" stops at the letter and is invalid, while
    // "007" passes as 7.
    if (typed.empty() || ec != std::errc() || ptr != end) {
        Toast(TextStrings::Get(Row::ID_INVALID_INPUT));
        return;
    }
    if (value != correctAnswer) {
        --attempts;
        UpdateAttemptsText();
        // From three attempts, wrong answers leave 2, then 1, each with a toast; at 0 the panel
        // closes.
        if (attempts > 0) {
            ZorvLog::Dbg("Please try again. Attempts left: " + std::to_string(attempts));
            Toast(TextStrings::GetFmt(Row::ID_TRY_AGAIN, attempts));
        } else {
            ClosePopup();
        }
        return;
    }
    // Closed first: the purchase may open the store's sheet or a failure dialog over the screen.
    const std::string id = productId;
    const std::string why = source;
    // This clears productId and source, which is why both were copied beforehand.
    ClosePopup();
    if (Zorv::BillingManager* billing = Zorv::BillingManager::Instance()) {
        if (id == Zorv::ProductIds::VIP_WEEKLY_SUBSCRIPTION || id == Zorv::ProductIds::VIP_MONTHLY_SUBSCRIPTION) {
            billing->PurchaseWeeklySubscription(why);
        } else {
            billing->Purchase(id, why);
        }
    }
}

void AgeGateUI::ClosePopup() {
    if (popupPanel) popupPanel->SetActive(false);
    productId.clear();
    source.clear();
}

bool AgeGateUI::IsOpen() const { return popupPanel && popupPanel->activeSelf(); }

void AgeGateUI::SetAnswer(const std::string& text) {
    answer = text;
    ShowAnswer();
}

void AgeGateUI::TypeDigit(int digit) {
    // The length limit keeps a typed number at 9999 or below, well inside an int.
    if (digit < 0 || digit > 9 || answer.size() >= MAX_ANSWER_DIGITS) return;
    answer.push_back(static_cast<char>('0' + digit));
    ShowAnswer();
}

void AgeGateUI::EraseDigit() {
    if (answer.empty()) return;
    answer.pop_back();
    ShowAnswer();
}

void AgeGateUI::ShowAnswer() { Show(answerInput, answer); }
