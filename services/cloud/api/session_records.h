/*
 * Holds the bodies for authenticating an app, logging a player in and deleting a player. A login
 * sends an AppEnv and a Network inside LoginPlayerRequest; the answer brings the tokens, the
 * segments and a PlayerInfo, whose Id is text like the PlayerId of a delete request. The structs
 * only carry data and check nothing themselves.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/cloud/api/response_base.h"

namespace Zendra::Telvane::Cloud {

/// The body of a login.
struct AppEnv {
  std::string AppId;
  std::string BuildId;
  std::string ClientVersion;
  // Optional, so that a value never set can be told from an empty one, which the plain strings
  // around it cannot do.
  std::optional<std::string> Definition;
  std::string DeviceType;
  std::string DistChannel;
  std::string DeviceAccountId;
  std::string InstallationId;
  std::string Locale;
  std::string OsVersion;
  std::string Os;
  // Signed: two hours ahead of UTC is 7200, five hours behind is -18000.
  int UtcOffsetInSeconds = 0;
};
BOOST_DESCRIBE_STRUCT(AppEnv, (),
                      (AppId, BuildId, ClientVersion, Definition, DeviceType, DistChannel, DeviceAccountId,
                       InstallationId, Locale, OsVersion, Os, UtcOffsetInSeconds))

struct Network {
  std::string Credentials;
  std::string Type;
};
BOOST_DESCRIBE_STRUCT(Network, (), (Credentials, Type))

struct PlayerData {
  // The values are free-form Json, so a reader must check the shape of what it finds under a key.
  Dictionary<std::string, Json> Private;
  Dictionary<std::string, Json> Public;
};
BOOST_DESCRIBE_STRUCT(PlayerData, (), (Private, Public))

struct PlayerInfo {
  int Migrated = 0;
  std::string GameServerNetworkId;
  std::string ZendraAccountNetworkId;
  std::string FanId;
  // A number, while Modified is text, so the two cannot be compared without converting one of
  // them.
  std::int64_t Created = 0;
  std::string Gender;
  bool Banned = false;
  std::string DummyNetworkId;
  std::string Modified;
  std::int64_t CustomerId = 0;
  std::string GoogleNetworkId;
  std::string SocialNetworkId;
  std::string Birthday;
  std::string GameCenterNetworkId;
  PlayerData Data;
  std::string Id;
  Dictionary<std::string, Json> NetworksInfo;
};
// The order here differs from no field above, but each name must match one exactly; a field
// missing from the list stays invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(PlayerInfo, (),
                      (Migrated, GameServerNetworkId, ZendraAccountNetworkId, FanId, Created, Gender, Banned,
                       DummyNetworkId, Modified, CustomerId, GoogleNetworkId, SocialNetworkId, Birthday,
                       GameCenterNetworkId, Data, Id, NetworksInfo))

struct AuthenticateRequest {
  std::string ApiKey;
};
BOOST_DESCRIBE_STRUCT(AuthenticateRequest, (), (ApiKey))

struct AuthenticateResponse : ResponseBase {
  std::string AppToken;
  std::int64_t Expires = 0;
};
BOOST_DESCRIBE_STRUCT(AuthenticateResponse, (), (AppToken, Expires))

struct LoginPlayerRequest {
  std::string TelvaneSdkVersion;
  std::string ApiKey;
  // The type is spelled with `Cloud::` because the member takes over the name AppEnv inside this
  // struct; the same goes for Network.
  Cloud::AppEnv AppEnv;
  Cloud::Network Network;
  // Off unless the caller sets it, so a login that may create an account has to ask for it.
  bool RegisterIfNotFound = false;
};
BOOST_DESCRIBE_STRUCT(LoginPlayerRequest, (), (TelvaneSdkVersion, ApiKey, AppEnv, Network, RegisterIfNotFound))

struct LoginPlayerResponse : ResponseBase {
  std::string RefreshToken;
  std::string AccessToken;
  bool SdkDebugLoggingEnabled = false;
  std::vector<std::string> Segments;
  PlayerInfo Player;
  int SessionId = 0;
  int AccessTokenExpiresIn = 0;
};
BOOST_DESCRIBE_STRUCT(LoginPlayerResponse, (),
                      (RefreshToken, AccessToken, SdkDebugLoggingEnabled, Segments, Player, SessionId,
                       AccessTokenExpiresIn))

struct DeletePlayerRequest {
  std::string PlayerId;
};
BOOST_DESCRIBE_STRUCT(DeletePlayerRequest, (), (PlayerId))

struct DeletePlayerResponse : ResponseBase {};
BOOST_DESCRIBE_STRUCT(DeletePlayerResponse, (), ())

}  // namespace Zendra::Telvane::Cloud
