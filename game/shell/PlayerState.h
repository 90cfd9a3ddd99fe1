#pragma once
// The one catalogue of what the game remembers between runs: every preference key with its
// type and what an absent key reads as. Every class that touches the store goes through these
// keys, so a key is always written and read under the same type.

#include <cstdint>
#include <string>

namespace game {

struct IntKey {
    std::string name;
    std::int32_t absent = 0;  // what an absent key reads as
};
struct FloatKey {
    std::string name;
    float absent = 0.f;
};
struct StringKey {
    std::string name;
    std::string absent;
};

namespace keys {

// Economy and progress.
extern const IntKey Winscore;            // the coin balance
extern const IntKey unlockModernlevels;  // "Modern" levels 1..N can be chosen
extern const IntKey unlockCitylevels;
extern const IntKey unlockMultilevels;
extern const IntKey unlockClassiclevels;  // written at the first menu start, read by nothing
extern const IntKey CurrentLevelNumber;   // night-level marker of the level-based modes

// Selection and cars.
extern const StringKey thisModeSelected;       // "Modern", "City" or "multiLevel"
extern const IntKey Usecar;                    // car index 0..13
IntKey carNO(int carIndex);                    // 1 when car i is owned
IntKey totalVideosToUnlockCar(int carNumber);  // views that unlock car number n = i + 1
IntKey videosLeftToUnlockCar(int carNumber);   // views watched towards car number n
IntKey carTattoo(int customCar);               // "car" + k + "tattoo", k = 1..4
IntKey carRim(int customCar);                  // "car" + k + "rim"
IntKey carColor(int customCar);                // "car" + k + "color"

// Controls and sound.
extern const StringKey controlers;    // "steering", "tilt" or "leftright"; see the two readers
extern const StringKey ControlsSide;  // "Left" or "Right"
extern const FloatKey SteeringSize;
extern const FloatKey musicVol;
extern const FloatKey SoundVol;    // level scenes read an absent key as 1
extern const StringKey audioMute;  // "true" when the player switched the music off
extern const IntKey CurrentMusicIndex;
extern const IntKey MusicMainMenu;  // 1 once a level-based level has started
extern const IntKey Soundonff;      // written by the menu's sound buttons, read by nothing

// Rewards and the ad-free period.
extern const IntKey WatchAds;
extern const IntKey Year, Month, Day, Hour, Min, Sec;
extern const StringKey scriptName;  // "gameManager" or "gameManagerMultiLevel"

// Written by the game and read by nothing.
extern const IntKey thisLevelNumber;
extern const StringKey GetReward;
extern const IntKey isloading;
extern const IntKey FirstTime;
extern const IntKey Cads;
extern const IntKey Unlocklevels;

/// How the two screens read "controlers" when it is absent.
inline constexpr const char* kLevelControlsWhenAbsent = "steering";
/// How level scenes read "ControlsSide" and "SoundVol" when absent.
inline constexpr const char* kControlsSideWhenAbsent = "Right";
inline constexpr float kLevelSoundVolWhenAbsent = 1.f;

}  // namespace keys

/// Typed access to the preference store through the catalogue's keys.
class PlayerState {
  public:
    static std::int32_t get(const IntKey& key);
    static float get(const FloatKey& key);
    static std::string get(const StringKey& key);
    /// The same key read with another absent value (a screen that reads it differently).
    static std::int32_t get(const IntKey& key, std::int32_t absent);
    static float get(const FloatKey& key, float absent);
    static std::string get(const StringKey& key, const std::string& absent);
    static void set(const IntKey& key, std::int32_t value);
    static void set(const FloatKey& key, float value);
    static void set(const StringKey& key, const std::string& value);
    static bool has(const IntKey& key);
    static bool has(const FloatKey& key);
    static bool has(const StringKey& key);
    static void save();
};

/// After winning level L of a mode whose unlock key holds N: when L = N and N is at most the
/// mode's level count minus 1, the key becomes N + 1. Returns whether it changed.
bool unlockAfterWin(const IntKey& unlockKey, int wonLevel, int levelCount);

/// The rewarded views that unlock each car number n = 2..14.
int rewardedViewsToUnlock(int carNumber);

}  // namespace game
