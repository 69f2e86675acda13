#include "commons/net/curl_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <mutex>

#include "commons/errors.h"

namespace Zendra::Commons::System {
namespace {

/// The name that the program was linked against before it loaded the library itself.
constexpr const char* LibraryName = "libcurl.so.4";

template <class Function>
void Bind(void* library, Function& function, const char* name) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) throw IOException(fmt::format("{} has no function {}.", LibraryName, name));
}

CurlLibrary Load() {
  // Kept for good: the transfers of a game that ends may still be in it, and it holds its own memory until then.
  void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!library) throw IOException(fmt::format("The HTTP library cannot be loaded: {}.", dlerror()));
  CurlLibrary curl;
  Bind(library, curl.EasyInit, "curl_easy_init");
  Bind(library, curl.EasySetOption, "curl_easy_setopt");
  Bind(library, curl.EasyPerform, "curl_easy_perform");
  Bind(library, curl.EasyCleanup, "curl_easy_cleanup");
  Bind(library, curl.EasyError, "curl_easy_strerror");
  Bind(library, curl.MultiInit, "curl_multi_init");
  Bind(library, curl.MultiAdd, "curl_multi_add_handle");
  Bind(library, curl.MultiRemove, "curl_multi_remove_handle");
  Bind(library, curl.MultiPerform, "curl_multi_perform");
  Bind(library, curl.MultiPoll, "curl_multi_poll");
  Bind(library, curl.MultiWakeUp, "curl_multi_wakeup");
  Bind(library, curl.MultiInfoRead, "curl_multi_info_read");
  Bind(library, curl.MultiCleanup, "curl_multi_cleanup");
  Bind(library, curl.MultiError, "curl_multi_strerror");
  Bind(library, curl.ListAppend, "curl_slist_append");
  Bind(library, curl.ListFree, "curl_slist_free_all");
  Bind(library, curl.UrlInit, "curl_url");
  Bind(library, curl.UrlSet, "curl_url_set");
  Bind(library, curl.UrlGet, "curl_url_get");
  Bind(library, curl.UrlCleanup, "curl_url_cleanup");
  Bind(library, curl.Free, "curl_free");
  decltype(&curl_global_init) globalInit = nullptr;
  Bind(library, globalInit, "curl_global_init");
  if (const CURLcode result = globalInit(CURL_GLOBAL_DEFAULT); result != CURLE_OK) {
    throw IOException(fmt::format("The HTTP library cannot be set up: {}.", curl.EasyError(result)));
  }
  return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
  // A failure is not kept: the next caller tries again, and is told why.
  static std::mutex loading;
  static CurlLibrary loaded;
  static bool isLoaded = false;
  const std::lock_guard lock(loading);
  if (!isLoaded) {
    loaded = Load();
    isLoaded = true;
  }
  return loaded;
}

}  // namespace Zendra::Commons::System
