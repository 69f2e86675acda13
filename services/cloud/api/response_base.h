#pragma once

#include "commons/net/web_request.h"

namespace Zendra::Telvane::Cloud {

using namespace Commons::System;

/// The base of every answer of the cloud web API; the HTTP client leaves the raw answer on it.
struct ResponseBase : IResponse {};

}  // namespace Zendra::Telvane::Cloud
