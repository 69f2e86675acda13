/*
 * Declares the information dialog and the two components that show its stats. Numbers pass from
 * the dialog to the presenter and on to one view for each stat, where they become text. Each level
 * takes its data by reference or as a ready string and stores only the text it puts on a label.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/ui/label.h"
#include "rules/characters/stats.h"

namespace Zendra::Vantorra {
// A declaration is enough, as this header only refers to the type by reference; the source file
// includes the full definition.
struct PlayerCombatant;
}

namespace Zendra::Vantorra::Combat {
class StatsState;
}

namespace Zendra::Vantorra::Game {
class ApiGatewayClient;
class CharacterModel;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

class HeroScreenStatView final : public Component {
 public:
  // The presenter uses this to pick the value that it passes to Set.
  Vantorra::Stat Stat() const { return _stat; }
  void Set(FixedPoint amount);
  // Shows the text as given, without the percent sign that Set adds for the critical stat.
  void SetAmount(std::string amount) { _amountText->SetText(std::move(amount)); }

 private:
  // Selects the value and also its format. It stays at Health unless another value is filled in
  // through the description below.
  Vantorra::Stat _stat = Vantorra::Stat::Health;
  Ref<Label> _amountText;

  // The last list names the private fields open to reflection; a new field that should be
  // reachable that way has to be added here.
  BOOST_DESCRIBE_CLASS(HeroScreenStatView, (Component), (), (), (_stat, _amountText))
};

class HeroScreenStatsPresenter final : public Component {
 public:
  void Set(const Combat::StatsState& stats);

 private:
  std::vector<Ref<HeroScreenStatView>> _stats;

  BOOST_DESCRIBE_CLASS(HeroScreenStatsPresenter, (Component), (), (), (_stats))
};

/// An owned hero's story, and the stats with which it would enter a battle.
class HeroScreenInformationDialog final : public UiBaseOf<UiState> {
 public:
  void Set(const CharacterModel& hero);
  void SetHeroName(std::string name) { _heroNameText->SetText(std::move(name)); }
  void SetDescription(std::string description) { _descriptionText->SetText(std::move(description)); }
  // Can refresh the stats alone, leaving name and description as they are.
  void SetStats(const PlayerCombatant& combatant);

 private:
  void InitializeInternal(UiState&) override { RegisterCloseButton(_closeButton); }

  Injected<ApiGatewayClient> _gateway;
  Ref<Button> _closeButton;
  Ref<Label> _heroNameText;
  Ref<Label> _descriptionText;
  Ref<HeroScreenStatsPresenter> _stats;

  BOOST_DESCRIBE_CLASS(HeroScreenInformationDialog, (UiBase), (), (),
                       (_closeButton, _heroNameText, _descriptionText, _stats))
};

}  // namespace Zendra::Vantorra::Game::Screens
