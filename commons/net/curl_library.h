#pragma once

#include <curl/curl.h>

namespace Zendra::Commons::System {

/// The functions of libcurl that the game calls, from the library as it is loaded when first asked for rather than
/// with the program. With the score of libraries that it links in turn, it was a quarter of what the dynamic linker
/// loaded before `main`, about 9 ms of the start, and the first request comes well after the window opens.
struct CurlLibrary {
  decltype(&curl_easy_init) EasyInit = nullptr;
  decltype(&curl_easy_setopt) EasySetOption = nullptr;
  decltype(&curl_easy_perform) EasyPerform = nullptr;
  decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
  decltype(&curl_easy_strerror) EasyError = nullptr;
  decltype(&curl_multi_init) MultiInit = nullptr;
  decltype(&curl_multi_add_handle) MultiAdd = nullptr;
  decltype(&curl_multi_remove_handle) MultiRemove = nullptr;
  decltype(&curl_multi_perform) MultiPerform = nullptr;
  decltype(&curl_multi_poll) MultiPoll = nullptr;
  decltype(&curl_multi_wakeup) MultiWakeUp = nullptr;
  decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
  decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
  decltype(&curl_multi_strerror) MultiError = nullptr;
  decltype(&curl_slist_append) ListAppend = nullptr;
  decltype(&curl_slist_free_all) ListFree = nullptr;
  decltype(&curl_url) UrlInit = nullptr;
  decltype(&curl_url_set) UrlSet = nullptr;
  decltype(&curl_url_get) UrlGet = nullptr;
  decltype(&curl_url_cleanup) UrlCleanup = nullptr;
  decltype(&curl_free) Free = nullptr;

  /// Loads and sets up the library the first time, which takes a few milliseconds; a thread that can wait may do so
  /// ahead of the first request. Throws an `IOException` where the library or one of its functions is missing.
  static const CurlLibrary& Get();
};

inline const CurlLibrary& Curl() { return CurlLibrary::Get(); }

}  // namespace Zendra::Commons::System
