/*
 * Makes the copy of a configured app that carries full picture addresses, and writes a record as
 * JSON.
 */
#include "Marrowby/PromoApp.h"

#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace Zorv {

// Members are copied one by one, so a new member must be added here too or it stays at its default
// in the copy.
PromoApp::PromoApp(const PromoApp& copy, const std::string& baseUrl)
    : name(copy.name),
      description(copy.description),
      package(copy.package),
      iosId(copy.iosId),
      amazonPackage(copy.amazonPackage),
      iosUrl(copy.iosUrl),
      rankOrder(copy.rankOrder),
      weightage(copy.weightage) {
    for (const std::string& path : copy.iconUrls) iconUrls.push_back(baseUrl + path);
    for (const std::string& path : copy.interstitialUrls) interstitialUrls.push_back(baseUrl + path);
}

std::string PromoApp::ToString() const { return ZorvJsonConvert::SerializeObject(*this, Formatting::None, ""); }

}  // namespace Zorv
