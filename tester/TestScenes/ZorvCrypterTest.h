#pragma once
// Logs the text cipher's encryption of one text and its decryption of three (empty where one fails).
#include <string>

#include "engine/core/Component.h"

namespace tester {

class ZorvCrypterTest : public engine::Component {
public:
    std::string toEncode;
    std::string toDecode1;
    std::string toDecode2;
    std::string toDecode3;

protected:
    void Start() override;
};

}  // namespace tester
