/*
 * Defines the preference keys and forwards typed reads and writes to the engine's store. The key's
 * type picks the overload and with it the int, float or string accessor. Two helpers at the end
 * hold progress rules: one moves a mode's unlock key, the other looks up how many views a car
 * needs.
 */
#include "game/shell/PlayerState.h"

#include "engine/prefs/prefs.h"

namespace game {
namespace keys {

// Namespace-scope constants are private to their file by default; the extern declarations in the
// header make these visible elsewhere, so that include is needed. An IntKey given only a name
// reads as 0 when absent.
const IntKey Winscore{"Winscore"};
const IntKey unlockModernlevels{"unlockModernlevels"};
const IntKey unlockCitylevels{"unlockCitylevels"};
const IntKey unlockMultilevels{"unlockMultilevels"};
const IntKey unlockClassiclevels{"unlockClassiclevels"};
const IntKey CurrentLevelNumber{"CurrentLevelNumber"};

const StringKey thisModeSelected{"thisModeSelected", ""};
const IntKey Usecar{"Usecar"};
// Builds the key on each call: carNO(3) names "carNO3". The name is the stored identity, so
// changing its spelling would orphan values already saved.
IntKey carNO(int i) {
    return {"carNO" + std::to_string(i)};
}
IntKey totalVideosToUnlockCar(int n) {
    return {"totalVideosToUnlockCar" + std::to_string(n)};
}
IntKey videosLeftToUnlockCar(int n) {
    return {"videosLeftToUnlockCar" + std::to_string(n)};
}
// The number sits in the middle here: carTattoo(2) names "car2tattoo".
IntKey carTattoo(int k) {
    return {"car" + std::to_string(k) + "tattoo"};
}
IntKey carRim(int k) {
    return {"car" + std::to_string(k) + "rim"};
}
IntKey carColor(int k) {
    return {"car" + std::to_string(k) + "color"};
}

const StringKey controlers{"controlers", ""};
const StringKey ControlsSide{"ControlsSide", kControlsSideWhenAbsent};
const FloatKey SteeringSize{"SteeringSize", 1.5f};
const FloatKey musicVol{"musicVol", 0.f};
const FloatKey SoundVol{"SoundVol", 0.f};
const StringKey audioMute{"audioMute", ""};
const IntKey CurrentMusicIndex{"CurrentMusicIndex"};
const IntKey MusicMainMenu{"MusicMainMenu"};
const IntKey Soundonff{"Soundonff"};

const IntKey WatchAds{"WatchAds"};
const IntKey Year{"Year"}, Month{"Month"}, Day{"Day"}, Hour{"Hour"}, Min{"Min"}, Sec{"Sec"};
const StringKey scriptName{"scriptName", ""};

const IntKey thisLevelNumber{"thisLevelNumber"};
const StringKey GetReward{"GetReward", ""};
const IntKey isloading{"isloading"};
const IntKey FirstTime{"FirstTime"};
const IntKey Cads{"Cads"};
const IntKey Unlocklevels{"Unlocklevels"};

}  // namespace keys

using engine::Prefs;

std::int32_t PlayerState::get(const IntKey& k) {
    return Prefs::getInt(k.name, k.absent);
}
float PlayerState::get(const FloatKey& k) {
    return Prefs::getFloat(k.name, k.absent);
}
std::string PlayerState::get(const StringKey& k) {
    return Prefs::getString(k.name, k.absent);
}
// The caller's absent value replaces k.absent for this read only; the key itself is unchanged.
std::int32_t PlayerState::get(const IntKey& k, std::int32_t absent) {
    return Prefs::getInt(k.name, absent);
}
float PlayerState::get(const FloatKey& k, float absent) {
    return Prefs::getFloat(k.name, absent);
}
std::string PlayerState::get(const StringKey& k, const std::string& absent) {
    return Prefs::getString(k.name, absent);
}
void PlayerState::set(const IntKey& k, std::int32_t v) {
    Prefs::setInt(k.name, v);
}
void PlayerState::set(const FloatKey& k, float v) {
    Prefs::setFloat(k.name, v);
}
void PlayerState::set(const StringKey& k, const std::string& v) {
    Prefs::setString(k.name, v);
}
bool PlayerState::has(const IntKey& k) {
    return Prefs::hasKey(k.name);
}
bool PlayerState::has(const FloatKey& k) {
    return Prefs::hasKey(k.name);
}
bool PlayerState::has(const StringKey& k) {
    return Prefs::hasKey(k.name);
}
void PlayerState::save() {
    Prefs::save();
}

bool unlockAfterWin(const IntKey& unlockKey, int wonLevel, int levelCount) {
    const std::int32_t unlocked = PlayerState::get(unlockKey);
    // Only winning the highest unlocked level moves the key, so replaying an earlier one changes
    // nothing. With 60 levels, a key of 5 and a win on 5 gives 6, a win on 3 leaves 5, and a key
    // of 60 stays at 60.
    if (wonLevel != unlocked || unlocked > levelCount - 1) return false;
    PlayerState::set(unlockKey, unlocked + 1);
    return true;
}

int rewardedViewsToUnlock(int carNumber) {
    static constexpr int kViews[] = {2, 3, 3, 2, 3, 3, 4, 3, 4, 4, 9, 10, 4};  // n = 2..14
    // Keeps the index within the 13 entries: car 2 reads entry 0 (2 views) and car 14 reads entry
    // 12 (4 views). Other numbers, car 1 included, give 0.
    if (carNumber < 2 || carNumber > 14) return 0;
    return kViews[carNumber - 2];
}

}  // namespace game
