#pragma once
// Why gems, lives or boosters changed hands. The names are the analytics labels of those changes and part of the
// gift screen's first-gift flags; the numbers are stored with every pending gift. Both stay as they are.
#include "ZorvLib/Core/ZorvRecord.h"

enum class ReasonLabel : int {
    Unknown = 0,
    Purchased = 1,
    SpinWheelGift = 2,
    LocalGift = 3,
    QuestGift = 4,
    AdminGift = 5,
    AchievementBoxGift = 6,
    RateGift = 7,
    FbGifts = 8,
    SharingGift = 9,
    SocialReward = 10,
    RewardedVideo = 11,
    EndlessTreasure = 12,
    EndlessTreasure_Paid = 13,
    ContinueBuy = 14,
    SpinWheelBuy = 15,
    LifeBuy = 16,
    BoostBuy = 17,
    BonusLevel = 18,
    BonusLevelBuy = 19,
    FBLogin = 20,
    UserMigrate = 21,
    StreakVideo = 22,
    FriendReferal_Accept = 23,
    GoldPiggyBank = 24,
    GoldPiggyBankTutorial = 25,
    PiggyBankDoubleUp = 26,
    RetryPlusHelp = 27,
    SubscriptionFreeRewards = 28,
    VIPTaskCompleteGift = 29,
};
ZORV_ENUM(ReasonLabel, Unknown, Purchased, SpinWheelGift, LocalGift, QuestGift, AdminGift, AchievementBoxGift, RateGift,
          FbGifts, SharingGift, SocialReward, RewardedVideo, EndlessTreasure, EndlessTreasure_Paid, ContinueBuy,
          SpinWheelBuy, LifeBuy, BoostBuy, BonusLevel, BonusLevelBuy, FBLogin, UserMigrate, StreakVideo,
          FriendReferal_Accept, GoldPiggyBank, GoldPiggyBankTutorial, PiggyBankDoubleUp, RetryPlusHelp,
          SubscriptionFreeRewards, VIPTaskCompleteGift)
