/*
 * Draws a combatant's health, shield and missing health as strips whose widths are shares of one
 * total, and keeps the bar at its anchor on screen. SetTotal has to run before any strip is sized,
 * since it sets the total that the widths, the health colour and the trailing slider are measured
 * against. Buff views are borrowed from the pool and go back one by one or when the bar itself is
 * returned. Initialize prepares the bar for a new combatant.
 */
#include "combat_screen/bars/character_bar.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/presentation/color_settings.h"
#include "foundation/presentation/scene_extensions.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/texture.h"
#include "platform/tween/ui_tweens.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(CharacterBar);

void CharacterBar::Initialize(Ref<SceneObject> characterBarTransform) {
  _worldAnchor = std::move(characterBarTransform);
  _isAlive = true;
  _camera = Camera::Main();
  // Made once and kept when the bar is used again.
  if (!_segmentStrip) _segmentStrip = std::make_shared<Texture>(_stripWidth, _stripHeight);
  _shieldAmount = 0;
  SetStrip(_shieldBar, 0, false);
  _shieldBar->Owner().SetActive(false);
  _currentHealth = _maxBarSize;
  // Places the bar now rather than at the next late update.
  FollowAnchor();
}

void CharacterBar::SetHealth(float amount, float maxHealth, bool animate) {
  if (maxHealth > 0) {
    SetTotal(maxHealth);
    // A new total changes every share, so the strips are first redrawn without a slide.
    SetHealthStrips(amount, false);
  }
  // The strips slide only when health reaches the total. On a loss they jump, and the slider
  // behind them slides after, which shows what was lost.
  SetHealthStrips(amount, animate && amount >= _maxBarSize);
  CompleteTweens(_backgroundBar);
  if (animate) {
    const auto slide = TweenSlider(_backgroundBar, ShownHealth(amount), _tweenSpeed);
    // Hiding waits for the slide to end, so the last loss is still seen. Without animation the bar
    // stays visible at 0.
    if (amount <= 0) slide.Then([this] { HideHealthBar(); });
  } else {
    _backgroundBar->SetValue(ShownHealth(amount));
  }
  // Set last, because SetHealthStrips starts its colour tween from the old value.
  _currentHealth = amount;
}

void CharacterBar::SetShield(float amount) {
  if (amount == _shieldAmount) return;
  const float previous = amount > 0 ? std::max(_shieldAmount, 0.0f) : _shieldAmount;
  // Takes the old shield out of the total and puts the new one in: 1,200 with a shield of 200
  // becomes 1,050 when the shield drops to 50.
  SetHealth(_currentHealth, _maxBarSize + amount - previous, true);
  // Sized after SetHealth, which has set the new total. A first shield of 200 on a full 1,000
  // leaves 1,200 - 1,000 - 200 = 0 and appears at once; at 700 health, 300 is left and it slides
  // in.
  SetStrip(_shieldBar, amount, _maxBarSize - _currentHealth - amount > 0 || previous > 0);
  _shieldBar->Owner().SetActive(amount > 0);
  _shieldAmount = amount;
}

void CharacterBar::SetHealthbarRawValues(float currentHealth, float maxHealth, float missingHealth, float shield) {
  SetTotal(maxHealth);
  _backgroundBar->SetMax(maxHealth + shield);
  SetHealthStrips(currentHealth, false);
  SetStrip(_shieldBar, shield, false);
  _shieldBar->Owner().SetActive(shield > 0);
  // Replaces the width SetHealthStrips has just set, which counts the shield as missing: with a
  // total of 1,200, health of 700 and a shield of 200 it takes 500, where the caller gives 300.
  SetStrip(_missingBar, missingHealth, false);
}

void CharacterBar::SetColor(CharacterColor color) {
  const auto settings = ColorSettingsLoader::Load();
  const auto* item = color == CharacterColor::None ? nullptr : (*settings)[color];
  _colorBadge->SetSprite(item ? item->Icon : nullptr);
}

void CharacterBar::SetEnemy(bool isEnemy) {
  _isEnemy = isEnemy;
  // Repaints at once, since the gradient is chosen only when the colour is painted.
  ShowHealthColor(_currentHealth);
}

void CharacterBar::AddBuff(const std::string& statusEffectId, std::shared_ptr<Sprite> icon, int cooldown) {
  // Looked up before the limit is checked, so a shown effect is still updated when the bar is
  // full.
  if (const auto shown = _buffsViews.find(statusEffectId); shown != _buffsViews.end()) {
    shown->second->SetCooldown(cooldown);
  } else if (std::ssize(_buffsViews) < _maxNumberOfBuffs) {
    const auto view = _pools->GetObject<BuffView>(BuffView::PoolName, _buffAnchor);
    view->SetBuff(std::move(icon), cooldown);
    _buffsViews.emplace(statusEffectId, view);
  }
}

void CharacterBar::RemoveBuff(const std::string& statusEffectId) {
  // For an id that is not shown, extract gives an empty handle, and nothing is returned to the
  // pool.
  if (const auto shown = _buffsViews.extract(statusEffectId)) _pools->ReturnObject(shown.mapped(), BuffView::PoolName);
}

void CharacterBar::AddSpecialBuff(const std::string& /*statusEffectId*/, std::shared_ptr<Sprite> icon, int cooldown) {
  // There is one special view, whatever the id: a second special effect takes over the first one's
  // view.
  if (!_specialBuffView) _specialBuffView = _pools->GetObject<BuffView>(BuffView::PoolName, _specialBuffAnchor);
  _specialBuffView->SetBuff(std::move(icon), cooldown);
}

void CharacterBar::ShowBuffFooter(std::shared_ptr<Sprite> icon, std::string buffName) {
  _buffFooter->SetBuff(std::move(icon), std::move(buffName));
  ShowBuffFooter();
}

void CharacterBar::ShowBuffFooter() {
  _buffFooter->Show();
  _ultimateCounterView->MoveDown();
}

void CharacterBar::HideBuffFooter() {
  _buffFooter->Hide();
  _ultimateCounterView->MoveUp();
}

void CharacterBar::ShowHealthBar() {
  // After DisableCharacterBar this does nothing until Initialize or the pool revives the bar.
  if (!_isAlive) return;
  Owner().SetActive(true);
  FollowAnchor();
}

void CharacterBar::DisableCharacterBar() {
  _isAlive = false;
  HideHealthBar();
}

void CharacterBar::OnPulledFromPool() {
  _isAlive = true;
  Owner().SetActive(true);
}

void CharacterBar::OnReturnedToPool() {
  _isAlive = true;
  _isEnemy = false;
  // A fall to 0 that is still sliding would hide the bar of the next combatant.
  KillTweens(_backgroundBar);
  // The exchange empties the map, so the next combatant starts with every place free.
  for (const auto& [id, view] : std::exchange(_buffsViews, {})) _pools->ReturnObject(view, BuffView::PoolName);
  if (_specialBuffView) _pools->ReturnObject(std::exchange(_specialBuffView, nullptr), BuffView::PoolName);
  SetUltimate(0);
  _ultimateCounterView->Owner().SetTag({});
  HideBuffFooter();
  _colorBadge->SetSprite(nullptr);
}

void CharacterBar::FollowAnchor() {
  if (_camera && _worldAnchor) Owner().SetPosition(GetPositionAtDepth(*_camera, _worldAnchor->Position(), 1));
}

// Leaves the strips at their old widths, so callers have to size them again afterwards.
void CharacterBar::SetTotal(float total) {
  _maxBarSize = total;
  _backgroundBar->SetMax(total);
  // Marked in all four channels, the separators are white, and take the image's colour.
  _segmentGenerator.GenerateTexture(std::array{total, total, total, total}, *_segmentStrip, _healthPerSegment);
  _healthSegments->SetTexture(_segmentStrip);
}

void CharacterBar::SetHealthStrips(float amount, bool animate) {
  const float shown = ShownHealth(amount);
  SetStrip(_currentHealthBar, shown, animate);
  SetStrip(_missingBar, _maxBarSize - shown, animate);
  // An older colour tween would otherwise go on painting over the new colour.
  KillTweens(_fillHealthBar);
  // The colour follows the true amount, while the widths use the shown one.
  ShowHealthColor(amount);
  if (animate) {
    TweenValue(_fillHealthBar, _currentHealth, amount, _tweenSpeed, [this](float shown) { ShowHealthColor(shown); });
  }
}

void CharacterBar::SetStrip(Ref<UiRect> strip, float amount, bool animate) const {
  // 250 of 1,000 in a container 152 wide gives 38; the height is kept.
  const Vec2 size{_healthContainerWidth * ShareOf(amount), strip->SizeDelta().y};
  // Stops an earlier resize, which would otherwise pull the strip back to its own target.
  KillTweens(&strip->Owner());
  if (animate) {
    TweenSizeDelta(strip, size, _tweenSpeed);
  } else {
    strip->SetSizeDelta(size);
  }
}

void CharacterBar::ShowHealthColor(float amount) {
  _fillHealthBar->SetColor((_isEnemy ? _enemyHealthBarGradient : _healthBarGradient).Evaluate(ShareOf(amount)));
}

float CharacterBar::ShareOf(float amount) const { return InverseLerp(0, _maxBarSize, amount); }

// The strip is as wide as the share of the total, and below a unit of width it vanishes: with 10 of 2,500 left, the
// bar of a fighter that still stands would read as empty.
float CharacterBar::ShownHealth(float amount) const {
  // Zero stays zero, so a fallen fighter gets no sliver. The width check also prevents a division
  // by zero below.
  if (amount <= 0 || _healthContainerWidth <= 0) return amount;
  // With a total of 2,500, a sliver of 5 and a width of 152, the least amount shown is about 82,
  // so 10 is drawn as 82 and 1,000 as itself. The inner minimum keeps the sliver from exceeding
  // the whole bar.
  return std::max(amount, std::min(_maxBarSize * _healthSliverWidth / _healthContainerWidth, _maxBarSize));
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
