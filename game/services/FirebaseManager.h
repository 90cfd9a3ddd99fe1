#pragma once
// FirebaseManager: the one persistent object that talks to the remote-configuration and
// analytics services. While the device is online it checks the client, registers the
// built-in defaults, fetches the remote values and copies the 33 remote keys into its public
// fields (the remote flags). Readers poll the fields through Instance, gated on the static
// isVariablesFetched.
//
// Threading: the client's continuations run on a worker thread. The worker reads the values
// into a copy (RemoteFlags) and hands it to the main thread through the engine's queue; the
// main thread writes the fields, logs them, and sets isVariablesFetched last. The readiness
// statics are atomics.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/main_thread_link.h"
#include "game/services/RemoteFlags.h"

namespace game {

class FirebaseManager : public engine::Component {
  public:
    static inline FirebaseManager* Instance = nullptr;
    /// True once the dependency check passed and the first fetch was started.
    static inline std::atomic<bool> isInitialized{false};
    /// True once a fetch succeeded and every remote flag was copied.
    static inline std::atomic<bool> isVariablesFetched{false};

    // The remote flags, in declaration order, with their initial values.
    bool LoadingScreen = false;
    std::int16_t adsPriority = 1;
    std::int16_t mediumrectbannerposition = 1;
    std::int16_t exitadpriority = 1;
    std::int16_t MainMenuAdFrequency = 0;
    bool admobAds = false, orvexAds = false, fbAds = false, mainMenuAds = false,
         gamePlaySmallBanner = false, startBtnads = false, selectBtnads = false,
         modernModeads = false, modernBackBtnads = false, levelSelectionBtnads = false,
         dancescreenadoptivead = false, appopenads = false, startbtnloadingscreen = false,
         gameplaypausebtnAd = false, danceobj = false, isinterstitiallevelcomp_failed_Ad = false,
         revivemepanel = false, isSplashInterstitialAd = false, taptostart = false,
         MainMenuBanner = false, AdmobRect = false, AdmobRectGamePlay = false, AdmobNative = false,
         SplashBanner = false;
    // None until a fetch succeeded (no text and an empty one differ for the readers).
    std::optional<std::string> crossPromoImgMainMenu, crossPromoImg, imgLinkMainMenu, imgLink;

    /// Starts the client's dependency check; its completion registers the defaults and
    /// fetches.
    void FireBaseInitilization();
    /// Logs "Fetching Remote-Config Data..." and starts a fetch that always asks the service.
    void FetchRemoteConfigDataAsync();
    /// Evaluates the client's last fetch status (runs on the client's worker thread).
    void CheckStatusOfFetching();

    /// Analytics: mode + "_" + status + "_" + level, or a plain event name.
    void LogCustomEvent(const std::string& mode, const std::string& status, int level);
    void LogCustomEvent(const std::string& name);

    /// A key's built-in default, of the key's own kind: a number, a flag or a text.
    using BuiltInDefault = std::variant<std::monostate, std::int16_t, bool, const char*>;
    /// One row of the remote flag table, the one place a remote key is declared: the key, the
    /// field it is copied into (whose type is the key's type) and its built-in default, if it
    /// has one (registered with the client before the first fetch).
    struct FlagBinding {
        const char* key;        // the remote key
        const char* fieldName;  // the field it is stored in
        std::variant<std::int16_t FirebaseManager::*, bool FirebaseManager::*,
                     std::optional<std::string> FirebaseManager::*>
            field;
        BuiltInDefault builtIn = {};
        RemoteKind kind() const { return static_cast<RemoteKind>(field.index()); }
    };
    /// The 33 remote keys in the order they are read.
    static const std::vector<FlagBinding>& flagTable();

    static void registerClass();

  protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    /// What the client's continuations may reach: they never touch the manager itself, only
    /// this link, which hands results to the main thread while the manager is there.
    using WorkerLink = engine::MainThreadLink<FirebaseManager>;

  private:
    void applyFlags(const RemoteFlags& flags);  // main thread
    static void onDependencyStatus(const std::shared_ptr<WorkerLink>& link, int status,
                                   const std::string& statusName);
    static void fetchWith(const std::shared_ptr<WorkerLink>& link);
    static void checkStatusWith(const std::shared_ptr<WorkerLink>& link);

    bool isStartInitializeFirebase = false;
    std::shared_ptr<WorkerLink> link_;
};

}  // namespace game
