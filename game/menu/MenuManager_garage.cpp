// MenuManager: the garage. "Next" and "Prev" browse nine of the fourteen cars in a fixed
// order (0 4 2 5 6 8 9 10 13); a locked car is bought with coins or unlocked by rewarded
// views; an owned car is chosen for play under "Usecar".

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/graphic.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MenuManager.h"
#include "game/shell/PlayerState.h"

namespace game {
namespace {

constexpr int kLastCar = MenuManager::kCarCount - 1;
// The car after "Next" and before "Prev", per car index.
constexpr int kNextCar[MenuManager::kCarCount] = {4, 2, 5, 4, 2, 6, 8, 8, 9, 10, 13, 12, 13, 13};
constexpr int kPreviousCar[MenuManager::kCarCount] = {0, 0, 4, 2, 0, 2, 5, 6, 6, 8, 9, 10, 11, 10};

bool isCarIndex(int c) {
    return c >= 0 && c < MenuManager::kCarCount;
}

// The garage works on car indexes; anything else (an extreme console argument or field
// value) is refused with one line instead of reaching the index + 1 arithmetic.
bool refuseIfNoCar(int c, const char* what) {
    if (isCarIndex(c)) return false;
    engine::Log::warning(
        engine::cat("The garage has no car ", c, " to ", what, " (cars 0 to ", kLastCar, ")"));
    return true;
}

std::string unlockProgressText(int watched, int needed) {
    return engine::cat("Unlock Car ", watched, "/", needed);
}

// The coins on a price tag: plain decimal digits that fit a 32-bit integer, else nothing.
std::optional<std::int32_t> parsePrice(const std::string& text) {
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int MenuManager::nextCarAfter(int c) {
    return isCarIndex(c) ? kNextCar[c] : c;
}
int MenuManager::previousCarBefore(int c) {
    return isCarIndex(c) ? kPreviousCar[c] : c;
}

// --- Browsing --------------------------------------------------------------------------

// The showroom steps first, with the index still on the car being left.
void MenuManager::onNext() {
    if (MainMenu* showroom = MainMenu::_Instance) showroom->NextVehicle();
    click();
    if (nextprevbtncounter == kLastCar) return;
    stepCar(nextCarAfter(nextprevbtncounter), prevBtn);
    if (nextprevbtncounter >= kLastCar) hide(nextBtn);
    setCarActive(nextprevbtncounter);
}

void MenuManager::onPrev() {
    if (MainMenu* showroom = MainMenu::_Instance) showroom->PreviousVehicle();
    click();
    if (nextprevbtncounter == 0) return;
    stepCar(previousCarBefore(nextprevbtncounter), nextBtn);
    if (nextprevbtncounter < 1) hide(prevBtn);
    setCarActive(nextprevbtncounter);
}

void MenuManager::stepCar(int to, const engine::Ref<engine::Entity>& revealed) {
    nextprevbtncounter = to;
    if (auto* effect = spark.get()) effect->play();
    show(revealed);
}

// Only the chosen car and its board stay shown; its buy or select controls follow.
void MenuManager::setCarActive(int carNo) {
    for (const auto* list : {&carselect, &upgarde, &priceimage})
        for (const engine::Ref<engine::Entity>& e : *list) hide(e);
    const auto c = static_cast<std::size_t>(carNo);
    showAt(carselect, c);
    showAt(upgarde, c);
    checkIfCarIsBought(carNo);
}

void MenuManager::checkIfCarIsBought(int carNo) {
    if (refuseIfNoCar(carNo, "show")) return;
    if (PlayerState::get(keys::carNO(carNo)) == 1) {
        hide(carBuyBtn);
        show(carSelectBtn);
        return;
    }
    const int n = carNo + 1;
    if (auto* label = numOfAdsToUnlockCarText.get())
        label->text = unlockProgressText(PlayerState::get(keys::videosLeftToUnlockCar(n)),
                                         PlayerState::get(keys::totalVideosToUnlockCar(n)));
    show(carBuyBtn);
    hide(carSelectBtn);
    if (carNo != 0) showAt(priceimage, static_cast<std::size_t>(carNo));
}

// --- Buying and choosing ---------------------------------------------------------------

void MenuManager::buyThisCar() {
    const int c = nextprevbtncounter;
    if (refuseIfNoCar(c, "buy")) return;
    const auto tag = static_cast<std::size_t>(c);
    engine::Entity* priceTag = tag < priceimage.size() ? priceimage[tag].get() : nullptr;
    auto* label = priceTag ? priceTag->getComponentInChildren<engine::Text>(true) : nullptr;
    const std::string text = label ? label->text : std::string();
    const auto price = parsePrice(text);
    if (!price) {
        engine::Log::warning(engine::cat("Car ", c, " cannot be bought: its price tag reads \"",
                                         text, "\", not a whole number of coins"));
        return;
    }
    const std::int32_t balance = PlayerState::get(keys::Winscore);
    if (balance < *price) {
        show(carUnlockWithCoinsUnsuccessfullPanel);
        invokeLater("carUnlockWithCoinsCloseBtn", 2.f, [this] { carUnlockWithCoinsCloseBtn(); });
        return;
    }
    PlayerState::set(keys::carNO(c), 1);
    PlayerState::set(keys::Winscore, balance - *price);
    checkIfCarIsBought(c);
}

// Offered only for owned cars; the choice itself does not check ownership.
void MenuManager::useThisCar() {
    const int c = nextprevbtncounter;
    if (refuseIfNoCar(c, "use")) return;
    PlayerState::set(keys::Usecar, c);
    logEvent(engine::cat("Car_Selected_", c + 1));
    engine::Log::info(engine::cat("USE CAR NO : ", c + 1));
}

// --- Rewarded unlock -------------------------------------------------------------------

void MenuManager::rewardedAdsToUnlockCar() {
    if (PlayerState::has(keys::totalVideosToUnlockCar(2))) return;
    for (int n = 2; n <= kCarCount; ++n)
        PlayerState::set(keys::totalVideosToUnlockCar(n), rewardedViewsToUnlock(n));
}

// The view counts towards the car shown when the reward arrives. The view that completes
// the unlock leaves the watched count where it was.
void MenuManager::updateRewardedAdsToUnlockCar() {
    const int c = nextprevbtncounter;
    if (refuseIfNoCar(c, "count a rewarded view for")) return;
    const int n = c + 1;
    const int watched = PlayerState::get(keys::videosLeftToUnlockCar(n));
    const int needed = PlayerState::get(keys::totalVideosToUnlockCar(n));
    // A stored count at the top of the 32-bit range stays there instead of wrapping.
    const int counted = watched == std::numeric_limits<std::int32_t>::max() ? watched : watched + 1;
    if (counted == needed) {
        hide(carUnlockWithCoinClose);
        hide(carUnlockWithCoinsUnsuccessfullPanel);
        logEvent(engine::cat("Car_", n, "_Unlocked_With_Rewarded"));
        PlayerState::set(keys::carNO(c), 1);
        show(carUnlockedCongPanel);
        checkIfCarIsBought(c);
        return;
    }
    logEvent(engine::cat("Rewarded_Seen_For_Car_", n));
    PlayerState::set(keys::videosLeftToUnlockCar(n), counted);
    if (auto* label = numOfAdsToUnlockCarText.get())
        label->text = unlockProgressText(counted, needed);
}

// --- Panels ----------------------------------------------------------------------------

void MenuManager::carUnlockWithCoinsCloseBtn() {
    show(carUnlockWithCoinClose);
}

void MenuManager::carUnlockWithCoinsUnsuccessfullPanelClose() {
    hide(carUnlockWithCoinClose);
    hide(carUnlockWithCoinsUnsuccessfullPanel);
}

void MenuManager::closeCarUnlockPanel() {
    hide(carUnlockedCongPanel);
}

}  // namespace game
