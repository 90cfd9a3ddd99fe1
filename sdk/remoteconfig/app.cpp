/*
 * Answers the dependency check from an I/O worker; the status is read when the job runs, not when
 * the check is requested.
 */
#include "sdk/remoteconfig/app.h"

#include "sdk/remoteconfig/remote_config_service.h"

namespace sdk::remoteconfig {

Task<DependencyStatus> App::CheckAndFixDependenciesAsync() {
    TaskSource<DependencyStatus> source;
    TaskWorkers::io().post(
        [source] { source.SetResult(RemoteConfigService::instance().dependencyStatus()); });
    return source.GetTask();
}

App& App::DefaultInstance() {
    static App app;
    return app;
}

}  // namespace sdk::remoteconfig
