/*
 * Runs the life of the single manager that survives scene loads and describes it to the class
 * registry. Creation claims Instance or discards the newcomer, the updates start the client once
 * per online stretch, and destruction cuts the link through which worker threads reach the object.
 * Registration walks the flag table, so the registry's flag fields follow the table's rows.
 */
#include "game/services/FirebaseManager.h"

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/reachability.h"

namespace game {

void FirebaseManager::onCreate() {
    link_ = std::make_shared<WorkerLink>(*this, entity().scene().engine().mainThreadShared());
    if (!Instance) {
        Instance = this;
        entity().scene().engine().keepAcrossLoads(entity());
    } else if (Instance != this) {
        entity().scene().engine().destroy(entity());
    }
    // A later copy clears the flags too: the survivor does not fetch again until the network
    // is lost and found, so readers wait for that.
    isInitialized.store(false);
    isVariablesFetched.store(false);
}

void FirebaseManager::onDestroy() {
    if (link_) link_->cut();
    // A discarded copy is not Instance, so its destruction leaves the survivor's pointer in place.
    if (Instance == this) Instance = nullptr;
}

void FirebaseManager::onUpdate() {
    if (!engine::Reachability::isOnline()) {
        // Cleared while offline so that the first update back online starts the client again and
        // the flags are fetched anew.
        isStartInitializeFirebase = false;
        isInitialized.store(false);
        isVariablesFetched.store(false);
        return;
    }
    if (!isStartInitializeFirebase) {
        FireBaseInitilization();
        isStartInitializeFirebase = true;
    }
}

void FirebaseManager::registerClass() {
    // The lambda reads Instance at each call, so the registry follows the current manager and gets
    // null when there is none.
    auto cls =
        engine::registerClass<FirebaseManager>("FirebaseManager").instance([] { return Instance; });
    cls.staticField("Instance", &Instance)
        .staticField("isInitialized", &isInitialized)
        .staticField("isVariablesFetched", &isVariablesFetched)
        .computed("isStartInitializeFirebase", engine::FieldKind::Bool, [](FirebaseManager& m) {
            return engine::FieldValue(m.isStartInitializeFirebase);
        });
    for (const FlagBinding& row : flagTable()) {
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                // Number and bool members bind directly, while optional text needs a getter that
                // can answer none.
                if constexpr (std::is_same_v<M, std::optional<std::string> FirebaseManager::*>) {
                    // Text flags read as their text, or as none before any fetch.
                    cls.computed(row.fieldName, engine::FieldKind::String,
                                 [member](FirebaseManager& m) -> engine::FieldValue {
                                     if (!(m.*member)) return std::monostate{};
                                     return *(m.*member);
                                 });
                } else {
                    cls.field(row.fieldName, member);
                }
            },
            row.field);
    }
    // "MODE STATUS LEVEL" (single spaces; an empty mode is a leading space) or one name.
    cls.op("LogCustomEvent", true, [](FirebaseManager& m, const std::string& a) {
        auto first = a.find(' ');
        if (first == std::string::npos) {
            m.LogCustomEvent(a);
            return true;
        }
        // "City Win 3" splits at 4 and 8 into City, Win and 3, logged as City_Win_3; " Win 3"
        // gives _Win_3. With just one space, or a level that does not parse, nothing is logged and
        // the result is false.
        auto second = a.find(' ', first + 1);
        if (second == std::string::npos) return false;
        auto level = engine::parseInt(a.substr(second + 1));
        if (!level) return false;
        m.LogCustomEvent(a.substr(0, first), a.substr(first + 1, second - first - 1),
                         static_cast<int>(*level));
        return true;
    });
    cls.op("FireBaseInitilization", &FirebaseManager::FireBaseInitilization)
        .op("FetchRemoteConfigDataAsync", &FirebaseManager::FetchRemoteConfigDataAsync);
}

}  // namespace game
