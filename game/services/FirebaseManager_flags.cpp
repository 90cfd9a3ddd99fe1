// The remote flag table and copying a fetched set of values into the fields.

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/services/FirebaseManager.h"

namespace game {

// Each key once: its remote name, its field and, for ten of them, the built-in default.
const std::vector<FirebaseManager::FlagBinding>& FirebaseManager::flagTable() {
    using F = FirebaseManager;
    // Rows are matched by position, not by name: applyFlags pairs row i with flags.values[i], so
    // whoever fills RemoteFlags must follow this exact order. Inserting or moving a row shifts the
    // pairing for the rows after it. The remote name and the field name may differ, as in
    // "gameplaydancescreen" for danceobj, so renaming one does not call for renaming the other.
    static const std::vector<FlagBinding> table = {
        {"MainMenuAdFrequency", "MainMenuAdFrequency", &F::MainMenuAdFrequency},
        {"AdsPriority", "adsPriority", &F::adsPriority, std::int16_t{1}},
        {"admobAds", "admobAds", &F::admobAds, true},
        {"LoadingScreen", "LoadingScreen", &F::LoadingScreen, true},
        {"orvexAds", "orvexAds", &F::orvexAds, true},
        {"fbAds", "fbAds", &F::fbAds, true},
        {"gamePlaySmallBanner", "gamePlaySmallBanner", &F::gamePlaySmallBanner, true},
        {"crossPromoImage", "crossPromoImg", &F::crossPromoImg, ""},
        {"crossPromoImageLink", "imgLink", &F::imgLink, ""},
        {"crossPromoImageMainMenu", "crossPromoImgMainMenu", &F::crossPromoImgMainMenu},
        {"crossPromoImageLinkMainMenu", "imgLinkMainMenu", &F::imgLinkMainMenu},
        {"mainMenuAds", "mainMenuAds", &F::mainMenuAds, true},
        {"startBtnAds", "startBtnads", &F::startBtnads},
        {"selectBtnAds", "selectBtnads", &F::selectBtnads},
        {"modernModeAds", "modernModeads", &F::modernModeads},
        {"modernBackBtnAds", "modernBackBtnads", &F::modernBackBtnads},
        {"levelSelectionBtnAds", "levelSelectionBtnads", &F::levelSelectionBtnads},
        {"danceScreenAdoptivead", "dancescreenadoptivead", &F::dancescreenadoptivead},
        {"appopenad", "appopenads", &F::appopenads},
        {"startbtnloading", "startbtnloadingscreen", &F::startbtnloadingscreen},
        {"gameplaypausebtnAd", "gameplaypausebtnAd", &F::gameplaypausebtnAd},
        {"gameplaydancescreen", "danceobj", &F::danceobj, true},
        {"levelComplete_Failed_Ad", "isinterstitiallevelcomp_failed_Ad",
         &F::isinterstitiallevelcomp_failed_Ad},
        {"LoadingMediumRectAdPosition", "mediumrectbannerposition", &F::mediumrectbannerposition},
        {"exitAdPriority", "exitadpriority", &F::exitadpriority},
        {"revivemepanel", "revivemepanel", &F::revivemepanel},
        {"SplashInterstitialAd", "isSplashInterstitialAd", &F::isSplashInterstitialAd},
        {"TapToStart", "taptostart", &F::taptostart},
        {"MainMenuBanner", "MainMenuBanner", &F::MainMenuBanner},
        {"AdmobRect", "AdmobRect", &F::AdmobRect},
        {"AdmobRectGamePlay", "AdmobRectGamePlay", &F::AdmobRectGamePlay},
        {"AdmobNative", "AdmobNative", &F::AdmobNative},
        {"SplashBanner", "SplashBanner", &F::SplashBanner},
    };
    // The table is built once, on the first call, and lives until the program ends, so callers may
    // keep the reference.
    return table;
}

namespace {

std::string logText(const RemoteValue& v) {
    switch (v.kind) {
        case RemoteKind::Boolean:
            return v.boolean ? "True" : "False";
        case RemoteKind::Number:
            return engine::cat(v.number);
        case RemoteKind::Text:
            return v.text;
    }
    // Reached only if kind holds a value outside the three enumerators; it gives that path a
    // return value.
    return {};
}

// Visitor for the member pointer in a table row. The field's type picks the overload and so the
// member of the value that is read; v.kind is not consulted.
struct Store {
    FirebaseManager& m;
    const RemoteValue& v;
    // A double can exceed the field, so it goes through toInt16Field: 40000 is stored as 32767.
    void operator()(std::int16_t FirebaseManager::*f) const { m.*f = toInt16Field(v.number); }
    void operator()(bool FirebaseManager::*f) const { m.*f = v.boolean; }
    // Assigning the text engages the optional even when the text is empty.
    void operator()(std::optional<std::string> FirebaseManager::*f) const { m.*f = v.text; }
};

}  // namespace

void FirebaseManager::applyFlags(const RemoteFlags& flags) {
    const auto& table = flagTable();
    // Checked before the first write, so a list of the wrong length changes no field and leaves
    // isVariablesFetched as it was. It also keeps the index into flags.values in range below.
    if (flags.values.size() != table.size()) {
        engine::Log::error("The fetched remote values do not match the flag table");
        return;
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        std::visit(Store{*this, flags.values[i]}, table[i].field);
        engine::Log::info(logText(flags.values[i]));
    }
    engine::Log::info("Fetched Successfully...");
    // Must stay after the loop. The release store pairs with the acquire load in
    // LoadScene::onUpdate, so a thread that sees true also sees the field values written above.
    isVariablesFetched.store(true, std::memory_order_release);
}

}  // namespace game
