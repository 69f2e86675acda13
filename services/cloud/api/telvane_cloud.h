/*
 * Declares the settings and the abstract endpoints of the cloud API. ITelvaneCloud is the way in:
 * it hands out the HTTP client and one endpoint for each group of records, and each endpoint
 * method turns a request record into its answer record. It returns them by reference, so the
 * implementation keeps ownership and must outlive their users.
 */
#pragma once

#include <functional>
#include <future>
#include <string>

#include "services/cloud/api/kestrid_records.h"
#include "services/cloud/api/moderator_records.h"
#include "services/cloud/api/segmentation_records.h"
#include "services/cloud/api/session_records.h"

// The contract of the cloud web API, which servers call. The game has no client for it.
namespace Zendra::Telvane::Cloud {

// The defaults describe a server: its user agent, with IsClient off. The ids, keys and policies
// start empty and have to be filled in.
struct TelvaneOptions {
  /// No deployment exists, so the default stays on this machine.
  static constexpr const char* ProductionServerUrl = "http://127.0.0.1";
  static constexpr const char* GameServerUserAgent = "Game-Server";
  static constexpr int ProductionTimeout = 30;

  std::string AppId;
  std::string ClientSecretKey;
  std::string ServiceSecretKey;
  std::string ServerUrl = ProductionServerUrl;
  std::string UserAgent = GameServerUserAgent;
  int Timeout = ProductionTimeout;
  bool IsClient = false;
  bool TraceRequests = false;
  std::string UsernameProfanityPolicy;
  std::string ChatProfanityPolicy;
};

class ITelvaneClient {
 public:
  virtual ~ITelvaneClient() = default;
  virtual const TelvaneOptions& Options() const = 0;
  // Takes a function that builds the request instead of a finished one, so an implementation can
  // make a fresh request for each attempt.
  virtual HttpResponseMessage AuthenticatedRequest(std::function<WebRequest()> request) = 0;
  virtual std::future<HttpResponseMessage> AuthenticatedRequestAsync(std::function<WebRequest()> request) = 0;
};

class ISessionEndpoint {
 public:
  virtual ~ISessionEndpoint() = default;
  virtual DeletePlayerResponse DeletePlayer(const DeletePlayerRequest& request) = 0;
  // The arguments come by value, so the work behind the future need not refer to variables of a
  // caller that has moved on.
  virtual std::future<LoginPlayerResponse> LoginPlayerAsync(LoginPlayerRequest request, std::string userAddress) = 0;
};

class ISegmentationEndpoint {
 public:
  virtual ~ISegmentationEndpoint() = default;
  virtual MatchPlayerProfileResponse MatchPlayerProfile(const MatchPlayerProfileRequest& request) = 0;
  // Takes and returns the same type, which is no ResponseBase, so the raw answer is not available
  // on the result.
  virtual SegmentationRule CreateRule(const SegmentationRule& rule) = 0;
  virtual DeleteRuleResponse DeleteRule(const DeleteRuleRequest& request) = 0;
};

class IModeratorEndpoint {
 public:
  virtual ~IModeratorEndpoint() = default;
  // The caller names no policy. FilterRequest needs one, and TelvaneOptions has one for usernames
  // and one for chat, matching the two content types.
  virtual FilterResponse Filter(const std::string& playerTelvaneId, const std::string& text,
                                ContentType contentType) = 0;
};

class IKestridEndpoint {
 public:
  virtual ~IKestridEndpoint() = default;
  virtual CreateTagResponse CreateTag(const CreateTagRequest& request) = 0;
  virtual DeleteTagResponse DeleteTag(const DeleteTagRequest& request) = 0;
  virtual GetTagDetailsResponse GetTagDetails(const GetTagDetailsRequest& request) = 0;
  virtual DeleteAssetResponse DeleteAsset(const DeleteAssetRequest& request) = 0;
  virtual GetAssetResponse GetAsset(const GetAssetRequest& request) = 0;
  virtual UploadAssetResponse UploadAsset(const UploadAssetRequest& request) = 0;
};

class ITelvaneCloud {
 public:
  virtual ~ITelvaneCloud() = default;
  virtual ITelvaneClient& Client() = 0;
  virtual IKestridEndpoint& Kestrid() = 0;
  virtual IModeratorEndpoint& Moderator() = 0;
  virtual ISegmentationEndpoint& Segmentation() = 0;
  virtual ISessionEndpoint& Session() = 0;
};

}  // namespace Zendra::Telvane::Cloud
