#pragma once

#include <memory>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/container/injected.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game {
class ICharacterIconLoader;
class IPlayerProfileService;
class IResourceService;
class TeamService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// The icon of the first team's leader, or a placeholder.
std::shared_ptr<Texture> LoadPlayerAvatar(const TeamService& teamService, ICharacterIconLoader& iconLoader);

/// A bar that fills a moment after it is set, so that the player sees it grow.
class XpBar final : public Component {
 public:
  void SetPercentage(float percentage);

 private:
  Ref<UiRect> _container;
  Ref<UiRect> _content;

  BOOST_DESCRIBE_CLASS(XpBar, (Component), (), (), (_container, _content))
};

/// The player's avatar, name, level and experience on the main screen.
class PlayerProfilePresenter final : public Component {
 public:
  void Initialize();
  void UpdateVisuals();
  void Terminate() { _changes.Clear(); }

 private:
  void UpdateLevel();
  void UpdatePlayerExperience();

  Ref<TextureImage> _avatarImage;
  Ref<Label> _nameText;
  Ref<Label> _levelText;
  Ref<XpBar> _xpBar;

  Injected<ICharacterIconLoader> _characterIconLoader;
  Injected<TeamService> _teamService;
  Injected<IPlayerProfileService> _playerProfileService;
  Injected<IResourceService> _resourceService;
  Subscriptions _changes;

  BOOST_DESCRIBE_CLASS(PlayerProfilePresenter, (Component), (), (), (_avatarImage, _nameText, _levelText, _xpBar))
};

}  // namespace Zendra::Vantorra::Game::Screens
