#pragma once

#include "commons/json/json.h"
#include "commons/namespaces.h"

namespace Zendra::Vantorra::Authoring {

/// Fails on the first field of `written`, at any depth, that `understood` lacks.
void RejectUnknownFields(const Json& written, const Json& understood, const std::string& path = {});

/// Like `FromJson`, but a misspelt field is an error.
template <class T>
T ReadStrictly(const Json& json) {
  T value = FromJson<T>(json);
  RejectUnknownFields(json, ToJson(value));
  return value;
}

}  // namespace Zendra::Vantorra::Authoring
