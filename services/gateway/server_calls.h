#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commons/guid.h"
#include "commons/net/http_client.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

/// An id as one segment of a path, so that it can change neither the path nor the query.
std::string PathSegment(std::string_view id);
inline std::string PathSegment(const Guid& id) { return id.ToString(); }

[[noreturn]] void ThrowEmptyAnswer(const WebRequest& request);

/// The decoded answer; an empty one is a failed call.
template <class T>
T Require(IHttpClient& httpClient, const WebRequest& request) {
  auto answer = httpClient.Send<T>(request);
  if (!answer) ThrowEmptyAnswer(request);
  return std::move(*answer);
}

template <class T>
T RequireGet(IHttpClient& httpClient, std::string path) {
  return Require<T>(httpClient, RequestBuilder::Get(std::move(path)));
}

template <class T, class Content = std::nullopt_t>
T RequirePost(IHttpClient& httpClient, std::string path, const Content& content = std::nullopt) {
  return Require<T>(httpClient, RequestBuilder::Post(std::move(path), content));
}

}  // namespace Zendra::Vantorra::Game
