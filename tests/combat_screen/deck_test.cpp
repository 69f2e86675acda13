/*
 * Drives the hand of cards with taps, holds and drags, and checks the order of the cards, the
 * actions they publish and how they are drawn. Nothing answers a played card by itself: a test
 * that wants it gone or merged calls the battle's RemoveCard or MergeCard, as the battle would.
 * Most checks of the order go through Shown after Settle, because positions are exact only once
 * the slides have ended. Cards are named by slot, with Card0 at the right, so a name passes to
 * another card when the hand changes, while hand keeps the cards as they were dealt.
 */
#include "combat_screen/cards/card_parts.h"
#include "combat_screen/deck/grid_layout.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/meshes/mesh.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/graphics/texture.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "tests/combat_screen/hybrid_screen_test.h"

namespace Zendra::Vantorra::Game::Core::Combats {
namespace {

using Hybrid::CardLostReason;
using testing::ElementsAre;
using testing::IsEmpty;

// The distance between neighbouring cards, the same 184 that Shown expects. Drags are measured in
// it.
constexpr float Slot = 184;

class Deck : public HybridScreenTest {
 protected:
  // About 0 while the hand is up for the player; the tests take anything below -100 as put away.
  float HandHeight() const { return deck->Owner().Find("Hand")->LocalPosition().y; }
  bool Shows(int slot, const std::string& part) const {
    return deck->Cards().at(slot)->Owner().Find(part)->IsActiveInHierarchy();
  }
  // Reads the first renderer found in the card, which is 0 at rest and higher while the card is
  // dragged.
  int SortingOrderOf(int slot) const {
    return deck->Cards().at(slot)->Owner().GetComponentInChildren<Renderer>()->SortingOrder();
  }
};

TEST(GridLayout, SlotsRunFromRightToLeftAndCardsSwapBeyondHalfWay) {
  const auto xs = [](float space, int count) {
    std::vector<float> all;
    for (const Vec3 slot : GridLayout(160, space, 1).GetAllSlotPositions(count)) all.push_back(slot.x);
    return all;
  };
  EXPECT_THAT(xs(0, 4), ElementsAre(240, 80, -80, -240));
  // A space of 10 makes the step 170, and the row is then not centred on zero: three slots centre
  // on -10 and four on -5.
  EXPECT_THAT(xs(10, 3), ElementsAre(160, -10, -180));
  EXPECT_THAT(xs(10, 4), ElementsAre(250, 80, -90, -260));
  EXPECT_THAT(xs(10, 0), IsEmpty());

  // The third argument multiplies the drag. The slots are 160, 0 and -160, so a drag of 40 moves a
  // card by 80, exactly half a slot, and swaps nothing, while 40.5 moves it by 81 and does.
  const GridLayout grid(160, 0, 2);
  const auto slots = grid.GetAllSlotPositions(3);
  const auto drag = [&](int index, float by) { return grid.GetPositionsWhenDragging(by, slots[index], index, slots); };
  EXPECT_EQ(drag(1, 40).Affected, std::nullopt);
  EXPECT_EQ(drag(1, 40.5f).Affected, 0u);
  EXPECT_EQ(drag(1, -40.5f).Affected, 2u);
  // Beyond either end there is no neighbour to swap with, yet the card still follows the finger:
  // 160 + 2 * 200 = 560.
  EXPECT_EQ(drag(2, -200).Affected, std::nullopt);
  EXPECT_EQ(drag(0, 200).Affected, std::nullopt);
  EXPECT_EQ(drag(0, 200).Position, Vec3(560, 0, 0));
}

TEST_F(Deck, ATapPlaysACardAndItsNeighboursMerge) {
  DealFour();
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(std::ranges::count(outside->Sounds, "UI_Cards_Deal"), 4);

  game.Tap("Card1").TapOver("Card0");
  // The tap over Card0 came while the first play was still unanswered, and must publish nothing.
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].CardId, hand[1].Id);
  // A play has no position; a move carries the slot that the card was dropped on.
  EXPECT_EQ(actions[0].Position, std::nullopt);

  Battle().RemoveCard({hand[1], CardLostReason::CardPlayed});
  // The merged card is made here, so it gets number 5. It stands at the right with card 4 beside
  // it, since cards 1 and 3 went into it.
  Battle().MergeCard({MakeCard("Dorvik", 0, 2), {hand[0], hand[2]}});
  game.Wait(0.15).Screenshot("deck/use").Wait(0.72).Screenshot("deck/merge");
  EXPECT_FALSE(deck->TakesInput());
  Settle();
  EXPECT_THAT(Shown(), ElementsAre(5, 4));
  EXPECT_TRUE(Shows(0, "Silver") && !Shows(0, "Bronze"));
  EXPECT_EQ(outside->Sounds.back(), "UI_Cards_Merge");

  // These reuse the views that the use and the merge left shrunk and displaced.
  for (int i = 0; i < 3; ++i) Battle().AddCard({MakeCard("Quilby", i)});
  Battle().RemoveCard({hand[3], CardLostReason::CharacterDied});
  Settle();
  EXPECT_THAT(Shown(), ElementsAre(5, 6, 7, 8));
  // A face that kept the shrinking or shift of an earlier animation would have a matrix that
  // differs from its card's.
  for (const auto& card : deck->Cards())
    EXPECT_EQ(card->Owner().Find("Face")->WorldMatrix(), card->Owner().WorldMatrix());
  EXPECT_TRUE(Shows(3, "Ultimate") && !Shows(3, "Bronze"));
}

TEST_F(Deck, ATapWhileTheHandClosesUpPlaysOnlyACardThatWasUnderTheFingerBefore) {
  const auto cardAt = [](Vec2 point) -> Ref<CardView> {
    const auto hit = Input::HitUi(point);
    return hit ? hit->GetComponentInParents<CardView>() : nullptr;
  };
  // Presses during the slide and releases only after the deck takes input again, so what was under
  // the finger before the slide decides, not what is there at the release.
  const auto pressWhile = [&](Vec2 point, const std::function<bool()>& sliding) {
    game.WaitUntil(sliding, "the slide");
    SystemOf<Input>().Post({Input::Action::Kind::Press, point});
    game.Step();
    Settle();
    SystemOf<Input>().Post({Input::Action::Kind::Release, point});
    game.Step();
  };
  const auto between = [](const char* from, const char* to, float fraction) {
    return Lerp(ScreenReader().Find(from).Point, ScreenReader().Find(to).Point, fraction);
  };
  DealFour();
  // On the card to be played, a little way towards its right neighbour, which slides over the place.
  const Vec2 played = between("Card1", "Card0", 0.35f);
  const Ref<CardView> neighbour = deck->Cards().at(0);
  const float start = neighbour->Owner().LocalPosition().x;
  ASSERT_NE(cardAt(played), neighbour);
  game.Tap("Card1");
  Battle().RemoveCard({hand[1], CardLostReason::CardPlayed});
  pressWhile(played, [&] { return cardAt(played) == neighbour && neighbour->Owner().LocalPosition().x < start - 1; });
  ASSERT_EQ(actions.size(), 1u) << "the neighbour was played";

  // A card that was under the finger when its slide began is played.
  const Vec2 held = between("Card0", "Card1", 0.1f);
  game.Tap("Card2");
  Battle().RemoveCard({hand[3], CardLostReason::CardPlayed});
  const float before = neighbour->Owner().LocalPosition().x;
  pressWhile(held, [&] { return neighbour->Owner().LocalPosition().x < before - 20; });
  ASSERT_EQ(cardAt(held), neighbour);
  // The plays of Card1 and Card2 come first, so the held card is the third.
  ASSERT_EQ(actions.size(), 3u);
  EXPECT_EQ(actions[2].CardId, hand[0].Id);
}

TEST_F(Deck, ACardThatTheBattleWouldRefuseIsNotPlayed) {
  DealFour();
  Battle().SetCardRule([&](const Guid& id) { return id != hand[0].Id; });
  game.Tap("Card0");
  Battle().SetWhenCardsCanBePlayed(false);
  game.Tap("Card1").Tap("Skip");
  // A refused tap must not leave the deck waiting for an answer that will not come.
  EXPECT_TRUE(deck->TakesInput());

  Battle().SetWhenCardsCanBePlayed(true);
  Battle().SetWhenAllEnemiesAreDefeated(true);
  // The rule still refuses hand[0], so this taps a card that could be played. With the enemies
  // defeated, the tap puts the hand away instead.
  game.Tap("Card1").Wait(1);
  EXPECT_LT(HandHeight(), -100);
  EXPECT_FALSE(game.Sees("Skip"));
  EXPECT_THAT(actions, IsEmpty());
}

TEST_F(Deck, AHoldShowsTheInformationUntilTheReleaseAndPlaysNothing) {
  Deal({MakeCard("Pellarin", 1)});
  const std::string name = hand[0].Ability->Name;
  // At 0.15 seconds the press still counts as a tap; at 0.65 it has become a hold.
  game.Press("Card0").Wait(0.15);
  EXPECT_FALSE(game.Sees(name));
  game.Wait(0.5);
  EXPECT_TRUE(game.Sees(name) && game.Sees(hand[0].Ability->Description));
  EXPECT_TRUE(deck->Owner().Find("CardSelectGreen"));

  // Shown again while it is still folding away.
  game.Release();
  Service<SignalBus>().Fire(CardLongTapSignal{hand[0].Id});
  EXPECT_TRUE(game.Wait(0.5).Sees(name));

  // While the information is open a tap closes it, and must not also play the card beneath.
  game.Tap("Card0").Wait(0.3);
  EXPECT_FALSE(game.Sees(name));
  EXPECT_FALSE(deck->Owner().Find("CardSelectGreen"));
  EXPECT_THAT(actions, IsEmpty());
}

TEST_F(Deck, ADragMovesACardAtAnyWindowSizeAndSpeed) {
  DealFour();
  // Less than half a slot, so the card slides back and no move is published.
  game.Drag("Card0", {-0.4f * Slot, 0});
  Settle();
  EXPECT_THAT(actions, IsEmpty());
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4));

  // 2.2 slots end nearest to slot 2. The two cards passed shift by one place each, which gives 2,
  // 3, 1, 4 rather than an exchange of two cards.
  game.Drag("Card0", {-2.2f * Slot, 0});
  Settle();
  EXPECT_THAT(Shown(), ElementsAre(2, 3, 1, 4));
  // The whole drag takes a single frame, so the card jumps over the slots between without being
  // seen in them.
  game.Resize({2520, 1080}).Drag("Card3", {3 * Slot, 0}, Driver::FrameSeconds);
  Settle();
  EXPECT_THAT(Shown(), ElementsAre(4, 2, 3, 1));
  EXPECT_THAT(actions, ElementsAre(Hybrid::CombatAction{hand[0].Id, 2}, Hybrid::CombatAction{hand[3].Id, 0}));
}

TEST_F(Deck, ARefusedOrInterruptedDragSlidesBack) {
  DealFour();
  Battle().SetWhenCardsCanBePlayed(false);
  game.Drag("Card0", {-2 * Slot, 0});
  Settle();
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4));

  Battle().SetWhenCardsCanBePlayed(true);
  // Scheduled before the drag, since Drag itself runs the frames: the card is lost 0.7 seconds
  // into a drag of two seconds.
  CallAfter(deck, 0.7f, [&] {
    EXPECT_GT(SortingOrderOf(0), 0);
    Battle().RemoveCard({hand[3], CardLostReason::CharacterDied});
  });
  game.Drag("Card0", {-3 * Slot, 0}, 2);
  Settle();
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3));
  // The interrupted card must also go back to the drawing order of its neighbours, or it would
  // stay in front of them.
  EXPECT_EQ(SortingOrderOf(0), 0);

  Battle().SetWhenAllEnemiesAreDefeated(true);
  game.Drag("Card0", {-Slot, 0}).Wait(1);
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3));
  EXPECT_LT(HandHeight(), -100);
  EXPECT_THAT(actions, IsEmpty());
}

TEST_F(Deck, ComesUpForThePlayerHoweverShortTheEnemiesTurnWas) {
  Deal({MakeCard("Dorvik", 0)});
  for (const double enemyTurn : {0.0, 0.1, 0.35, 1.0}) {
    Battle().AddCard({MakeCard("Dorvik", 1)});
    // With input off beforehand, Settle cannot return at once on what was left from the last turn;
    // it waits for the hand to come up again.
    deck->ForceDisableInput();
    Battle().StartTurn(CombatantType::Npc);
    game.Wait(enemyTurn);
    StartPlayerTurn(1);
    Settle();
    EXPECT_NEAR(HandHeight(), 0, 0.01) << enemyTurn;
  }

  Battle().StartTurn(CombatantType::Npc);
  game.Wait(1);
  // A card added during the enemies' turn stays out of the deck until the player's turn begins:
  // five are shown here, the sixth after it.
  Battle().AddCard({MakeCard("Dorvik", 0)});
  game.Wait(1).TapOver("Card0");
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(actions, IsEmpty());
  StartPlayerTurn(1);
  Settle();
  EXPECT_EQ(Shown().size(), 6u);
}

TEST_F(Deck, LocksEveryCardOfADisabledAbilityAlsoThoseThatComeLater) {
  DealFour();
  const Guid slash = hand[0].Ability->Id;
  // Disabled before the next cards arrive, and nothing waits in between, so the lock must reach
  // cards already in the hand, a card that is dealt and the result of a merge.
  Battle().CombatModel().OnAbilityDisabled({}, slash);
  const auto dealt = MakeCard("Dorvik", 0);
  Battle().RemoveCard({hand[3], CardLostReason::CardPlayed});
  Battle().AddCard({dealt});
  Battle().MergeCard({MakeCard("Dorvik", 0, 2), {hand[2], dealt}});
  Battle().AddCard({MakeCard("Dorvik", 0)});
  Settle();
  // The hand is now cards 1, 2, the merged one and the last one added. Only slot 1 holds another
  // ability.
  for (const int slot : {0, 2, 3}) {
    EXPECT_TRUE(Shows(slot, "Lock"));
    game.TapOver(fmt::format("Card{}", slot));
  }
  EXPECT_FALSE(Shows(1, "Lock"));
  EXPECT_THAT(actions, IsEmpty());

  Battle().CombatModel().OnAbilityEnabled({}, slash);
  game.Wait(0.5).Tap("Card2");
  EXPECT_FALSE(Shows(0, "Lock") || Shows(2, "Lock"));
  EXPECT_EQ(actions.size(), 1u);
}

TEST_F(Deck, ShowsTheHeroOnlyInsideTheCard) {
  Deal({MakeCard("Gorrund", 0)});
  const CardView& card = *deck->Cards()[0];
  // The two pictures differ in the hero alone, so each pixel that differs is one that the hero
  // covers.
  const Bitmap with = SystemOf<Graphics>().Screenshot();
  card.Owner().Find("Hero")->SetActive(false);
  const Bitmap without = SystemOf<Graphics>().Screenshot();

  const Rect frame = Canvas::Of(card.Owner())->ScreenRectOf(card.RootTransform());
  int inside = 0, beyond = 0;
  for (int i = 0; i < std::ssize(with.Pixels); ++i) {
    if (with.Pixels[i] != without.Pixels[i])
      ++(frame.Contains({i % with.Width, with.Height - i / with.Width}) ? inside : beyond);
  }
  EXPECT_GT(inside, frame.Size.x * frame.Size.y / 4);
  EXPECT_EQ(beyond, 0);
}

TEST_F(Deck, ACardsPicturesGoToTheDriverNoLargerThanTheWindowShowsThem) {
  Deal({MakeCard("Dorvik", 0), MakeCard("Quilby", 2)});
  const auto texture = [&](int slot, const char* part) {
    return deck->Cards().at(slot)->Owner().Find(part)->GetComponent<Renderer>()->OwnMaterial().MainTexture();
  };
  const auto frame = texture(1, "Bronze"), ultimate = texture(0, "Ultimate"), icon = texture(1, "Type");
  // The frames' files are drawn twice their size in units; a card of 180 units is 120 pixels wide here.
  game.Resize({1280, 720}).Wait(0.2);
  SystemOf<Graphics>().Screenshot();
  // Half of 360 by 540 still covers a card 120 pixels wide; half again, 90, would not. At 2560 x
  // 1440 the card is 240 pixels wide, more than 180, so the whole picture is needed.
  EXPECT_EQ(frame->StoredSize(), glm::ivec2(180, 270));
  EXPECT_EQ(ultimate->StoredSize(), glm::ivec2(180, 270));
  EXPECT_EQ(icon->StoredSize(), glm::ivec2(64));
  // Twice as large, it needs them whole; and shrinking the window again keeps what was needed.
  for (const glm::ivec2 window : {glm::ivec2(2560, 1440), glm::ivec2(1280, 720)}) {
    game.Resize(window).Wait(0.2);
    SystemOf<Graphics>().Screenshot();
    EXPECT_EQ(frame->StoredSize(), glm::ivec2(360, 540));
    EXPECT_EQ(ultimate->StoredSize(), glm::ivec2(360, 540));
    EXPECT_EQ(icon->StoredSize(), glm::ivec2(128));
  }
}

TEST_F(Deck, AFrameIsDrawnAsARingAroundItsClearMiddleWithThePixelsOfTheWholeQuad) {
  game.Resize({1280, 720});
  // Levels 1, 2 and 3 and an ultimate bring each of the four kinds of frame into the hand once.
  Deal({MakeCard("Dorvik", 0, 1), MakeCard("Quilby", 1, 2), MakeCard("Pellarin", 0, 3), MakeCard("Morvash", 2)});
  const auto quad = Instantiate(LoadTemplate("UI/Cards/_Picture"))->GetComponent<MeshRenderer>()->SharedMesh();
  std::vector<Ref<MeshRenderer>> frames;
  for (const auto& view : deck->Cards()) {
    for (const char* name : {"Bronze", "Silver", "Gold", "Ultimate"}) {
      if (SceneObject& frame = *view->Owner().Find(name); frame.IsActiveInHierarchy())
        frames.push_back(frame.GetComponent<MeshRenderer>());
    }
  }
  ASSERT_EQ(frames.size(), 4u);
  // Each card is drawn afresh, as one that moves is, rather than copied from its picture.
  const auto drawn = [&](bool asRings) {
    for (const auto& frame : frames) {
      frame->Owner().GetComponent<CardPicture>()->SetEnabled(asRings);
      // Disabling CardPicture leaves the mesh that it chose, so the quad is put in by hand.
      // Enabling it again brings the ring back.
      if (!asRings) frame->SetSharedMesh(quad);
    }
    for (const auto& view : deck->Cards()) {
      view->Owner().GetComponent<RenderGroup>()->SetEnabled(false);
      view->Owner().GetComponent<RenderGroup>()->SetEnabled(true);
    }
    return SystemOf<Graphics>().Screenshot();
  };

  struct Case {
    glm::ivec2 Window;
    Vec3 Turn;
    float Scale;
    bool IsRing = true;
  };
  // In turn, since a texture that was shown larger keeps its size. A card is 120 pixels wide at 1280 x 720, and its
  // frame's texture 180 texels until it is shown wider: the ring's margin is 8 texels, then 14 where a pixel spans
  // two or more. A card shown tiny has no middle left.
  const Case cases[] = {{{1280, 720}, Vec3(0), 1},
                        {{1280, 720}, {0, 38, 0}, 1},
                        {{1280, 720}, {30, 0, 0}, 1},
                        {{1280, 720}, {0, 0, 25}, 1},
                        {{1280, 720}, Vec3(0), 0.8f},
                        {{1280, 720}, {0, 20, 0}, 0.7f},
                        {{1280, 720}, Vec3(0), 0.05f, false},
                        {{1920, 1080}, {20, -30, 10}, 1},
                        {{2560, 1440}, Vec3(0), 1},
                        {{1280, 720}, Vec3(0), 1}};
  for (const Case& shown : cases) {
    SCOPED_TRACE(fmt::format("{}x{}, turned by {}, {}, {}, at {}", shown.Window.x, shown.Window.y, shown.Turn.x,
                             shown.Turn.y, shown.Turn.z, shown.Scale));
    game.Resize(shown.Window).Wait(0.1);
    for (const auto& view : deck->Cards()) {
      SceneObject& face = *view->Owner().Find("Face");
      face.SetLocalEuler(shown.Turn);
      face.SetLocalScale(Vec3(shown.Scale));
    }
    // The rings are drawn second, so the index counts below are those of the meshes that
    // CardPicture chose. A ring has 24 indices, eight triangles, and the plain quad has 6.
    const Bitmap whole = drawn(false), ring = drawn(true);
    for (const auto& frame : frames) EXPECT_EQ(frame->SharedMesh()->Contents().Indices.size(), shown.IsRing ? 24u : 6u);
    // The ring's triangles round their own planes, by a level or two of 255 where the frame's colours change fast.
    int most = 0;
    for (std::size_t i = 0; i < whole.Pixels.size(); ++i) {
      const Pixel a = whole.Pixels[i], b = ring.Pixels[i];
      most = std::max({most, std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B), std::abs(a.A - b.A)});
    }
    EXPECT_LE(most, 2);
  }
}

TEST_F(Deck, AFullHandFitsEveryWindow) {
  OpenBundle("Green_Environment_001");
  SystemOf<World>().LoadScene("Green_Environment_001", LoadMode::Additive);
  Deal({MakeCard("Dorvik", 2), MakeCard("Quilby", 0, 3), MakeCard("Pellarin", 1), MakeCard("Dorvik", 0, 2),
        MakeCard("Quilby", 1), MakeCard("Pellarin", 0), MakeCard("Morvash", 1)});
  Battle().CombatModel().OnAbilityDisabled({}, hand[4].Ability->Id);
  Battle().SetMovesCounter(3);
  Bus().Publish(AbilityCardUseMessage(hand[0].Id));
  for (const int width : {960, 1680, 1280}) {
    game.Resize({width, 720}).Wait(0.5).Screenshot(fmt::format("deck/hand_{}", width));
    // The outermost cards and the buttons are the first to run off a narrow window or cover each
    // other.
    for (const char* target : {"Card0", "Card6", "Skip", "Speed", "Back"}) EXPECT_TRUE(game.CanTap(target)) << target;
  }
  // The software renderer pays for every triangle: the heroes of a full hand cost less than those of the stage.
  const auto heroes = [&](bool shown) {
    for (const auto& card : deck->Cards()) card->Owner().Find("Hero")->SetActive(shown);
    SystemOf<Graphics>().Screenshot();
    return SystemOf<Graphics>().Counts().Triangles;
  };
  // Hidden first and shown second: the difference is the heroes' own cost, and they are left
  // visible for the last picture.
  const auto without = heroes(false);
  EXPECT_LE(heroes(true) - without, 45'000u);
  game.Resize({1920, 1080}).Press("Card0").Wait(0.8).Screenshot("deck/information");
}

TEST_F(Deck, ThePoolChecksWhatItHandsOutAndTakesBack) {
  const auto slash = MakeCard("Dorvik", 0);
  const auto original = LoadTemplate<CardView>(DeckView::UiCardsCardPath);
  const auto& factory = Service<CardViewPoolAdapterFactory>();
  // Making the card above is what put Dorvik among the combatants.
  const auto dorvik = Battle().GetCurrentCombatants().at(0);
  EXPECT_THROW(factory.Create(original, {}), ArgumentException);

  // Heroes may share abilities.
  const auto pool = factory.Create(original, {dorvik, dorvik});
  // The pool serves the abilities of the heroes it was created with, and Quilby is not one of
  // them, although making this card adds him to the team.
  EXPECT_THROW(pool->Get(MakeCard("Quilby", 0), &screen->Owner()), NullReferenceException);
  const auto view = pool->Get(slash, &screen->Owner());
  pool->Return(view);
  EXPECT_THROW(pool->Return(view), KeyNotFoundException);
  // A returned view is handed out again, rather than a new one being made.
  EXPECT_EQ(pool->Get(slash, &screen->Owner()), view);
}

TEST_F(Deck, LeavesNothingBehindWhenItGoesInMidAnimation) {
  const auto visit = [&] {
    DealFour();
    Battle().MergeCard({MakeCard("Dorvik", 0, 2), {hand[0], hand[2]}});
    Battle().RemoveCard({hand[1], CardLostReason::CardPlayed});
    game.Wait(0.9);
    Ui().Remove(screen);
    game.Wait(1);
    // The battle outlives the screen, so a card added now must not reach the deck that is gone or
    // create objects for it.
    Battle().AddCard({hand[0]});
    return SystemOf<World>().ObjectCount();
  };
  // The first visit sets the measure, so whatever is loaded once and kept does not count as left
  // behind. The second needs the new screen and deck, since Deal waits on the deck.
  const std::size_t objects = visit();
  screen = Ui().CreateAndShow<CombatHybridScreen>(UiId::CombatHybrid);
  deck = screen->Owner().GetComponentInChildren<DeckView>();
  EXPECT_EQ(visit(), objects);
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Core::Combats
