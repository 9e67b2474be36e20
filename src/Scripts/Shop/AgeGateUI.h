#pragma once
// The parental gate's panel: a sum or a difference of two numbers below 100 (a difference is never negative), three
// attempts, and the purchase only after the right answer. The answer is typed on the panel's own number pad; an
// answer that is not a number uses no attempt, the third wrong one closes the panel and nothing is bought.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZorvText;
namespace engine {
class GameObject;
}

class AgeGateUI : public engine::Component {
public:
    static constexpr int ATTEMPTS = 3;
    /// Operands are drawn below this.
    static constexpr int OPERAND_LIMIT = 100;
    /// The longest answer the pad takes (198 is the largest right one).
    static constexpr size_t MAX_ANSWER_DIGITS = 4;
    static constexpr float TOAST_SECONDS = 2.0f;

    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<ZorvText> number1Text;
    engine::Ref<ZorvText> number2Text;
    engine::Ref<ZorvText> operationText;
    /// Shows what was typed.
    engine::Ref<ZorvText> answerInput;
    engine::Ref<ZorvText> attemptsText;

    int correctAnswer = 0;
    std::string productId;
    std::string source;
    int attempts = ATTEMPTS;

    void SetData(const std::string& id, const std::string& purchaseSource);
    void ShowPopup();
    void GenerateRandomQuestion();
    void UpdateAttemptsText();
    void OnEnterButtonClicked();
    void ClosePopup();
    bool IsOpen() const;

    /// The answer field's text.
    const std::string& Answer() const { return answer; }
    void SetAnswer(const std::string& text);
    /// The number pad: appends a digit (up to MAX_ANSWER_DIGITS) / removes the last one.
    void TypeDigit(int digit);
    void EraseDigit();

    int Number1() const { return number1; }
    int Number2() const { return number2; }
    bool IsSubtraction() const { return subtraction; }

protected:
    void Awake() override;

private:
    void ShowAnswer();
    std::string answer;
    int number1 = 0;
    int number2 = 0;
    bool subtraction = false;
};
