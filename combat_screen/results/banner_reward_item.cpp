/*
 * Fills a reward tile and plays its entrance in two steps: the tile springs up from nothing, then
 * TurnOver rotates it while icon and amount fade in. PlayAppearance resets everything first, so it
 * can be played again.
 */
#include "combat_screen/results/banner_reward_item.h"

#include <fmt/format.h>

#include "platform/assets/register_type.h"
#include "platform/tween/pose_tweens.h"
#include "platform/tween/ui_tweens.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(BannerRewardItem);

void BannerRewardItem::SetReward(const ResourceQuantity& reward) {
  const auto model = _resources->CreateOrGet(reward.ResourceId);
  // Without a blueprint the icon is cleared, but the quantity is still written.
  _resource->SetSprite(model->HasBlueprint() ? _icons->Load(model->Blueprint().IconAssetPath) : nullptr);
  _text->SetText(fmt::format("+{}", reward.Quantity));
}

void BannerRewardItem::PlayAppearance(float delay) {
  ResetAnimation();
  _item->SetLocalScale(Vec3(0));
  Owner().SetActive(true);
  // With a delay of 0.5 the tile grows until 0.75 s, and turn and fades both end at 1 s.
  TweenScale(_item, Vec3(0.8f), 0.25f).With(Easing::OutElastic(1, 0.25f)).After(delay).Then([this] { TurnOver(); });
}

void BannerRewardItem::ResetAnimation() {
  KillTweens(_item);
  KillTweens(_resource);
  KillTweens(_text);
  _item->SetLocalEuler({0, 180, 0});
  _resource->SetAlpha(0);
  _text->SetAlpha(0);
  _effect->Owner().SetActive(false);
}

void BannerRewardItem::TurnOver() {
  TweenLocalRotation(_item, Vec3(0), 0.25f);
  TweenAlpha(_resource, 1, 0.15f).After(0.1f);
  TweenAlpha(_text, 1, 0.15f).After(0.1f);
  _effect->Owner().SetActive(true);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
