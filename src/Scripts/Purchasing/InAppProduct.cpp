/*
 * Answers true when the store in use is the Amazon Appstore and the product is a subscription.
 */
#include "Scripts/Purchasing/InAppProduct.h"

#include "Scripts/Purchasing/IAPManager.h"

bool InAppProduct::IsAmazonSubscription() const {
    return IAPManager::Instance().Flavour() == platform::StoreFlavour::AmazonAppstore &&
           productType == platform::StoreProductType::Subscription;
}
