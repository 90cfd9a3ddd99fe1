// The garage: browse order, buying, the rewarded unlock and the car choice.

#include "engine/ui/graphic.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

using Garage = MenuFixture;

// The one garage car shown.
int shownCar(const game::MenuManager& menu) {
    // Returns the index of the shown car, -1 when none is shown and -2 when several are, so a car
    // left visible after a step fails the comparison.
    int found = -1;
    for (std::size_t i = 0; i < menu.carselect.size(); ++i)
        if (menu.carselect[i]->activeSelf()) {
            if (found >= 0) return -2;  // more than one
            found = static_cast<int>(i);
        }
    return found;
}

// The purchase takes its price from this on-screen text, so changing the text changes what the car
// costs.
void setPriceTag(game::MenuManager& menu, int car, const std::string& text) {
    menu.priceimage[static_cast<std::size_t>(car)]
        ->getComponentInChildren<engine::Text>(true)
        ->text = text;
}

// From car 0, next leads through 4, 2, 5, 6, 8, 9, 10 and 13, and previous leads back the same
// way. Cars 1, 3, 7, 11 and 12 are never reached from that chain, yet the table still gives them
// steps: 7 goes on to 8 or back to 6. Both ends stay where they are.
TEST_F(Garage, TheBrowseStepsFollowTheGaragesOrder) {
    const int next[] = {4, 2, 5, 4, 2, 6, 8, 8, 9, 10, 13, 12, 13, 13};
    const int prev[] = {0, 0, 4, 2, 0, 2, 5, 6, 6, 8, 9, 10, 11, 10};
    for (int c = 0; c < 14; ++c) {
        EXPECT_EQ(game::MenuManager::nextCarAfter(c), next[c]) << "Next from " << c;
        EXPECT_EQ(game::MenuManager::previousCarBefore(c), prev[c]) << "Prev from " << c;
    }
}

TEST_F(Garage, NinePressesOfNextVisitNineCarsAndHideNextAtTheLast) {
    game::MenuManager& menu = startMenu();
    press("CarSetting");
    game::MainMenu* showroom = game::MainMenu::_Instance;
    ASSERT_NE(showroom, nullptr);
    // Eight presses, because car 0 is already on show when the garage opens.
    const int visits[] = {4, 2, 5, 6, 8, 9, 10, 13};
    for (int i = 0; i < 8; ++i) {
        press("Next");
        EXPECT_EQ(menu.nextprevbtncounter, visits[i]) << "press " << i + 1;
        EXPECT_EQ(shownCar(menu), visits[i]) << "press " << i + 1;
        EXPECT_TRUE(shownSelf(menu.prevBtn));
        EXPECT_EQ(shownSelf(menu.nextBtn), visits[i] != 13) << "press " << i + 1;
        // The showroom counts places in the browse order, not car indexes: after three presses the
        // garage is at car 5 and the showroom at 3.
        EXPECT_EQ(showroom->currentVehicleNumber, i + 1);
    }
    // The ninth press: the button is hidden, so only code can make it; it steps nothing.
    menu.MainMenubtn("Next");
    EXPECT_EQ(menu.nextprevbtncounter, 13);
    EXPECT_EQ(shownCar(menu), 13);
    EXPECT_EQ(showroom->currentVehicleNumber, 8) << "the showroom stops counting at the end";
}

TEST_F(Garage, PrevWalksBackAndHidesPrevAtTheFirstCar) {
    game::MenuManager& menu = startMenu();
    press("CarSetting");
    for (int i = 0; i < 3; ++i) press("Next");  // 4, 2, 5
    // The way back from car 5 passes 4 before 0, since the order is not numeric.
    const int back[] = {2, 4, 0};
    for (int i = 0; i < 3; ++i) {
        press("Prev");
        EXPECT_EQ(menu.nextprevbtncounter, back[i]);
        EXPECT_EQ(shownCar(menu), back[i]);
        EXPECT_TRUE(shownSelf(menu.nextBtn));
    }
    EXPECT_FALSE(shownSelf(menu.prevBtn));
    EXPECT_EQ(game::MainMenu::_Instance->currentVehicleNumber, 0);
}

TEST_F(Garage, ALockedCarShowsItsPriceAndItsViewCount) {
    // This key uses the car's number, counted from one, so index 4 is Car5; the carNO keys use the
    // index itself. One view of the two needed gives the text 1/2 below.
    engine::Prefs::setInt("videosLeftToUnlockCar5", 1);
    game::MenuManager& menu = startMenu();
    press("CarSetting");
    press("Next");  // car 4
    EXPECT_TRUE(shownSelf(menu.carBuyBtn));
    EXPECT_FALSE(shownSelf(menu.carSelectBtn));
    EXPECT_TRUE(shownSelf(menu.priceimage[4]));
    EXPECT_TRUE(shownSelf(menu.upgarde[4]));
    EXPECT_FALSE(shownSelf(menu.upgarde[0]));
    EXPECT_EQ(menu.numOfAdsToUnlockCarText->text, "Unlock Car 1/2");
}

TEST_F(Garage, BuyingNeedsTheWholePrice) {
    struct Case {
        int balance;
        bool bought;
        int balanceAfter;
    };
    // 500 and 499 lie on either side of the price, so an exact balance is enough; 1700 shows that
    // only the price is taken, leaving 1200.
    const Case cases[] = {{500, true, 0}, {499, false, 499}, {1700, true, 1200}};
    for (const Case& c : cases) {
        // The purchase is stored in the preferences; without this the car bought in the first row
        // would still be owned in the second.
        engine::Prefs::deleteAll();
        engine::Prefs::setInt("Winscore", c.balance);
        game::MenuManager& menu = startMenu();
        press("CarSetting");
        press("Next");  // car 4, its tag reads 500
        // The balances in the table depend on this price, so the test stops here if the scene's
        // tag changes.
        ASSERT_EQ(menu.priceimage[4]->getComponentInChildren<engine::Text>(true)->text, "500");
        pressOp("MenuManager", "buyThisCar");
        const std::string what = "balance " + std::to_string(c.balance);
        EXPECT_EQ(engine::Prefs::getInt("carNO4"), c.bought ? 1 : 0) << what;
        EXPECT_EQ(engine::Prefs::getInt("Winscore"), c.balanceAfter) << what;
        EXPECT_EQ(shownSelf(menu.carSelectBtn), c.bought) << what;
        EXPECT_EQ(shownSelf(menu.carBuyBtn), !c.bought) << what;
        EXPECT_EQ(shownSelf(menu.carUnlockWithCoinsUnsuccessfullPanel), !c.bought) << what;
    }
}

TEST_F(Garage, TheNotEnoughCoinsPanelOffersItsCloseButtonAfterTwoSeconds) {
    engine::Prefs::setInt("Winscore", 10);
    game::MenuManager& menu = startMenu();
    press("CarSetting");
    press("Next");
    pressOp("MenuManager", "buyThisCar");
    EXPECT_TRUE(shown(menu.carUnlockWithCoinsUnsuccessfullPanel));
    // Checks at 1.9 seconds that the button is still hidden and at 2.1 that it is shown; only then
    // can it be pressed.
    ASSERT_TRUE(shownAfter(menu.carUnlockWithCoinClose, 2.0));
    pressOp("MenuManager", "carUnlockWithCoinsUnsuccessfullPanelClose");
    EXPECT_FALSE(shownSelf(menu.carUnlockWithCoinsUnsuccessfullPanel));
    EXPECT_FALSE(shownSelf(menu.carUnlockWithCoinClose));
}

TEST_F(Garage, APriceTagThatIsNotAPlainWholeNumberRefusesThePurchase) {
    // "5OO" is spelled with letters O, and the last tag is larger than a 32-bit int can hold. The
    // balance of 100000 would cover 500, so a refusal can only come from the tag's form.
    for (const char* tag : {"5OO", "-5", "", " 500", "500 ", "+500", "5.0", "99999999999"}) {
        engine::Prefs::deleteAll();
        engine::Prefs::setInt("Winscore", 100000);
        game::MenuManager& menu = startMenu();
        // Repeated for each tag, because startMenu() loads the scene anew and with it the original
        // tag.
        setPriceTag(menu, 4, tag);
        press("CarSetting");
        press("Next");
        // Drops earlier lines, so the refusal found below must come from this press.
        log.clear();
        pressOp("MenuManager", "buyThisCar");
        EXPECT_EQ(engine::Prefs::getInt("carNO4"), 0) << '"' << tag << '"';
        EXPECT_EQ(engine::Prefs::getInt("Winscore"), 100000) << '"' << tag << '"';
        // A price that cannot be read is not treated as a lack of coins: that panel stays closed.
        EXPECT_FALSE(shownSelf(menu.carUnlockWithCoinsUnsuccessfullPanel));
        EXPECT_TRUE(logged("cannot be bought")) << '"' << tag << '"';
    }
}

TEST_F(Garage, CarFourUnlocksOnItsSecondRewardedView) {
    game::MenuManager& menu = startMenu();
    press("CarSetting");
    press("Next");
    ASSERT_EQ(menu.nextprevbtncounter, 4);
    // Opening the garage has already logged an event, which would upset the exact lists compared
    // below.
    engine::EventJournal::clear();
    menu.updateRewardedAdsToUnlockCar();
    EXPECT_EQ(engine::Prefs::getInt("videosLeftToUnlockCar5"), 1);
    EXPECT_EQ(menu.numOfAdsToUnlockCarText->text, "Unlock Car 1/2");
    EXPECT_EQ(engine::Prefs::getInt("carNO4"), 0);
    EXPECT_EQ(events(), std::vector<std::string>{"Rewarded_Seen_For_Car_5"});

    // The second view reaches the two needed and unlocks at once, so the stored count stays at 1
    // and the unlock event takes the place of a second seen event.
    menu.updateRewardedAdsToUnlockCar();
    EXPECT_EQ(engine::Prefs::getInt("carNO4"), 1);
    EXPECT_EQ(engine::Prefs::getInt("videosLeftToUnlockCar5"), 1) << "the last view is not counted";
    EXPECT_TRUE(shownSelf(menu.carUnlockedCongPanel));
    EXPECT_TRUE(shownSelf(menu.carSelectBtn));
    EXPECT_FALSE(shownSelf(menu.carBuyBtn));
    EXPECT_EQ(events(), (std::vector<std::string>{"Rewarded_Seen_For_Car_5",
                                                  "Car_5_Unlocked_With_Rewarded"}));
    pressOp("MenuManager", "closeCarUnlockPanel");
    EXPECT_FALSE(shownSelf(menu.carUnlockedCongPanel));
}

// With three views needed, the first two log a seen event each and the third logs only the unlock.
// The events say Car_3 for index 2, while the ownership key is carNO2.
TEST_F(Garage, AThreeViewCarLogsTwoSeenEventsBeforeItsUnlock) {
    game::MenuManager& menu = startMenu();
    press("CarSetting");
    press("Next");
    press("Next");  // car 2, three views
    ASSERT_EQ(menu.nextprevbtncounter, 2);
    engine::EventJournal::clear();
    for (int i = 0; i < 3; ++i) menu.updateRewardedAdsToUnlockCar();
    EXPECT_EQ(events(),
              (std::vector<std::string>{"Rewarded_Seen_For_Car_3", "Rewarded_Seen_For_Car_3",
                                        "Car_3_Unlocked_With_Rewarded"}));
    EXPECT_EQ(engine::Prefs::getInt("carNO2"), 1);
}

TEST_F(Garage, SelectingCarNineStoresItsIndexAndLogsItsNumber) {
    // Owning the car beforehand makes the garage offer the select button instead of the buy
    // button.
    engine::Prefs::setInt("carNO9", 1);
    game::MenuManager& menu = startMenu();
    press("CarSetting");
    for (int i = 0; i < 6; ++i) press("Next");  // 4 2 5 6 8 9
    ASSERT_EQ(menu.nextprevbtncounter, 9);
    ASSERT_TRUE(shownSelf(menu.carSelectBtn));
    pressOp("MenuManager", "useThisCar");
    // The preference keeps the index, 9, while the event and the log line use the number counted
    // from one, 10.
    EXPECT_EQ(engine::Prefs::getInt("Usecar"), 9);
    EXPECT_TRUE(hasEvent("Car_Selected_10"));
    EXPECT_TRUE(logged("USE CAR NO : 10"));
    EXPECT_TRUE(shownSelf(menu.modeSelection)) << "select leads on to the modes";
}

}  // namespace
}  // namespace menutest
