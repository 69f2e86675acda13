#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/assets/asset.h"
#include "platform/core/math.h"
#include "platform/ui/sprite.h"
#include "rules/characters/character_color.h"

namespace Zendra::Vantorra::Game::DevTools {

/// What the testing room offers, and how it starts.
class TestRoomData final : public Asset {
 public:
  struct AssetData {
    std::string MenuName;
    /// A character's asset id, or an environment's scene.
    std::string AssetName;
    /// A character without one is shown by the avatar in its bundle.
    std::shared_ptr<Sprite> Icon;
    CharacterColor DefaultColor = CharacterColor::None;

    BOOST_DESCRIBE_CLASS(AssetData, (), (MenuName, AssetName, Icon, DefaultColor), (), ())
  };

  struct AnimationData {
    std::string ButtonName;
    std::string TriggerName;
    /// Whether it gets a button.
    bool Active = true;

    BOOST_DESCRIBE_CLASS(AnimationData, (), (ButtonName, TriggerName, Active), (), ())
  };

  struct SpawnPointData {
    Vec3 Position{0};
    Vec3 Rotation{0};

    BOOST_DESCRIBE_CLASS(SpawnPointData, (), (Position, Rotation), (), ())
  };
  using Formation = std::vector<SpawnPointData>;

  struct UIContext {
    std::vector<const AssetData*> Characters;
    std::vector<std::string> EnvironmentNames;
    std::vector<AnimationData> CombatAnimations;
    std::vector<AnimationData> StandAnimations;
  };

  /// Slot by slot; null where a name matches no character.
  struct TeamContext {
    std::vector<const AssetData*> StartPlayerCharacters;
    std::vector<const AssetData*> StartEnemyCharacters;
  };

  UIContext GetUIContext() const;
  TeamContext GetTeamContext() const;
  const AssetData* GetCharacterAssetByMenuName(const std::string& name) const;
  std::optional<std::string> GetEnvironmentAssetNameByMenuName(const std::string& name) const;

  const Formation& AlliesTestSceneFormation() const { return _alliesTestSceneFormation; }
  const Formation& EnemiesTestSceneFormation() const { return _enemiesTestSceneFormation; }
  const Formation& AlliesCombatFormation() const { return _alliesCombatFormation; }
  const Formation& EnemiesCombatFormation() const { return _enemiesCombatFormation; }

  /// For authors: starts both lists of animations from the general one.
  void Copy() { _combatAnimations = _standAnimations = _animations; }

 private:
  std::vector<AssetData> _characters;
  std::vector<AssetData> _environments;
  std::vector<std::string> _startPlayerCharacters;
  std::vector<std::string> _startEnemyCharacters;
  std::vector<AnimationData> _animations;
  std::vector<AnimationData> _combatAnimations;
  std::vector<AnimationData> _standAnimations;
  Formation _alliesTestSceneFormation;
  Formation _enemiesTestSceneFormation;
  Formation _alliesCombatFormation;
  Formation _enemiesCombatFormation;

  BOOST_DESCRIBE_CLASS(TestRoomData, (Asset), (), (),
                       (_characters, _environments, _startPlayerCharacters, _startEnemyCharacters, _animations,
                        _combatAnimations, _standAnimations, _alliesTestSceneFormation, _enemiesTestSceneFormation,
                        _alliesCombatFormation, _enemiesCombatFormation))
};

/// One of the data's characters, or null for none.
using CharacterEntry = const TestRoomData::AssetData*;

}  // namespace Zendra::Vantorra::Game::DevTools
