// The video network client: initialisation, placements, completion states, error names.

#include "sdk/videoads/advertisement.h"
#include "sdk_fixture.h"
#include "tests/param_names.h"

namespace {

using namespace sdk::videoads;
using sdk::AdFormat;
using sdk::AdNetwork;
using sdktest::Record;
using sdktest::SandboxTest;

// Listens to everything and writes it down.
class Listener : public InitializationListener, public LoadListener, public ShowListener {
  public:
    // Only a reference is kept, so the record has to outlive the listener.
    explicit Listener(Record& r) : r_(r) {}
    void OnInitializationComplete() override { r_.add("init complete"); }
    void OnInitializationFailed(InitializationError e, const std::string& m) override {
        r_.add(std::string("init failed ") + errorName(e) + ": " + m);
    }
    void OnAdLoaded(const std::string& p) override { r_.add("loaded " + p); }
    // The message is dropped here and for failed shows, so tests compare only the placement and
    // the error name; a failed initialisation does keep its text.
    void OnAdFailedToLoad(const std::string& p, LoadError e, const std::string&) override {
        r_.add("load failed " + p + " " + errorName(e));
    }
    void OnShowFailure(const std::string& p, ShowError e, const std::string&) override {
        r_.add("show failed " + p + " " + errorName(e));
    }
    void OnShowStart(const std::string& p) override { r_.add("start " + p); }
    void OnShowClick(const std::string& p) override { r_.add("click " + p); }
    void OnShowComplete(const std::string& p, ShowCompletionState s) override {
        r_.add("complete " + p + " " + stateName(s));
    }

  private:
    Record& r_;
};

class VideoAdsTest : public SandboxTest {
  protected:
    // The record belongs to the base class, which is built first, so it is ready when the listener
    // binds to it.
    Listener listener{record};
    void SetUp() override {
        SandboxTest::SetUp();
        // Comes after the base setup, which resets the sandbox. From here an initialisation or
        // load takes 0.5 seconds and a view takes 1.
        setTimes(0.5, 1);
    }
    // Five ticks of 0.1 cover the latency, and "init complete" becomes the first line of the
    // record, which tests comparing the whole record must include. A failed ASSERT leaves only
    // this helper; the calling test carries on.
    void initialise() {
        Advertisement::Initialize("1234567", false, &listener);
        runFor(0.5);
        ASSERT_TRUE(Advertisement::isInitialized());
    }
};

TEST_F(VideoAdsTest, InitialisesWithAGameIdAndFailsWithoutOne) {
    Advertisement::Initialize("", false, &listener);
    // One tick of 0.1 is enough, so this failure does not wait for the 0.5 second latency. It does
    // not block the second attempt either.
    tick();
    EXPECT_EQ(record.lines(),
              (std::vector<std::string>{"init failed INVALID_ARGUMENT: The game id is empty"}));
    EXPECT_FALSE(Advertisement::isInitialized());
    Advertisement::Initialize("1234567", true, &listener);
    // 0.4 stays below the latency of 0.5, and the next 0.1 reaches it, which pins the moment of
    // completion from both sides.
    tick(0.4);
    EXPECT_FALSE(Advertisement::isInitialized());
    tick(0.1);
    EXPECT_TRUE(Advertisement::isInitialized());
    EXPECT_TRUE(Advertisement::isTestMode());
    EXPECT_EQ(record.lines().back(), "init complete");
}

TEST_F(VideoAdsTest, ALoadBeforeInitialisationFails) {
    // The initialise helper is left out on purpose of the case, and a single tick already brings
    // the failure, well before a load could have finished.
    Advertisement::Load("Rewarded", &listener);
    tick();
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"load failed Rewarded INITIALIZE_FAILED"}));
}

TEST_F(VideoAdsTest, ALoadedPlacementShowsOnceAndCompletes) {
    initialise();
    Advertisement::Load("Rewarded", &listener);
    runFor(0.5);
    EXPECT_TRUE(Advertisement::IsLoaded("Rewarded"));
    Advertisement::Show("Rewarded", &listener);
    // Show uses up the loaded ad at once, before any tick, so one load is good for one show.
    EXPECT_FALSE(Advertisement::IsLoaded("Rewarded"));
    tick();
    EXPECT_TRUE(sandbox().screen().isShowing(AdNetwork::VideoAds, AdFormat::Rewarded));
    // With the tick above, this makes 1.1 seconds, past the end of the one second view.
    runFor(1);
    EXPECT_EQ(record.lines(),
              (std::vector<std::string>{"init complete", "loaded Rewarded", "start Rewarded",
                                        "complete Rewarded COMPLETED"}));
    // Nothing was loaded again, so this show is refused, and the ledger below still holds just the
    // one reward from the completed view.
    Advertisement::Show("Rewarded", &listener);
    tick();
    EXPECT_EQ(record.lines().back(), "show failed Rewarded NOT_READY");
    EXPECT_EQ(sandbox().ledger().count(sdk::LedgerKind::Reward, AdNetwork::VideoAds), 1);
    // Callbacks arrive on a thread other than the test's, which is why the record locks around
    // each access.
    EXPECT_TRUE(record.noneOn(testThread));
}

struct StateCase {
    sdk::ViewEnd end;
    const char* state;
};

// Prints the case by the name of its view end, where GoogleTest would otherwise dump the raw bytes
// of the struct.
void PrintTo(const StateCase& c, std::ostream* out) {
    *out << sdk::viewEndName(c.end);
}

// VideoAdsTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class VideoAdsEnd : public VideoAdsTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(VideoAdsEnd, TheViewEndGivesTheCompletionState) {
    initialise();
    // The behaviour is changed before the load and for this one format, so the rest of the sandbox
    // keeps the times from the setup.
    setBehaviour(AdNetwork::VideoAds, AdFormat::Interstitial,
                 [](sdk::FormatBehaviour& f) { f.viewEnd = GetParam().end; });
    Advertisement::Load("Android_Interstitial", &listener);
    runFor(0.5);
    Advertisement::Show("Android_Interstitial", &listener);
    runFor(1.1);
    EXPECT_EQ(record.lines().back(),
              std::string("complete Android_Interstitial ") + GetParam().state);
    // This holds for each row, even the one where the view runs to COMPLETED, unlike the rewarded
    // placement, which earns one reward.
    EXPECT_EQ(sandbox().ledger().count(sdk::LedgerKind::Reward), 0)
        << "interstitials grant nothing";
}

INSTANTIATE_TEST_SUITE_P(States, VideoAdsEnd,
                         ::testing::Values(StateCase{sdk::ViewEnd::Complete, "COMPLETED"},
                                           StateCase{sdk::ViewEnd::Skip, "SKIPPED"},
                                           StateCase{sdk::ViewEnd::Unknown, "UNKNOWN"}),
                         paramnames::printed);

TEST_F(VideoAdsTest, NoFillUsesTheSandboxCodeAsTheLoadError) {
    initialise();
    setBehaviour(AdNetwork::VideoAds, AdFormat::Rewarded, [](sdk::FormatBehaviour& f) {
        // A rate of 0 makes the load fail, and the code then chooses the error: 5 becomes TIMEOUT,
        // where 4 would become NO_FILL. An error name fixed to the cause would fail this test.
        f.fillRate = 0;
        f.noFill = {5, "Timed out"};
    });
    Advertisement::Load("Rewarded", &listener);
    runFor(0.5);
    EXPECT_EQ(record.lines().back(), "load failed Rewarded TIMEOUT");
}

TEST_F(VideoAdsTest, AForgottenListenerHearsNothingMore) {
    initialise();
    Advertisement::Load("Rewarded", &listener);
    // Forgetting happens before any tick, while the load is still under way. It cuts off the
    // listener but does not cancel the load, as the last check shows.
    Advertisement::Forget(&listener);
    runFor(1);
    EXPECT_EQ(record.lines(), (std::vector<std::string>{"init complete"}));
    EXPECT_TRUE(Advertisement::IsLoaded("Rewarded")) << "the placement still loads";
}

TEST_F(VideoAdsTest, ShowingWhileAnotherAdIsOpenFails) {
    initialise();
    Advertisement::Load("Rewarded", &listener);
    Advertisement::Load("Android_Interstitial", &listener);
    runFor(0.5);
    // Both ads are loaded and no tick separates the two calls, so the first must claim the screen
    // as soon as Show is called for the second to be refused.
    Advertisement::Show("Rewarded", &listener);
    Advertisement::Show("Android_Interstitial", &listener);
    tick();
    // Searches the whole record because the first ad may report its start in the same tick, and
    // the order of the two lines is not what matters here.
    EXPECT_TRUE(record.has("show failed Android_Interstitial ALREADY_SHOWING"));
}

TEST(VideoErrors, NamesAndCodes) {
    EXPECT_STREQ(errorName(LoadError::NO_FILL), "NO_FILL");
    EXPECT_STREQ(errorName(ShowError::VIDEO_PLAYER_ERROR), "VIDEO_PLAYER_ERROR");
    EXPECT_STREQ(errorName(InitializationError::AD_BLOCKER_DETECTED), "AD_BLOCKER_DETECTED");
    EXPECT_STREQ(stateName(ShowCompletionState::SKIPPED), "SKIPPED");
    // The second argument is the fallback for a code with no match. UNKNOWN is passed here so that
    // NO_FILL can only come from the code 4; 99 and -1 match nothing and return the fallback.
    EXPECT_EQ(loadErrorFromCode(4, LoadError::UNKNOWN), LoadError::NO_FILL);
    EXPECT_EQ(loadErrorFromCode(99, LoadError::NO_FILL), LoadError::NO_FILL);
    EXPECT_EQ(showErrorFromCode(-1, ShowError::INTERNAL_ERROR), ShowError::INTERNAL_ERROR);
}

TEST(VideoPlacements, AnUnlistedIdIsRewardedWhenItSaysSo) {
    sdk::SandboxConfig c;
    // With no entry in the map the id itself decides: "rewardedVideo" contains the word, in lower
    // case here and capitalised in other tests, and an id without it counts as an interstitial.
    EXPECT_EQ(c.videoPlacementFormat("rewardedVideo"), AdFormat::Rewarded);
    EXPECT_EQ(c.videoPlacementFormat("Android_Interstitial"), AdFormat::Interstitial);
    // The id gives no hint of its format, so Rewarded can only come from this entry.
    c.videoPlacements["special"] = AdFormat::Rewarded;
    EXPECT_EQ(c.videoPlacementFormat("special"), AdFormat::Rewarded);
}

}  // namespace
