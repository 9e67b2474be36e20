/*
 * Start initializes the cipher before its first use. An empty toEncode is skipped, whereas the
 * three decryptions are logged in order whatever they hold.
 */
#include "tester/TestScenes/ZorvCrypterTest.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvCrypter.h"

namespace tester {

void ZorvCrypterTest::Start() {
    Zorv::ZorvCrypter::Initialize();
    if (!toEncode.empty()) ZorvLog::Info(Zorv::ZorvCrypter::Encrypt(toEncode, ""));
    for (const std::string* text : {&toDecode1, &toDecode2, &toDecode3}) {
        ZorvLog::Info(Zorv::ZorvCrypter::Decrypt(*text, ""));
    }
}

}  // namespace tester
