/*
 * Tests the health bar and the floating text of the combat screen on a real canvas, with both
 * taken from object pools. The fixture fills the pools and takes one bar with 1000 of 1000 health;
 * tests then change it, let game time pass for the animations, and compare the width of its strips
 * with that of the whole bar. Several tests start a change while another is still running, or
 * reuse a pooled object, because that is where old state could show through.
 */
#include "combat_screen/bars/character_bar.h"
#include "combat_screen/bars/combat_text.h"
#include "platform/assets/assets.h"
#include "platform/ui/canvas.h"
#include "tests/support/foundation_test.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

class BarsTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Pools().AddPool(LoadTemplate<CharacterBar>("Combat/CharacterBar"), CharacterBar::PoolName);
    Pools().AddPool(LoadTemplate<BuffView>("Combat/Buff"), BuffView::PoolName);
    Pools().AddPool(LoadTemplate<CombatText>("Combat/CombatText"), CombatText::PoolName);
    TakeBar();
  }

  static ISceneObjectPoolService& Pools() { return ServiceLocator<ISceneObjectPoolService>::Service(); }

  // Does what a user of the pool must do: take, initialize, then set the health. A test calls it
  // again to see what a returned bar looks like.
  void TakeBar() {
    bar = Pools().GetObject<CharacterBar>(CharacterBar::PoolName, canvas);
    bar->Initialize(nullptr);
    bar->SetHealth(1000, 1000, false);
  }

  /// The share of the bar's width that a strip covers.
  float Share(const char* strip) const {
    const auto object = bar->Owner().Find(strip);
    // A hidden strip counts as 0, whatever width it still has.
    return object->IsActiveSelf() ? UiRect::Of(*object).Width() / UiRect::Of(bar->Owner()).Width() : 0;
  }

  std::vector<std::string> BuffNumbers() const {
    std::vector<std::string> numbers;
    for (const auto& label : bar->Owner().Find("Buffs")->GetComponentsInChildren<Label>())
      numbers.push_back(label->Text());
    return numbers;
  }

  Ref<SceneObject> canvas;
  Ref<CharacterBar> bar;
};

TEST_F(BarsTest, DamageCutsTheStripAtOnceAndAShieldWidensTheTotal) {
  // A maximum of 0 keeps the one set before, so this is 600 of 1000. The trail still shows the old
  // health, since no time has passed.
  bar->SetHealth(600, 0, true);
  EXPECT_FLOAT_EQ(Share("Current"), 0.6f);
  EXPECT_FLOAT_EQ(Share("Trail"), 1);

  bar->SetShield(200);
  game.Wait(0.3);
  // The shield is added to the total: 600 / (1000 + 200) = 0.5, and the shield itself gets 200 /
  // 1200.
  EXPECT_FLOAT_EQ(Share("Current"), 0.5f);
  EXPECT_FLOAT_EQ(Share("Trail"), 0.5f);
  EXPECT_FLOAT_EQ(Share("Shield"), 200 / 1200.0f);

  bar->SetShield(0);
  game.Wait(0.3);
  EXPECT_FLOAT_EQ(Share("Current"), 0.6f);
  EXPECT_EQ(Share("Shield"), 0);
}

TEST_F(BarsTest, AHitRightAfterAFullHealWins) {
  bar->SetHealth(500, 0, false);
  bar->SetHealth(1000, 0, true);
  // Two frames leave the heal unfinished. If its animation went on after the hit, it would write
  // its own end over the 300.
  game.Step(2);
  bar->SetHealth(300, 0, true);
  game.Wait(0.3);

  EXPECT_EQ(bar->CurrentHealth(), 300);
  EXPECT_FLOAT_EQ(Share("Current"), 0.3f);
}

// Below a unit of width the strip would vanish, and the bar of a fighter that lives read as empty.
TEST_F(BarsTest, KeepsASliverWhileAnyHealthIsLeft) {
  // The least width is 5 units. Health of 1.055 out of 2580 would be a share of about 0.0004, so
  // the sliver is shown instead, while 50 of 1000 is wide enough to keep its true 0.05.
  const float sliver = 5 / UiRect::Of(bar->Owner()).Width();
  struct Case {
    float Max, Shield, Health;
    float Shown;
  };
  for (const Case& c : {Case{2580, 0, 1.055f, sliver}, Case{2580, 0, 0.001f, sliver}, Case{2580, 500, 1, sliver},
                        Case{1000, 0, 600, 0.6f}, Case{1000, 0, 50, 0.05f}, Case{1000, 0, 0, 0}}) {
    for (const bool animate : {false, true}) {
      SCOPED_TRACE(fmt::format("{} of {} with a shield of {}, animated: {}", c.Health, c.Max, c.Shield, animate));
      bar->SetHealth(c.Max, c.Max, false);
      bar->SetShield(c.Shield);
      bar->SetHealth(c.Health, 0, animate);
      game.Wait(0.3);
      EXPECT_EQ(bar->CurrentHealth(), c.Health);
      // Zero health hides the bar when it is animated; set directly, it leaves the bar in view.
      EXPECT_EQ(bar->Owner().IsActiveSelf(), c.Health > 0 || !animate) << "only a fall hides it";
      EXPECT_NEAR(Share("Current"), c.Shown, 1e-4f);
      EXPECT_NEAR(Share("Missing"), 1 - c.Shown, 1e-4f);
      EXPECT_NEAR(Share("Trail"), c.Shown, 1e-4f);
      // Undoes the hiding and the shield, so that the next round starts from a visible bar with a
      // plain total.
      bar->ShowHealthBar();
      bar->SetShield(0);
    }
  }
}

TEST_F(BarsTest, HidesAfterFallingToZeroAndStaysHiddenOnceDisabled) {
  bar->SetHealth(0, 0, true);
  // The bar stays in view while the strip falls, and goes once the animation is done.
  EXPECT_TRUE(bar->Owner().IsActiveSelf());
  game.Wait(0.3);
  EXPECT_FALSE(bar->Owner().IsActiveSelf());

  bar->ShowHealthBar();
  EXPECT_TRUE(bar->Owner().IsActiveSelf());
  bar->DisableCharacterBar();
  // Disabling is final for this use of the bar: the call that brought it back a moment ago now
  // does nothing.
  bar->ShowHealthBar();
  EXPECT_FALSE(bar->Owner().IsActiveSelf());
}

TEST_F(BarsTest, ShowsThreeEffectsAtMost) {
  bar->AddBuff("Burn", nullptr, 1);
  bar->AddBuff("Slow", nullptr, 2);
  bar->AddBuff("Hex", nullptr, 3);
  // The fourth effect finds no room and isn't shown. Adding Slow again changes its number in
  // place, and 0 shows as an empty label.
  bar->AddBuff("Might", nullptr, 4);
  bar->AddBuff("Slow", nullptr, 0);
  bar->RemoveBuff("Might");
  EXPECT_THAT(BuffNumbers(), testing::ElementsAre("1", "", "3"));

  bar->RemoveBuff("Burn");
  // With Burn gone there is room, and the new effect goes to the end of the row.
  bar->AddBuff("Might", nullptr, 4);
  EXPECT_THAT(BuffNumbers(), testing::ElementsAre("", "3", "4"));
}

TEST_F(BarsTest, ComesBackFromItsPoolAsNew) {
  bar->AddBuff("Burn", nullptr, 1);
  bar->AddSpecialBuff("Hex", nullptr, 2);
  bar->ShowBuffFooter();
  bar->SetUltimate(5);
  bar->SetShield(300);
  // Three frames leave the shield's animation under way, and the fall to zero starts on top of it,
  // so the bar goes back to its pool in the middle of its changes.
  game.Step(3);
  bar->SetHealth(0, 0, true);
  bar->DisableCharacterBar();
  const auto used = bar;
  bar->ReturnToPool();
  TakeBar();
  bar->SetShield(0);
  // Long enough for a leftover animation to finish and spoil the new values.
  game.Wait(1);

  // The remaining checks mean something only if the pool handed out the same bar again.
  ASSERT_EQ(bar, used);
  EXPECT_TRUE(bar->Owner().IsActiveSelf());
  EXPECT_FLOAT_EQ(Share("Current"), 1);
  EXPECT_TRUE(bar->Owner().GetComponentsInChildren<BuffView>().empty());
  EXPECT_FALSE(game.Sees("Ultimate/On"));
}

TEST_F(BarsTest, ATextWaitsRisesInItsColourAndReturnsToItsPool) {
  const auto text = Pools().GetObject<CombatText>(CombatText::PoolName, canvas);
  const auto label = text->Owner().GetComponentInChildren<Label>(Among::All);
  text->Show("12", {640, 300, 0}, 0.5f, "Heal");
  EXPECT_NE(label->GetColor(), Color::White());
  // Still within the delay of 0.5 seconds, so the text is not in view yet.
  game.Wait(0.4);
  EXPECT_FALSE(game.Sees("12"));

  // A second call on a waiting text replaces the first, delay included. A name that has no colour
  // of its own gives white, which also shows that the colour of the heal is gone.
  text->Show("34", {640, 300, 0}, 0.5f, "NoSuchController");
  EXPECT_EQ(label->GetColor(), Color::White());
  game.Wait(1.1);
  EXPECT_TRUE(game.Sees("34"));
  EXPECT_GT(label->Owner().LocalPosition().y, 0);
  // That makes 1.5 seconds since the call: the text has faded from view and its pool can hand it
  // out again.
  game.Wait(0.4);
  EXPECT_FALSE(game.Sees("34"));
  EXPECT_EQ(Pools().GetObject<CombatText>(CombatText::PoolName, canvas), text);
}

}  // namespace

}  // namespace Zendra::Vantorra::Game::Core::Combats
