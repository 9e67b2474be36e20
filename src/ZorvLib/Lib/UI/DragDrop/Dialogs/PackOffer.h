#pragma once
// What the pack offer dialog needs from the store and the inventory: the seasonal pack kinds, what a pack grants,
// the current life cap, marking a pack as seen and theming an item after a pack. The store and the inventory plug
// their own answers in here; until they do, the life cap is the starting cap, nothing is stored and items keep
// their look.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Component;
}

class PackOffer {
public:
    PackOffer() = delete;

    /// The seasonal packs (values as stored).
    enum class PackType { NONE = 0, WELCOME = 1, PREMIUM = 2, INDEPENDENCE = 3, CHRISTMAS = 4 };

    /// What a product grants.
    struct Currency {
        int Gold = 0;
        int Diamond = 0;
        int Bomb = 0;
        int Colorful = 0;
        int Hearts = 0;
        int InfiniteLifeHours = 0;
        int Fireball = 0;
        int Snake = 0;
    };

    /// A product's price in the store's own numbers, never read back from its display text.
    struct StorePrice {
        int64_t micros = 0;        ///< the price in millionths; 0 when the store gave none
        std::string currencyCode;  ///< ISO 4217 ("USD", "IDR")
    };

    /// Per cent of offers that show a crossed-out former price.
    static constexpr float FORMER_PRICE_CHANCE = 80.0f;

    /// The life cap a new player starts with.
    static constexpr int DEFAULT_LIFE_CAP = 5;

    /// The current maximum number of lives.
    static inline std::function<int()> capOfLife;
    /// Remembers that the player has seen the offer of `pack`.
    static inline std::function<void(PackType)> setPackSeen;
    /// Gives a themed item (an image or colour item of the dialog) the look of `pack`.
    static inline std::function<void(engine::Component*, PackType)> setTheme;

    static int CapOfLife() { return capOfLife ? capOfLife() : DEFAULT_LIFE_CAP; }
    static void SetPackSeen(PackType pack) {
        if (setPackSeen) setPackSeen(pack);
    }
    static void SetTheme(engine::Component* item, PackType pack) {
        if (setTheme && item != nullptr) setTheme(item, pack);
    }
};
