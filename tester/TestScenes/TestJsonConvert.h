#pragma once
// Checks that a set of texts keeps its members through the JSON gateway: logs the set before and after a round
// trip with whether it holds exactly "1", "2" and "3".
#include <set>
#include <string>

#include "engine/core/Component.h"

namespace tester {

class TestJsonConvert : public engine::Component {
public:
    std::set<std::string> data;

    /// The set holds "1", "2" and "3" and nothing else.
    bool Check() const;

protected:
    void Start() override;
};

}  // namespace tester
