/*
 * Builds the clips that put effects and projectiles into a scene. Build resolves the template,
 * picks parents or targets, and calls Place for each, which gets a hidden instance from the pool
 * or by copying and adds its control to the clip group. The control shows the instance while its
 * clip runs and disposes of it when the timeline stops. Projectiles also receive their ends,
 * target and colour once placed.
 */
#include "combat_scene/effects/spawning_clips.h"

#include <fmt/format.h>

#include "combat_scene/characters/character_view.h"
#include "combat_scene/effects/instantiatable_effect.h"
#include "combat_scene/timelines/clips/character_clips.h"
#include "foundation/core/log.h"
#include "foundation/core/service_locator.h"
#include "foundation/pools/pool_service.h"
#include "platform/assets/register_type.h"
#include "platform/timeline/control_track.h"

namespace Zendra::Vantorra::Game {

namespace {

bool IsMirrored(const TargetView& view) { return view.Owner().WorldScale().x < 0; }

// Compares sides relative to the actor, so it works for either team. If the actor is mirrored and
// the target is not, Allies gives true == false and rejects it, while Opponents gives false ==
// false and accepts it.
bool IsOn(TargetSide side, const TargetView& target, const TargetView& actor) {
  return side == TargetSide::Any || (side == TargetSide::Allies) == (IsMirrored(target) == IsMirrored(actor));
}

}  // namespace

REGISTER_TYPE(InstantiateEffectAsset);
REGISTER_TYPE(InstantiateProjectileAsset);

Ref<SceneObject> PoolableTemplateControlPlayable::Initialize(const Ref<SceneObject>& original,
                                                             const Ref<SceneObject>& parent, bool returnObjectToPool) {
  _returnObjectToPool = returnObjectToPool;
  if (_instance) {
    Log::Instance().Warning(
        fmt::format("Poolable Template Control Playable ({}) has already been initialized with a Template ({}).",
                    original->Name(), _instance->Name()));
    return _instance;
  }
  // Both a missing pool service and a pool without a fitting object lead to a fresh copy below.
  if (auto* pools = ServiceLocator<ISceneObjectPoolService>::Find()) {
    _poolObject = pools->GetObject<Component>(original->Name(), parent);
  }
  Log::Instance().Info(_poolObject ? "Found an effect in the pool!" : "Not found an effect in the pool!");
  _instance = _poolObject ? &_poolObject->Owner() : Instantiate(original, parent);
  // Hidden until OnClipStart, since building happens ahead of the clip's own start.
  Show(false);
  if (_instance->Parent() != parent) _instance->SetParent(parent);
  return _instance;
}

void PoolableTemplateControlPlayable::Show(bool active) const {
  if (_instance) _instance->SetActive(active);
}

void PoolableTemplateControlPlayable::OnTimelineStop() {
  if (!_instance) return;
  // An empty pool reference marks a copy, which belongs to this play and is destroyed with it.
  if (!_poolObject) return _instance->Destroy();
  // The cast is to a reference, so a pooled component that is not an IPoolable throws here.
  if (_returnObjectToPool) dynamic_cast<IPoolable&>(*_poolObject).ReturnToPool();
}

Ref<SceneObject> InstantiateEffectShared::Place(const Ref<SceneObject>& original, const Ref<SceneObject>& parent,
                                                ClipGroup& group) const {
  auto control = std::make_unique<PoolableTemplateControlPlayable>();
  const auto instance = control->Initialize(original, parent, ReturnEffectToPoolWhenTimelineEnds);
  LeadEverythingBelow(*instance, group);
  // The group takes ownership of the control, while the caller gets the instance for further
  // setup.
  group.Add(std::move(control));
  return instance;
}

std::unique_ptr<ClipBehaviour> InstantiateEffectAsset::Build(TimelineDirector& director) const {
  const auto original = director.Resolve(Template).Node();
  // Without a template there is nothing to play, and no behaviour is built.
  if (!original) return nullptr;
  auto group = std::make_unique<ClipGroup>();
  for (const auto& parent : FindParents(director)) Place(original, parent, *group);
  return group;
}

std::vector<Ref<SceneObject>> InstantiateEffectAsset::FindParents(TimelineDirector& director) const {
  if (!UseTargetAnchor) return {director.Resolve(Parent).Node()};
  const auto view = CharacterOf(director);
  // No character means no parents, so Build returns an empty group and not null.
  if (!view) return {};
  std::vector<Ref<SceneObject>> anchors;
  for (const auto& target : view->AbilityTargets()) {
    if (IsOn(Side, *target, *view)) anchors.push_back(target->EffectParent());
  }
  return anchors;
}

std::vector<Ref<TargetView>> InstantiateProjectileAsset::GetValidTargets(
    std::vector<Ref<TargetView>> allTargets) const {
  if (AffectTarget == EveryTarget) return allTargets;
  // A position outside the list fires at nobody: with two targets, 2 gives an empty list.
  if (AffectTarget < 0 || AffectTarget >= std::ssize(allTargets)) return {};
  return {allTargets[AffectTarget]};
}

std::unique_ptr<ClipBehaviour> InstantiateProjectileAsset::Build(TimelineDirector& director) const {
  const auto original = director.Resolve(Template).Node();
  const auto view = CharacterOf(director);
  if (!original || !view) return nullptr;
  const auto targets = GetValidTargets(view->ResultTargets());
  auto group = std::make_unique<ClipGroup>();
  for (int i = 0; i < std::ssize(targets); ++i) {
    const auto& target = targets[i];
    // Skipped without renumbering the rest: of three targets with the second one null, the others
    // keep indexes 0 and 2.
    if (!target) continue;
    const auto projectile = Place(original, view->EffectParent(), *group)->GetComponent<ProjectileEffect>();
    // An instance without the component is already in the group, so it still shows during the clip
    // but is not aimed or coloured.
    if (!projectile) continue;
    projectile->Setup(director.Resolve(SpawnPosition).Node(),
                      AimAt == Aiming::Feet ? target->Owner() : *target->EffectParent(), target,
                      targets.size() == 1 ? AffectTarget : i);
    projectile->SetColor(view->GetColor());
  }
  return group;
}

}  // namespace Zendra::Vantorra::Game
