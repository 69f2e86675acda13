#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "commons/collections/dictionary.h"
#include "commons/json/json.h"

namespace Zendra::Commons::System {

namespace MimeTypes {
inline constexpr const char* ApplicationJson = "application/json";
}

enum class WebRequestMethod { Get, Put, Post, Delete };

/// A body that is sent as it is.
struct HttpContent {
  std::string Bytes;
  std::string ContentType = MimeTypes::ApplicationJson;

  bool operator==(const HttpContent&) const = default;
};

struct WebRequest {
  /// Absolute, or relative to the client's base address.
  std::string Uri;
  WebRequestMethod Method = WebRequestMethod::Get;
  std::optional<HttpContent> Content;
  Dictionary<std::string, std::string> Headers;

  bool operator==(const WebRequest&) const = default;
  int GetHashCode() const;
};

class RequestBuilder {
 public:
  static WebRequest Get(std::string uri) { return {std::move(uri), WebRequestMethod::Get}; }
  static WebRequest Delete(std::string uri) { return {std::move(uri), WebRequestMethod::Delete}; }

  /// Anything but `HttpContent` travels as JSON; an absent content sends no body.
  template <class Content = std::nullopt_t>
  static WebRequest Put(std::string uri, const Content& content = std::nullopt) {
    return {std::move(uri), WebRequestMethod::Put, BodyOf(content)};
  }
  template <class Content = std::nullopt_t>
  static WebRequest Post(std::string uri, const Content& content = std::nullopt) {
    return {std::move(uri), WebRequestMethod::Post, BodyOf(content)};
  }

 private:
  template <class Content>
  static std::optional<HttpContent> BodyOf(const Content& content) {
    if constexpr (std::is_same_v<Content, HttpContent> || std::is_same_v<Content, std::nullopt_t>) {
      return content;
    } else {
      const Json json = ToJson(content);
      return json.is_null() ? std::nullopt : std::optional(HttpContent{DumpJson(json)});
    }
  }
};

struct HttpResponseMessage {
  int StatusCode = 0;
  std::string ReasonPhrase;
  /// The names are in lower case.
  Dictionary<std::string, std::string> Headers;
  std::string Content;

  bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode <= 299; }
};

/// The base of answer records that also want the raw response.
struct IResponse {
  std::optional<System::HttpResponseMessage> HttpResponseMessage;
};

/// The body of a failed answer.
struct ErrorResponse {
  int StatusCode = 0;
  std::optional<std::string> Status;
  /// The name of the error's kind on the server.
  std::optional<std::string> Exception;
  std::optional<std::string> Message;
  std::optional<std::string> Parameter;

  std::string GetMessage() const { return Message ? *Message : Status.value_or(""); }
};
BOOST_DESCRIBE_STRUCT(ErrorResponse, (), (StatusCode, Status, Exception, Message, Parameter))

/// Raises the error that a failed answer stands for.
void EnsureSuccess(const HttpResponseMessage& response);

}  // namespace Zendra::Commons::System
