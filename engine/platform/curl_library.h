#pragma once
// CurlLibrary: libcurl, loaded when the first transfer starts instead of when the game
// does. A run that fetches nothing never maps it, nor the TLS, Kerberos and LDAP libraries
// it pulls in (megabytes of memory, and their relocations at every start). Only the
// calls the game makes are looked up.

#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_getdate) getdate = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;

    /// The library, loaded and started (curl_global_init) by the first call, from any
    /// thread; null when it cannot be loaded, with the reason in loadError(). It stays
    /// loaded: its exit handlers run after main, as a linked library's would.
    static const CurlLibrary* get();
    static const std::string& loadError();
};

}  // namespace engine
