/*
 * Sets up the card battle's screen with real game data and lets a test play the battle's part.
 * SetUp loads the heroes and shows the screen, MakeCard and Deal fill the hand through
 * CombatService, and each AbilityCardMessage that is published lands in actions. Settle then waits
 * until the deck takes input, and Shown translates the cards on the screen back into the numbers
 * they were made with.
 */
#pragma once

#include <gmock/gmock.h>

#include "combat_scene/model/combat_messages.h"
#include "combat_scene/model/combat_service.h"
#include "combat_scene/model/combat_signals.h"
#include "combat_screen/cards/card_installer.h"
#include "combat_screen/counters/moves_counter_presenter.h"
#include "combat_screen/deck/deck_view.h"
#include "combat_screen/shell/combat_hybrid_screen.h"
#include "commons/text.h"
#include "platform/container/signal_bus.h"
#include "platform/scene/world.h"
#include "services/characters/character_service.h"
#include "services/state/combat_settings.h"
#include "services/state/global_state_service.h"
#include "tests/support/foundation_test.h"
#include "tools/game_data/game_data.h"
#include "tools/game_data/sources/load_game_data.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// The card battle's screen over an empty stage, with the test in the place of the battle.
class HybridScreenTest : public FoundationTest {
 protected:
  // Serves the list that SetUp fills. The lookups and upgrade tables throw, so a screen that
  // starts to need them fails at once instead of working with empty data.
  struct Heroes final : ICharacterService {
    Task<> CacheAllAsync() override { co_return; }
    Models GetAll() const override { return All; }
    std::shared_ptr<CharacterModel> CreateOrGet(const Guid&) override { throw NotSupportedException(); }
    std::shared_ptr<CharacterModel> Get(const Guid&) const override { throw NotSupportedException(); }
    Models GetRange(const std::vector<Guid>&) override { throw NotSupportedException(); }
    void Initialize() override {}
    const Game::AbilityUpgrade& AbilityUpgrade() const override { throw NotSupportedException(); }
    const Game::Ascension& Ascension() const override { throw NotSupportedException(); }
    const Game::Promotion& Promotion() const override { throw NotSupportedException(); }
    const Game::LevelingUp& LevelingUp() const override { throw NotSupportedException(); }
    const Game::Unlocking& Unlocking() const override { throw NotSupportedException(); }

    Models All;
  };

  struct PoseLoader final : ICharacterCardLoader {
    Ref<SceneObject> LoadObject(const std::string& assetId, int cardNumber) override {
      const auto pose = Instantiate(LoadTemplate(fmt::format("{}:Card{}", OpenBundle(assetId + "3d"), cardNumber)));
      // Runs on the new instance before it is handed out, so callers get a pose that is already
      // prepared.
      pose->GetComponent<CardCharacterPose>()->Templateify();
      return pose;
    }
    Task<Ref<SceneObject>> LoadObjectAsync(std::string, int) override { throw NotSupportedException(); }
  };

  static std::string OpenBundle(const std::string& assetId) {
    const std::string name = ToLower(assetId);
    Assets& assets = SystemOf<Assets>();
    // Several cards share a hero, so the bundle is opened only if it is not open yet. The
    // lower-case name is returned because template paths begin with it.
    if (!assets.IsOpen(name)) assets.OpenBundle(name, Engine::DefaultContentFolder() / "server" / "assets" / name);
    return name;
  }

  template <class T>
  static T& Service() {
    return ServiceLocator<T>::Service();
  }

  void Install(InjectionContainer& container) override {
    container.Single<SignalBus>();
    // The signals are declared before the presenters are bound, so that none can subscribe to or
    // fire one that the bus does not know.
    SignalBus& signals = container.Resolve<SignalBus>();
    signals.Declare<WaveStartedSignal>();
    signals.Declare<UltimateAbilitySignal>();
    signals.Declare<HybridCombatEndedSignal>();
    signals.Declare<HybridWaveEndedSignal>();
    container.Single<GlobalStateService>();
    container.Single<CombatService>();
    // Bound under its own type as well, since SetUp and MakeCard reach for the list that the
    // interface does not expose.
    container.Single<Heroes>().As<ICharacterService>();
    container.Single<HeroColorProvider, ICharacterService>();
    container.Single<PoseLoader>().As<ICharacterCardLoader>();
    container.Single<CardEffectFactory>().As<ICardEffectFactory>();
    container.PerRequest<DeckPresenter, CombatService, IMessengerService, SignalBus>().As<IDeckPresenter>();
    container.PerRequest<MovesCounterPresenter, CombatService, IMessengerService>().As<IMovesCounterPresenter>();
    container.Install<CardInstaller>();
  }

  void SetUp() override {
    FoundationTest::SetUp();
    for (const Character& hero : data.Characters) {
      // The data also holds characters without hero attributes, which are left out.
      if (hero.HeroAttributes)
        Service<Heroes>().All.push_back(std::make_shared<CharacterModel>(hero.Id, std::make_shared<Character>(hero)));
    }
    // Set before the screen is created, so that the screen finds a speed model when it is built.
    Service<GlobalStateService>().CombatSpeedModel = std::make_shared<CombatSpeedModel>();
    Instantiate(LoadTemplate("Combat/StageLayout"));
    screen = Ui().CreateAndShow<CombatHybridScreen>(UiId::CombatHybrid);
    deck = screen->Owner().GetComponentInChildren<DeckView>();
    listening =
        Bus().Subscribe<AbilityCardMessage>([this](auto& message) { actions.push_back(message.GetCombatAction()); });
  }

  static CombatService& Battle() { return Service<CombatService>(); }

  /// `ability` counts from 0; the third is the ultimate.
  Hybrid::Card MakeCard(const std::string& assetId, int ability, int level = 1) {
    const auto hero = *std::ranges::find(Service<Heroes>().All, Authoring::CharacterId(assetId), &CharacterModel::Id);
    CharacterModels& team = Battle().CombatModel().CurrentCombatants;
    if (std::ranges::count(team, hero) == 0) team.push_back(hero);
    const Ability* record = Authoring::FindRecord(data.Abilities, hero->Blueprint().ActiveAbilityIds.at(ability));
    return {AsGuid(++cardCount), record->Id, std::make_shared<Ability>(*record), level};
  }

  /// Deals them, and waits for the player's turn.
  void Deal(std::vector<Hybrid::Card> cards) {
    hand = std::move(cards);
    for (const Hybrid::Card& card : hand) Battle().AddCard({card});
    StartPlayerTurn(4);
    Settle();
  }
  void DealFour() {
    Deal({MakeCard("Dorvik", 0), MakeCard("Quilby", 0), MakeCard("Dorvik", 0), MakeCard("Quilby", 1)});
  }

  static void StartPlayerTurn(int moves) {
    Battle().StartTurn(CombatantType::Player);
    Battle().SetMovesCounter(moves);
    Battle().SetWhenCardsCanBePlayed(true);
  }

  // Needs a deck that will take input again. In the enemies' turn wait for a time instead.
  void Settle() {
    game.WaitUntil([&] { return deck->TakesInput(); }, "the deck");
  }

  /// The cards' numbers, which count from 1, by their places on the screen from right to left.
  std::vector<int> Shown() const {
    auto views = deck->Owner().GetComponentsInChildren<CardView>();
    std::ranges::sort(views, std::greater(), [](const auto& view) { return view->Owner().LocalPosition().x; });
    // The deck's own list must agree with the order on the screen, as slots are looked up in it.
    EXPECT_EQ(views, deck->Cards());
    std::vector<int> numbers;
    for (const auto& view : views) {
      // Slots are centred on zero: four cards stand at 276, 92, -92 and -276, and a single one at
      // 0.
      const float slot = 184 * ((views.size() - 1) / 2.0f - numbers.size());
      EXPECT_NEAR(view->Owner().LocalPosition().x, slot, 0.01);
      EXPECT_EQ(view->Owner().Tag(), fmt::format("Card{}", numbers.size()));
      int number = 1;
      while (number < cardCount && AsGuid(number) != view->CardId()) ++number;
      numbers.push_back(number);
    }
    return numbers;
  }

  // The path is relative, so the tests must be run from the directory that holds content.
  Authoring::GameData data = Authoring::LoadGameData("content/data");
  int cardCount = 0;
  Ref<CombatHybridScreen> screen;
  Ref<DeckView> deck;
  std::vector<Hybrid::Card> hand;
  std::vector<Hybrid::CombatAction> actions;
  // Declared after actions, and so destroyed before the list that its handler fills.
  Subscription listening;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
