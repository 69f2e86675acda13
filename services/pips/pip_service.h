#pragma once

#include <vector>

#include "foundation/core/value_changed_callback.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

class ICharacterService;
class IResourceService;
class ResourceModel;

enum class SimplePipEnum { NewCharacterAvailableToUnlock };

/// Raises the small marks that tell the player of something new.
class PipService {
 public:
  PipService(const ICharacterService& characterService, const IResourceService& resourceService)
      : _characterService(characterService), _resourceService(resourceService) {}

  /// Begins to watch the hero tokens that are cached by now.
  void Initialize();
  const std::vector<SimplePipEnum>& SimplePipsNotificationsPending() const { return _pending; }
  /// Whether it was pending.
  bool ConsumeSimplePipNotification(SimplePipEnum pip);

  /// Both values are the pending list.
  ValueChangedCallback<std::vector<SimplePipEnum>> SimplePipsNotificationsPendingAdded;

 private:
  void OnTokensChanged(const ResourceModel& tokens);
  void Add(SimplePipEnum pip);

  const ICharacterService& _characterService;
  const IResourceService& _resourceService;
  std::vector<SimplePipEnum> _pending;
  Subscriptions _watchedTokens;
};

}  // namespace Zendra::Vantorra::Game
