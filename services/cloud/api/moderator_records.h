/*
 * Carries a text to be filtered, with its kind and policy, and the verdict that comes back.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commons/enums.h"
#include "services/cloud/api/response_base.h"

namespace Zendra::Telvane::Cloud {

BOOST_DEFINE_ENUM_CLASS(ContentType, Username, Chat)

struct FilterRequest {
  // The kind is stored as text made from the enumerator, so renaming Username or Chat changes the
  // request. The members are const and can be set only here.
  FilterRequest(std::string text, Cloud::ContentType contentType, std::string policy)
      : Text(std::move(text)), ContentType(EnumName(contentType)), FilterPolicy(std::move(policy)) {}

  const std::string Text;
  const std::string ContentType;
  const std::string FilterPolicy;
};
BOOST_DESCRIBE_STRUCT(FilterRequest, (), (Text, ContentType, FilterPolicy))

struct FilterResponse : ResponseBase {
  bool Valid = false;
};
BOOST_DESCRIBE_STRUCT(FilterResponse, (), (Valid))

}  // namespace Zendra::Telvane::Cloud
