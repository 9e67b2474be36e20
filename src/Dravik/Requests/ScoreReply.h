#pragma once
// Reads a score call's reply. The "Scores" list is made readable entry by entry first (DravikScore::SaturateList),
// so a score beyond the 64-bit range saturates and an entry that is no score is dropped alone instead of costing
// the whole reply. A reply that is no JSON object reads as nothing (logged).
#include <string>
#include <string_view>

#include "Dravik/DataModel/DravikScore.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/JsonCodec.h"

namespace Zorv::Dravik {

class ScoreReply {
public:
    ScoreReply() = delete;

    /// Fills `out` from `text`; false (with one error line naming `who`) when the text cannot be read.
    template <class T>
    static bool Read(std::string_view text, T& out, std::string_view who) {
        JsonValue json;
        std::string error;
        if (!JsonCodec::Parse(text, json, error) || !json.is_object()) {
            ZorvLog::Error(std::string(who) + ": the reply is not a JSON object; ignored");
            return false;
        }
        if (auto scores = json.find("Scores"); scores != json.end()) {
            if (int dropped = DravikScore::SaturateList(*scores); dropped > 0) {
                ZorvLog::Error(std::string(who) + ": " + std::to_string(dropped) + " entries of the reply are no scores; dropped");
            }
        }
        try {
            JsonCodec::Read(json, out);
        } catch (const std::exception& e) {
            ZorvLog::Error(std::string(who) + ": the reply does not read: " + e.what());
            return false;
        }
        return true;
    }
};

}  // namespace Zorv::Dravik
