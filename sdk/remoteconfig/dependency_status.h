#pragma once
// Whether the service client can run on this device, as its dependency check reports.

namespace sdk::remoteconfig {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};

const char* dependencyStatusName(DependencyStatus s);

}  // namespace sdk::remoteconfig
