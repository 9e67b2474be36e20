#pragma once
// Compiled-in economy tuning, in the form the unlock tables and the level flow read so far. The inventory
// feature fills in the rest (the price factor and its inputs).
#include <array>

class AppConfig {
public:
    /// The test switch: set only by the tester tool (which keeps it in the plain setting "test"). While on, locked
    /// display items are not hidden and the unlock tables use their short test tables.
    static inline bool TEST = false;

    /// Gems asked for the n-th continue of a level (n from 0).
    static constexpr std::array<int, 15> ContinueCost = {10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 40, 40, 40, 40};
    static constexpr int MAX_CONTINUE_COST = 100;
    /// Shots a bought continue gives.
    static constexpr int CONTINUE_BALLS = 9;
    /// Shots a rewarded video gives, by how often it was watched in the level.
    static constexpr std::array<int, 4> CONTINUE_REWARDED_VIDEO_BALLS = {2, 3, 3, 4};

    /// The remote price adjustment (the remote configuration's Setting.Adjust); 1 without configuration.
    static inline float RemoteAdjust = 1.0f;
    /// The price factor: remote adjustment (clamped to 0.5 .. 2) x gems-held multiplier x purchase-value
    /// multiplier, clamped to 0.5 .. 4 (AppConfig.cpp).
    static float ConfigAdjustFactor();
    static float ConfigAdjustFactor(float remoteAdjust, int gems, double purchaseValue);
};
