#pragma once
// A purchase dialog that pays from the coin count: its banner, heading, description and cost; buying reports true
// (its owner closes it), too few coins open the gem shop, the close control reports false and the dialog goes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlaneTweener;
namespace engine {
class Text;
}

namespace Zorv {

class BuyDialogUsingGems : public engine::Component {
public:
    engine::Ref<engine::Text> banner, heading, description, cost;
    int costValue = 0;
    engine::Ref<PlaneTweener> myAnim;
    std::function<void(bool)> Result = [](bool) {};

    void Show(const std::string& bannerText, const std::string& headingText, const std::string& descriptionText,
              int price);
    void Purchased();
    void Closed();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zorv
