#pragma once

#include <map>
#include <memory>
#include <string>

#include "combat_screen/bars/buff_view.h"
#include "combat_screen/counters/ultimate_counter_view.h"
#include "foundation/characters/health_segment_generator.h"
#include "foundation/pools/pool_service.h"
#include "platform/container/injected.h"
#include "platform/core/color.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/slider.h"
#include "rules/characters/character_color.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// The bar that follows a combatant: its health, shield, status effects and ultimate charge.
class CharacterBar final : public Component, public IPoolable {
 public:
  static constexpr const char* PoolName = "CharacterBar";

  /// Without an anchor to follow, the bar stays where its parent puts it.
  void Initialize(Ref<SceneObject> characterBarTransform);

  float CurrentHealth() const { return _currentHealth; }
  void SetCurrentHealth(float health) { _currentHealth = health; }
  /// A `maxHealth` of 0 keeps the total. An animated fall to 0 ends by hiding the bar.
  void SetHealth(float amount, float maxHealth, bool animate);
  /// The shield widens the total.
  void SetShield(float amount);
  /// Draws a still bar, whose `maxHealth` includes the shield.
  void SetHealthbarRawValues(float currentHealth, float maxHealth, float missingHealth, float shield);
  void SetUltimate(int currentUltimate) { _ultimateCounterView->SetUltimate(currentUltimate); }
  /// Shows the element's badge; there is none for `None`.
  void SetColor(CharacterColor color);
  /// An enemy's health has colours of its own.
  void SetEnemy(bool isEnemy);

  /// An effect that is shown already only gets the new number; one too many is not shown.
  void AddBuff(const std::string& statusEffectId, std::shared_ptr<Sprite> icon, int cooldown);
  void RemoveBuff(const std::string& statusEffectId);
  void AddSpecialBuff(const std::string& statusEffectId, std::shared_ptr<Sprite> icon, int cooldown);
  void ShowBuffFooter(std::shared_ptr<Sprite> icon, std::string buffName);
  void ShowBuffFooter();
  void HideBuffFooter();

  void ShowHealthBar();
  void HideHealthBar() { Owner().SetActive(false); }
  /// Hides it for good.
  void DisableCharacterBar();

  Ref<SceneObject> ArrowAnchor() const { return _arrowAnchor; }
  Ref<UltimateCounterView> GetUltimateCounterView() const { return _ultimateCounterView; }

  void OnPulledFromPool() override;
  void OnReturnedToPool() override;

 private:
  void OnLateUpdate() override { FollowAnchor(); }
  void FollowAnchor();
  void SetTotal(float total);
  void SetHealthStrips(float amount, bool animate);
  void SetStrip(Ref<UiRect> strip, float amount, bool animate) const;
  void ShowHealthColor(float amount);
  float ShareOf(float amount) const;
  /// What the strips show of `amount`: a fighter who lives keeps a sliver, however little it has left.
  float ShownHealth(float amount) const;

  Ref<SceneObject> _buffAnchor;
  Ref<SceneObject> _specialBuffAnchor;
  Ref<BuffView> _buffFooter;
  int _maxNumberOfBuffs = 3;
  Ref<Image> _fillHealthBar;
  /// Trails behind the health.
  Ref<Slider> _backgroundBar;
  float _healthContainerWidth = 152;
  Ref<UiRect> _currentHealthBar;
  Ref<UiRect> _shieldBar;
  Ref<UiRect> _missingBar;
  Gradient _healthBarGradient;
  Gradient _enemyHealthBarGradient;
  Ref<SceneObject> _arrowAnchor;
  float _tweenSpeed = 0.2f;
  Ref<TextureImage> _healthSegments;
  float _healthPerSegment = 250;
  Ref<UltimateCounterView> _ultimateCounterView;
  int _stripWidth = 100;
  int _stripHeight = 1;
  /// The least width of the health strip while any health is left.
  float _healthSliverWidth = 5;
  Ref<Image> _colorBadge;

  Injected<ISceneObjectPoolService> _pools;
  Ref<SceneObject> _worldAnchor;
  Ref<Camera> _camera;
  std::map<std::string, Ref<BuffView>> _buffsViews;
  Ref<BuffView> _specialBuffView;
  bool _isAlive = true;
  bool _isEnemy = false;
  HealthSegmentGenerator _segmentGenerator;
  std::shared_ptr<Texture> _segmentStrip;
  /// The maximum health and the shield.
  float _maxBarSize = 0;
  float _shieldAmount = 0;
  float _currentHealth = 0;

  BOOST_DESCRIBE_CLASS(CharacterBar, (Component), (), (),
                       (_buffAnchor, _specialBuffAnchor, _buffFooter, _maxNumberOfBuffs, _fillHealthBar, _backgroundBar,
                        _healthContainerWidth, _currentHealthBar, _shieldBar, _missingBar, _healthBarGradient,
                        _enemyHealthBarGradient, _arrowAnchor, _tweenSpeed, _healthSegments, _healthPerSegment,
                        _ultimateCounterView, _stripWidth, _stripHeight, _healthSliverWidth, _colorBadge))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
