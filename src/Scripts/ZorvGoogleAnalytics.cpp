/*
 * Turns an event's loose arguments into a hit whose optional fields stay unset when the caller
 * passed an empty text or -1, then raises it through a static event. The hit is a temporary that
 * lives for that one call, so a listener that wants it later must copy it.
 */
#include "Scripts/ZorvGoogleAnalytics.h"

namespace Zorv {

ZorvGoogleAnalytics::EventHit ZorvGoogleAnalytics::MakeEventHit(const std::string& category, const std::string& action,
                                                                const std::string& label, int value,
                                                                const std::string& docTitle,
                                                                const std::string& docPath,
                                                                const std::string& screenName) {
    EventHit hit;
    hit.category = category;
    hit.action = action;
    if (!screenName.empty()) hit.screenName = screenName;
    if (!label.empty()) hit.label = label.substr(0, MAX_LABEL);
    // Zero counts as a real value and is kept.
    if (value != -1) hit.value = value;
    if (!docTitle.empty()) hit.docTitle = docTitle.substr(0, MAX_TITLE);
    // The slash goes on before the cut and counts towards the limit: a 1,500-character path
    // without one grows to 1,501 and loses its last character.
    if (!docPath.empty()) hit.docPath = (docPath.front() == '/' ? docPath : "/" + docPath).substr(0, MAX_PATH);
    return hit;
}

void ZorvGoogleAnalytics::SendEventHit(const std::string& category, const std::string& action, const std::string& label,
                                       int value, const std::string& docTitle, const std::string& docPath,
                                       const std::string& screenName) {
    OnEventHit.Invoke(MakeEventHit(category, action, label, value, docTitle, docPath, screenName));
}

}  // namespace Zorv
