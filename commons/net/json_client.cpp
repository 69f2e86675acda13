/*
 * Carries out HTTP requests on the calling thread through libcurl. `Send` and `Download` build a
 * `Transfer`, give it a limit and call `Run`, which drives libcurl until the answer ends;
 * meanwhile libcurl calls back into `AddHeader` and `AddContent`, which fill the response or feed
 * the sink. The client's mutex guards the default headers, the set of live transfers and the abort
 * flag, which `Abort` and the `Run` loops share.
 */
#include "commons/net/json_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "commons/collections/lists.h"
#include "commons/errors.h"
#include "commons/guards.h"
#include "commons/net/curl_library.h"
#include "commons/text.h"

namespace Zendra::Commons::System {
namespace {

/// Let go through the library's function that `Free` picks.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { (Curl().*Free)(handle); })>;

/// An absolute http or https address.
class Address {
 public:
  /// A relative `uri` is resolved against `base`.
  explicit Address(const std::string& base, const std::string& uri = {}) : _url(Curl().UrlInit()) {
    if (!Apply(base) || (!uri.empty() && !Apply(uri))) {
      throw FormatException(fmt::format("Invalid URI: '{}'.", uri.empty() ? base : uri));
    }
  }

  std::string Text() const { return Part(CURLUPART_URL); }
  std::string Origin() const {
    return ToLower(fmt::format("{}://{}:{}", Part(CURLUPART_SCHEME), Part(CURLUPART_HOST),
                               Part(CURLUPART_PORT, CURLU_DEFAULT_PORT)));
  }
  bool IsLoopback() const {
    const std::string host = Part(CURLUPART_HOST);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
  }

 private:
  // A NUL is refused because `c_str` would silently cut the address there. The scheme is checked
  // after the parsing, since a relative address takes its scheme from the base.
  bool Apply(const std::string& uri) {
    return uri.find('\0') == std::string::npos &&
           Curl().UrlSet(_url.get(), CURLUPART_URL, ReplaceAll(uri, " ", "%20").c_str(), 0) == CURLUE_OK &&
           (Part(CURLUPART_SCHEME) == "http" || Part(CURLUPART_SCHEME) == "https");
  }

  // libcurl allocates the text, so it is freed here once the result has been copied. A part that
  // cannot be had comes out empty.
  std::string Part(CURLUPart part, unsigned flags = 0) const {
    char* text = nullptr;
    Curl().UrlGet(_url.get(), part, &text, flags);
    const Owned<char, &CurlLibrary::Free> owned(text);
    return text ? text : "";
  }

  Owned<CURLU, &CurlLibrary::UrlCleanup> _url;
};

std::string HeaderLine(const std::string& name, const std::string& value) {
  // The length is given because the view would otherwise end before the NUL.
  constexpr std::string_view LineBreaks("\r\n\0", 3);
  if (name.empty() || name.find_first_of(": ") != std::string::npos ||
      (name + value).find_first_of(LineBreaks) != std::string::npos) {
    // The value may be a secret, so it stays out of the message.
    throw FormatException("A header's name or value holds a character that is not allowed.");
  }
  // To libcurl, "Name;" means a header with an empty value, while "Name:" would take the header
  // out.
  return value.empty() ? name + ';' : fmt::format("{}: {}", name, value);
}

}  // namespace

/// One request, on a connection of its own. When a connection that is used again breaks, libcurl repeats the request
/// without a word; but ours spend the player's resources, GETs included.
class JsonClient::Transfer {
 public:
  Transfer(JsonClient& client, const WebRequest& request) : _client(client) {
    const Address address(client._options.BaseAddress, VerifyNotEmpty(request.Uri, "Uri"));
    // A request may hold an absolute address of another server, which must not get the
    // credentials.
    const bool isOwnServer = address.Origin() == Address(client._options.BaseAddress).Origin();
    for (const std::string& line : client.HeaderLines(request, isOwnServer)) {
      // Appending returns the list's head, so ownership is let go and taken back around the call.
      // libcurl copies the line.
      _headers.reset(Curl().ListAppend(_headers.release(), line.c_str()));
    }
    // Needed before the first `Set`, whose error message names it.
    _description = address.Text();

    // libcurl copies this string, so a temporary will do. The header list below is not copied and
    // has to outlive the handle.
    Set(CURLOPT_URL, address.Text().c_str());
    Set(CURLOPT_HTTPHEADER, _headers.get());
    // Without this, libcurl may use signals for its time-outs, which does not suit a process with
    // many threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    Set(CURLOPT_FORBID_REUSE, 1L);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, 10L);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (address.IsLoopback()) Set(CURLOPT_PROXY, "");
    Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::AddContent>);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::AddHeader>);
    Set(CURLOPT_HEADERDATA, this);
    SetMethod(request);

    // Registering comes after all that can throw in `Set`: a constructor that fails runs no
    // destructor, and a dangling pointer would stay in the set.
    const std::lock_guard lock(client._mutex);
    client._transfers.insert(this);
    Curl().MultiAdd(_multi.get(), _easy.get());
  }

  Transfer(const Transfer&) = delete;
  // The easy handle must leave the multi handle before either is freed. Erasing under the lock,
  // before the members go, keeps `Abort` from waking a transfer that is gone.
  ~Transfer() {
    Curl().MultiRemove(_multi.get(), _easy.get());
    const std::lock_guard lock(_client._mutex);
    _client._transfers.erase(this);
  }

  void LimitDuration(TimeSpan limit) { Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limit.TotalMilliseconds())); }

  // Less than one byte a second for the whole limit ends the transfer as timed out. A time of 0
  // would switch that check off, so half a second is rounded up to 1.
  void LimitStandstill(TimeSpan limit) {
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limit.TotalMilliseconds()));
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(limit.TotalSeconds())));
  }

  /// A successful answer's body goes to `sink`, when there is one, instead of into the message.
  HttpResponseMessage Run(const DownloadSink* sink = nullptr, const DownloadProgress& progress = nullptr) {
    _sink = sink;
    std::int64_t reported = 0;
    // Starts at 1 to enter the loop; `MultiPerform` then sets it to 0 when the transfer is over.
    for (int running = 1; running > 0;) {
      if (const std::lock_guard lock(_client._mutex); _client._isAborted) throw OperationCanceledException();
      Check(Curl().MultiPerform(_multi.get(), &running));
      // Comes before the outcome is read, which would show only libcurl's write error and not its
      // cause.
      if (_sinkFailure) std::rethrow_exception(_sinkFailure);
      // Runs outside libcurl's callbacks, so what `progress` throws may leave directly. Without a
      // readable length the total is 0.
      if (progress && _response.IsSuccessStatusCode() && _received > reported) {
        reported = _received;
        progress(reported, TryParseNumber<std::int64_t>(_response.Headers.GetOrDefault("content-length")).value_or(0));
      }
      // `WakeUp` ends this wait early, even if it came just before the wait began; otherwise the
      // abort flag is looked at again after a second at most.
      if (running > 0) Check(Curl().MultiPoll(_multi.get(), nullptr, 0, 1000, nullptr));
    }
    int left = 0;
    const CURLMsg* outcome = Curl().MultiInfoRead(_multi.get(), &left);
    const CURLcode result = outcome ? outcome->data.result : CURLE_FAILED_INIT;
    // Both kinds of limit end with this code.
    if (result == CURLE_OPERATION_TIMEDOUT) throw TimeoutException(Failure(Curl().EasyError(result)));
    if (result != CURLE_OK) throw HttpRequestException(Failure(Curl().EasyError(result)));
    // The response is moved out, so a transfer runs only once.
    return std::move(_response);
  }

  void WakeUp() { Curl().MultiWakeUp(_multi.get()); }

 private:
  // The value goes through a C variadic function, which converts nothing: numbers must already be
  // `long` or `curl_off_t`, hence 1L and not 1.
  template <class Value>
  void Set(CURLoption option, Value value) {
    if (const CURLcode result = Curl().EasySetOption(_easy.get(), option, value); result != CURLE_OK) {
      throw HttpRequestException(Failure(Curl().EasyError(result)));
    }
  }

  void Check(CURLMcode result) const {
    if (result != CURLM_OK) throw HttpRequestException(Failure(Curl().MultiError(result)));
  }

  std::string Failure(const char* reason) const { return fmt::format("{} failed: {}.", _description, reason); }

  void SetMethod(const WebRequest& request) {
    // A custom request changes only the verb. Setting a body below makes libcurl send a POST, so
    // POST needs no verb, and the others keep theirs even with a body.
    switch (request.Method) {
      case WebRequestMethod::Get: Set(CURLOPT_CUSTOMREQUEST, "GET"); break;
      case WebRequestMethod::Put: Set(CURLOPT_CUSTOMREQUEST, "PUT"); break;
      case WebRequestMethod::Post: break;
      case WebRequestMethod::Delete: Set(CURLOPT_CUSTOMREQUEST, "DELETE"); break;
      default: throw NotImplementedException("The request's method is not known.");
    }
    // Even without a body these two state their length, or a server would wait for one.
    if (request.Content || request.Method == WebRequestMethod::Post || request.Method == WebRequestMethod::Put) {
      const std::string body = request.Content ? request.Content->Bytes : std::string();
      // The size must come first: the next option copies that many bytes at once, and without a
      // size it would stop at the first NUL. The copy lets `body` go out of scope.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
  }

  /// An exception must not pass through libcurl: returning 0 ends the transfer instead, and `Run` raises it.
  template <auto Add>
  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    try {
      (self.*Add)({data, size});
      return size;
    } catch (const std::bad_alloc&) {
      // No exception is stored, so `Run` reports libcurl's own error as an `HttpRequestException`.
      return 0;
    } catch (...) {
      self._sinkFailure = std::current_exception();
      return 0;
    }
  }

  void AddContent(std::string_view bytes) {
    // A failed answer's body goes into the message even when there is a sink, since
    // `EnsureSuccess` reads the error from it.
    if (_sink && _response.IsSuccessStatusCode()) {
      (*_sink)(bytes);
    } else {
      _response.Content += bytes;
    }
    _received += std::ssize(bytes);
  }

  void AddHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) {
      _received = 0;
      // "HTTP/1.1 404 Not Found". After a redirection, the answer begins anew.
      const std::string_view status = Trim(line.substr(line.find(' ') + 1));
      // The example gives 404 and "Not Found". An unreadable code becomes 0, which is no success,
      // and `min` keeps `substr` from throwing on a status shorter than three characters.
      _response = {.StatusCode = TryParseNumber<int>(status.substr(0, 3)).value_or(0),
                   .ReasonPhrase = std::string(Trim(status.substr(std::min<std::size_t>(3, status.size()))))};
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
      _response.Headers.Set(ToLower(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
    }
  }

  JsonClient& _client;
  std::string _description;
  HttpResponseMessage _response;
  const DownloadSink* _sink = nullptr;
  std::exception_ptr _sinkFailure;
  /// Of the body of the latest answer.
  std::int64_t _received = 0;
  // Members are destroyed in reverse order: the easy handle goes before the list that it points
  // to.
  Owned<curl_slist, &CurlLibrary::ListFree> _headers;
  Owned<CURLM, &CurlLibrary::MultiCleanup> _multi{Curl().MultiInit()};
  Owned<CURL, &CurlLibrary::EasyCleanup> _easy{Curl().EasyInit()};
};

JsonClient::JsonClient(JsonClientOptions options) : _options(std::move(options)) {
  // Parsed only to make a bad base address fail here and not at the first request.
  [[maybe_unused]] const Address checked(_options.BaseAddress);
  AddDefaultRequestHeader("Accept", {MimeTypes::ApplicationJson});
}

void JsonClient::Prepare() { Curl(); }

HttpResponseMessage JsonClient::Send(const WebRequest& request) {
  Transfer transfer(*this, request);
  transfer.LimitDuration(_options.Timeout);
  return transfer.Run();
}

void JsonClient::Download(const std::string& uri, const DownloadSink& receive, const DownloadProgress& progress) {
  // Takes the place of the default "Accept", which asks for JSON.
  Transfer transfer(*this, {.Uri = uri, .Headers = {{"Accept", "*/*"}}});
  transfer.LimitStandstill(_options.Timeout);
  EnsureSuccess(transfer.Run(&receive, progress));
}

void JsonClient::SetAuthenticationHeader(const std::string& scheme, const std::string& credentials) {
  VerifyNotEmpty(credentials, "credentials");
  VerifyNotEmpty(scheme, "scheme");
  AddDefaultRequestHeader("Authorization", {scheme + ' ' + credentials});
}

void JsonClient::AddDefaultRequestHeader(const std::string& name, const std::vector<std::string>& values) {
  const std::lock_guard lock(_mutex);
  // The line is checked before it is stored, so a bad one changes nothing. The values "a" and "b"
  // become "a, b".
  _defaultHeaders.Set(ToLower(name), HeaderLine(name, JoinToString(values, ", ")));
}

void JsonClient::Abort() {
  const std::lock_guard lock(_mutex);
  // Set under the lock that `Run` takes to read it. It stays set, so a transfer that registers
  // later fails in its first round.
  _isAborted = true;
  for (Transfer* transfer : _transfers) transfer->WakeUp();
}

bool JsonClient::IsHealthy() { return Send(RequestBuilder::Get(_options.HealthCheckPath)).IsSuccessStatusCode(); }

std::vector<std::string> JsonClient::HeaderLines(const WebRequest& request, bool isOwnServer) {
  // The lock is held just for the copy; the lines are then put together from the caller's own
  // data.
  std::unique_lock lock(_mutex);
  auto lines = _defaultHeaders;
  lock.unlock();
  if (!isOwnServer) lines.Remove("authorization");
  // A line with nothing after its colon keeps libcurl from adding a header of its own.
  lines.Set("expect", "Expect:");
  lines.Set("content-type",
            request.Content ? HeaderLine("Content-Type", request.Content->ContentType) : "Content-Type:");
  // Comes last, so that a request's own headers win over the defaults. Lower-case keys make
  // "Accept" and "accept" one entry.
  for (const auto& [name, value] : request.Headers) lines.Set(ToLower(name), HeaderLine(name, value));
  return lines.Values();
}

}  // namespace Zendra::Commons::System
