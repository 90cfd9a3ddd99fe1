#pragma once
// The service client's application: its dependency check and its default instance.

#include <string>

#include "sdk/remoteconfig/dependency_status.h"
#include "sdk/remoteconfig/task.h"

namespace sdk::remoteconfig {

class App {
  public:
    /// Checks that the client can run; completes on the client's thread with the status
    /// (the service side decides it: RemoteConfigService::setDependencyStatus).
    static Task<DependencyStatus> CheckAndFixDependenciesAsync();
    static App& DefaultInstance();
    const std::string& Name() const { return name_; }

  private:
    std::string name_ = "[DEFAULT]";
};

}  // namespace sdk::remoteconfig
