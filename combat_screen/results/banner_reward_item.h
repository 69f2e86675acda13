/*
 * Declares the reward tile, whose owner is switched on and off as a whole while an inner object is
 * scaled and turned.
 */
#pragma once

#include "combat_scene/model/namespaces.h"
#include "foundation/loaders/built_in_loaders.h"
#include "platform/container/injected.h"
#include "platform/particles/particle_emitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// One reward of a victory: a tile that pops in face down and turns over.
class BannerRewardItem final : public Component {
 public:
  void SetReward(const ResourceQuantity& reward);
  void PlayAppearance(float delay);
  void ResetAnimation();
  void Hide() { Owner().SetActive(false); }

 private:
  // Leaves the tile turned away, with icon and text transparent and the effect off, before
  // anything is played.
  void OnWake() override { ResetAnimation(); }
  void TurnOver();

  Injected<IResourceService> _resources;
  Injected<IGameResourcesIconLoader> _icons;
  // Scaled and rotated by the animation; Hide acts on the owner instead.
  Ref<SceneObject> _item;
  Ref<Image> _resource;
  Ref<Label> _text;
  Ref<ParticleEmitter> _effect;

  BOOST_DESCRIBE_CLASS(BannerRewardItem, (Component), (), (), (_item, _resource, _text, _effect))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
