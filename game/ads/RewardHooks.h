#pragma once
// RewardHooks: what the reward dispatch of the ad manager may call on the menu and on the
// level managers when a rewarded view pays out. A manager implements the hooks it has and
// registers itself for as long as it lives (a RewardHookRegistration member, attached when
// the manager is created and detached when it is destroyed), so the ad manager never
// includes gameplay or menu code and never calls into a manager that has gone.
//
//   class GameManager : public engine::Component, public RewardHooks {
//       void updateCoinsAfterReward() override;
//       …
//       RewardHookRegistration rewardHooks_;   // onCreate: rewardHooks_.attach(kind, *this)
//   };
//
// Main thread only, like every caller of the ad manager.

#include <cstdint>

namespace game {

/// Who offers hooks. The dispatch addresses the two level managers by the scene (or the
/// recorded "scriptName" and mode) and the menu for car unlocks. The free-drive manager, while
/// its scene is the one on screen, hears the doubled coins and the ad-free views watched
/// there; it is never revived (it has no revive) and never addressed from another scene.
enum class RewardHookOwner : std::int32_t {
    GameManager = 0,
    GameManagerMultiLevel = 1,
    FreeModeManager = 2,
    MenuManager = 3,
};

/// The owner's class name, for log lines.
const char* rewardHookOwnerName(RewardHookOwner owner);

class RewardHooks {
  public:
    virtual ~RewardHooks() = default;

    /// The coin balance changed by a reward ("Winscore" already written): show it.
    virtual void updateCoinsAfterReward() {}
    /// Revive the crashed car.
    virtual void revived() {}
    /// Count one view towards the ad-free period.
    virtual void RemoveAdsOnWatchAds() {}
    /// Count one view towards unlocking the car on show.
    virtual void updateRewardedAdsToUnlockCar() {}
};

/// The live hooks of each owner: at most one registration per owner, the latest wins.
class RewardHookRegistry {
  public:
    /// The hooks registered for owner, or null when none is live.
    static RewardHooks* find(RewardHookOwner owner);

  private:
    friend class RewardHookRegistration;
    static void add(RewardHookOwner owner, RewardHooks& hooks);
    /// Removes the registration only if it is still this one.
    static void remove(RewardHookOwner owner, const RewardHooks& hooks);
};

/// One registration, held by the manager it registers. Detaches on destruction too, so a
/// manager that forgets to detach still never leaves a dangling entry.
class RewardHookRegistration {
  public:
    RewardHookRegistration() = default;
    ~RewardHookRegistration() { detach(); }
    RewardHookRegistration(const RewardHookRegistration&) = delete;
    RewardHookRegistration& operator=(const RewardHookRegistration&) = delete;

    void attach(RewardHookOwner owner, RewardHooks& hooks);
    void detach();
    bool attached() const { return hooks_ != nullptr; }

  private:
    RewardHookOwner owner_ = RewardHookOwner::GameManager;
    RewardHooks* hooks_ = nullptr;
};

/// The level scenes' flag that the end panel hid the medium rectangle; the ad manager shows
/// it again when the coins-doubled panel closes. The level manager offers it as its static
/// removeMediumBanner:
///   static inline bool& removeMediumBanner = LevelAdFlags::removeMediumBanner;
struct LevelAdFlags {
    static inline bool removeMediumBanner = false;
};

}  // namespace game
