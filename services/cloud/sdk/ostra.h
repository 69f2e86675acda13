#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/assets/cloud_assets.h"

// What the game asks of the cloud services. Every callback comes from Application::Update, on the main thread.
namespace Ostra {

struct SessionParameters {
  std::string ClientId;
  std::string ClientSecret;
  std::string ClientVersion;
  std::string DistributionChannel;
  std::string ServerUrl;
};

struct Player {
  std::string CustomerId;

  const std::string& GetCustomerId() const { return CustomerId; }
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void Log(const std::string& eventName, const std::map<std::string, std::string>& properties) = 0;
};

class Attribution {
 public:
  virtual ~Attribution() = default;
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void StartSession() {}
};

BOOST_DEFINE_ENUM_CLASS(DialogError, NetworkError, StorageError)
using DialogErrorHandler = std::function<void(DialogError code, const std::string& message)>;

/// The terms of service.
class TosDialog {
 public:
  enum class State { TosStateUnknown, TosStateNotAccepted, TosStateAccepted };

  virtual ~TosDialog() = default;
  virtual void Initialize(std::function<void(State)> onSuccess, DialogErrorHandler onError) = 0;
  virtual void Show(std::function<void(State)> onDismissed) = 0;
};

class ErasureDialog {
 public:
  virtual ~ErasureDialog() = default;
  virtual void Initialize(std::function<void()> onSuccess, DialogErrorHandler onError) = 0;
};

class PrivacyWeb {
 public:
  virtual ~PrivacyWeb() = default;
  virtual void OpenCustom(const std::string& locale, const std::string& baseAddress) = 0;
};

/// The player's identity, and the maker of all that needs one.
class Session {
 public:
  enum class ErrorCode {
    ErrorInvalidParameters,
    ErrorPlayerNotFound,
    ErrorPlayerDeleted,
    ErrorNotAvailable,
    ErrorNetworkFailure,
    ErrorSessionAlreadyInitialized,
    ErrorBanned,
    ErrorOtherReason
  };
  BOOST_DESCRIBE_NESTED_ENUM(ErrorCode, ErrorInvalidParameters, ErrorPlayerNotFound, ErrorPlayerDeleted,
                             ErrorNotAvailable, ErrorNetworkFailure, ErrorSessionAlreadyInitialized, ErrorBanned,
                             ErrorOtherReason)

  virtual ~Session() = default;

  virtual void Restore(const std::string& refreshToken, std::function<void()> onSuccess,
                       std::function<void(ErrorCode)> onFailure) = 0;
  virtual Player GetCurrentPlayer() const = 0;

  virtual std::unique_ptr<Assets> CreateAssets() = 0;
  virtual std::unique_ptr<Attribution> CreateAttribution() = 0;
  virtual std::unique_ptr<Ads> CreateAds() = 0;
  virtual std::unique_ptr<Analytics> CreateAnalytics() = 0;
  virtual std::unique_ptr<TosDialog> CreateTosDialog(const std::string& locale) = 0;
  virtual std::unique_ptr<ErasureDialog> CreateErasureDialog(const std::string& locale) = 0;
  virtual std::unique_ptr<PrivacyWeb> CreatePrivacyWeb() = 0;
};

class Application {
 public:
  virtual ~Application() = default;

  virtual void Initialize(const std::string& publisherName, const std::string& productName) = 0;
  /// Delivers the callbacks that are due, unless suspended.
  virtual void Update() = 0;
  virtual void Suspend() = 0;
  virtual void Activate() = 0;
  virtual std::string ServerProduction() const = 0;
  virtual std::unique_ptr<Session> CreateSession(const SessionParameters& parameters) = 0;
};

}  // namespace Ostra
