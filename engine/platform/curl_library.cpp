/*
 * Opens libcurl at run time, fills a table of function pointers by symbol name and starts the
 * library. get and loadError share one cached result, so whichever is called first does the
 * loading. A failure is cached as well: later calls report the same error without trying again.
 */
#include "engine/platform/curl_library.h"

#include <dlfcn.h>


namespace engine {
namespace {

struct Loaded {
    CurlLibrary calls;
    bool ok = false;
    std::string error;
};

template <typename F>
bool find(void* handle, const char* name, F& out, std::string& error) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    if (!out && error.empty()) error = std::string("libcurl has no ") + name;
    return out != nullptr;
}

Loaded load() {
    Loaded l;
    void* handle = nullptr;
    // RTLD_NOW makes unresolved symbols fail here instead of in the middle of a transfer;
    // RTLD_LOCAL keeps libcurl's symbols from resolving references in libraries loaded later.
    for (const char* name : {"libcurl.so.4", "libcurl.so"})
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!handle) {
        // dlerror describes the latest failure, so the text is about the second name tried.
        const char* why = dlerror();
        l.error = std::string("libcurl cannot be loaded: ") + (why ? why : "not found");
        return l;
    }
    CurlLibrary& c = l.calls;
    std::string& e = l.error;
    // The chain stops at the first missing symbol and leaves the later pointers null. ok is then
    // still false, so get never hands out a partly filled table.
    const bool all = find(handle, "curl_global_init", c.globalInit, e) &&
                     find(handle, "curl_easy_init", c.easyInit, e) &&
                     find(handle, "curl_easy_setopt", c.easySetopt, e) &&
                     find(handle, "curl_easy_perform", c.easyPerform, e) &&
                     find(handle, "curl_easy_getinfo", c.easyGetinfo, e) &&
                     find(handle, "curl_easy_cleanup", c.easyCleanup, e) &&
                     find(handle, "curl_easy_strerror", c.easyStrerror, e) &&
                     find(handle, "curl_getdate", c.getdate, e) &&
                     find(handle, "curl_multi_init", c.multiInit, e) &&
                     find(handle, "curl_multi_add_handle", c.multiAddHandle, e) &&
                     find(handle, "curl_multi_perform", c.multiPerform, e) &&
                     find(handle, "curl_multi_poll", c.multiPoll, e) &&
                     find(handle, "curl_multi_info_read", c.multiInfoRead, e) &&
                     find(handle, "curl_multi_remove_handle", c.multiRemoveHandle, e) &&
                     find(handle, "curl_multi_cleanup", c.multiCleanup, e);
    if (!all) return l;
    if (const CURLcode code = c.globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        l.error = std::string("libcurl did not start: ") + c.easyStrerror(code);
        return l;
    }
    l.ok = true;
    return l;
}

const Loaded& loaded() {
    static const Loaded l = load();  // once, whichever thread asks first
    return l;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
    const Loaded& l = loaded();
    return l.ok ? &l.calls : nullptr;
}

const std::string& CurlLibrary::loadError() {
    return loaded().error;
}

}  // namespace engine
