#pragma once
// The throttled tick: a fixed table of 1,000 seats walked once per frame. A registrant takes the lowest free seat
// among 1..999 with a period in seconds on real or scaled time, and is ticked in the first frame in which more than
// the period has passed since its last tick (at once on the first pass). When 1..999 are all taken, each further
// registration logs an error and takes seat 0 over from whoever held it.
//
// Registrants are ZorvUpdater components (they register themselves while enabled) or any IUpdate that calls
// Register/DeRegister itself and keeps the seat number. Main thread only.
#include <array>
#include <memory>
#include <optional>

#include "ZorvLib/Core/IUpdate.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Core/ZorvUpdateItem.h"

namespace Zorv {

class ZorvUpdateManager : public ZorvSingleton<ZorvUpdateManager> {
public:
    static constexpr int MAX_SIZE = 1000;
    /// How early a sleeping pass is woken before its next seat is due, seconds.
    static constexpr double WAKE_MARGIN = 0.004;

    ZorvUpdateManager() = default;

    /// Makes all 1,000 seat records up front, so that registering never allocates. Seats still missing are made
    /// when the seat search reaches them.
    void Initialize();

    /// Registers `updater` when the manager exists (never creates it; not once the app is quitting) and answers its
    /// seat; none otherwise.
    static std::optional<int> Register(IUpdate* updater, float delay, bool ignoreTimeScale);
    /// Arms the seat GetEmptySeat hands out and answers its number.
    int RegisterMe(IUpdate* updater, float delay, bool ignoreTimeScale);
    /// The lowest free seat among 1..999; 0 with an error line when all are taken.
    int GetEmptySeat();
    /// Frees seat `index` when it has a value and the manager exists; always answers none, for the caller to store.
    static std::optional<int> DeRegister(std::optional<int> index);
    /// Frees seat `index` (its record stays). Numbers outside the table are ignored.
    void DeRegister(int index);
    /// Now on the chosen clock, in seconds: real time since start, or scaled game time.
    static float GetTime(bool ignoreTimeScale);

    /// The record of seat `index`; null when missing or outside the table.
    const ZorvUpdateItem* Seat(int index) const;

protected:
    /// The per-frame pass over every seat.
    void Update() override;

private:
    std::array<std::unique_ptr<ZorvUpdateItem>, MAX_SIZE> arr;
    // One past the highest seat ever armed: seats are handed out lowest first, so the frame's pass stops long
    // before the thousandth.
    int inUse_ = 0;
};

}  // namespace Zorv
