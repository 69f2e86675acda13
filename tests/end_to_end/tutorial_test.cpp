#include <cstdlib>
#include <random>
#include <set>

#include "combat_scene/model/combat_service.h"
#include "combat_screen/deck/deck_view.h"
#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/ui/ui_service.h"
#include "platform/graphics/window.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "services/characters/character_service.h"
#include "services/cloud/sdk/local_cloud.h"
#include "services/ftue/ftue_service.h"
#include "tests/support/game/battle_player.h"
#include "tests/support/game/tutorial_player.h"
#include "tutorial/overlay/highlight_view.h"
#include "tutorial/overlay/text_dialog_view.h"

namespace Zendra::Vantorra::Game {
namespace {

using testing::HasSubstr;

Rect ScreenAreaOf(const SceneObject& object) {
  return Canvas::Of(object)->ScreenRectOf(*object.GetComponent<UiRect>());
}

bool Overlap(const SceneObject& one, const SceneObject& other) {
  return !ScreenAreaOf(one).Overlap(ScreenAreaOf(other)).IsEmpty();
}

std::vector<Ref<SceneObject>> AllTagged(const std::string& tag) {
  std::vector<Ref<SceneObject>> found;
  SystemOf<World>().Walk(Among::Active, [&](SceneObject& object) {
    if (object.Tag() == tag) found.emplace_back(&object);
    return true;
  });
  return found;
}

/// The speech's bubble and its tap hint, while someone speaks.
struct Speech {
  Ref<SceneObject> Bubble;
  Ref<SceneObject> TapHint;
};

Speech FindSpeech() {
  const auto view = SystemOf<World>().FindFirst<Tutorial::FtueTextDialogView>();
  const auto bubble = view ? view->Owner().Find("Top/Speech/Bubble") : nullptr;
  if (!bubble || !bubble->IsActiveInHierarchy()) return {};
  return {bubble, view->Owner().Find("Top/TapHint")};
}

/// Whatever the tap hint hides of the screens below: a label, or a picture as small as a symbol.
std::vector<std::string> MarksUnder(const SceneObject& hint) {
  const SceneObject* overlay = &hint;
  while (overlay->Parent()) overlay = overlay->Parent().Get();
  std::vector<std::string> hidden;
  SystemOf<World>().Walk(Among::Active, [&](SceneObject& object) {
    if (object.IsWithin(*overlay) || !Canvas::Of(object) || !object.FindComponent<UiRect>()) return true;
    const auto label = object.FindComponent<Label>();
    const auto image = object.FindComponent<Image>();
    const Rect area = ScreenAreaOf(object);
    const bool isSymbol =
        image && image->GetSprite() && std::max(area.Size.x, area.Size.y) <= 0.1f * Window::ScreenSize().y;
    if ((label && !label->Text().empty()) || isSymbol) {
      if (Overlap(hint, object)) hidden.push_back(label ? label->Text() : object.Name());
    }
    return true;
  });
  return hidden;
}

class TheTutorial : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  bool IsTarnwick() const { return GetParam(); }
  TutorialPlayer Begin() {
    return TutorialPlayer(Launch({.WithTutorial = true, .ApplicationId = IsTarnwick() ? TarnwickId : ""}));
  }
  static const FtueModel& Progress() { return Service<FtueService>().GetModel(); }

  /// What the speech hides of every fighter's health bar, each card, the turn order and the ability buttons.
  static std::vector<std::string> WhatTheSpeechHidesOfTheBattle() {
    const auto areaOf = [](SceneObject& object) { return ScreenAreaOf(object); };
    const auto bubble = FindSpeech().Bubble;
    if (!bubble) return {};
    std::vector<std::pair<std::string, Ref<SceneObject>>> sights;
    for (const char* tag : {"TurnOrder", "AbilityButton1", "AbilityButton4"}) {
      sights.emplace_back(tag, SystemOf<World>().FindByTag(tag, Among::Active));
    }
    for (int i = 0; i < 8; ++i) {
      for (const char* format : {"PlayerCharacterHealthBar{}", "NpcCharacterHealthBar{}", "Card{}"}) {
        const std::string tag = fmt::format(fmt::runtime(format), i);
        const auto object = SystemOf<World>().FindByTag(tag, Among::Active);
        // The tag sits on the dots below a bar: the bar itself is two levels up.
        const bool isBar = object && !tag.starts_with("Card");
        sights.emplace_back(tag, isBar ? object->Parent()->Parent() : object);
      }
    }
    std::vector<std::string> hidden;
    for (const auto& [tag, object] : sights) {
      if (object && !areaOf(*bubble).Overlap(areaOf(*object)).IsEmpty()) hidden.push_back(tag);
    }
    return hidden;
  }

  /// What the speech hides of each screen's top row, its titles, its top buttons and the player's resources, and of
  /// what a chest paid.
  static std::vector<std::string> WhatTheSpeechHidesOfTheScreen() {
    const auto bubble = FindSpeech().Bubble;
    if (!bubble) return {};
    std::vector<std::string> hidden;
    for (const char* tag : {"ScreenTitle", "TopBarButton", "Resources", "Reward"}) {
      for (const auto& object : AllTagged(tag)) {
        if (Overlap(*bubble, *object)) hidden.push_back(object->Path());
      }
    }
    return hidden;
  }

  void ExpectEverythingDoneOnce() {
    EXPECT_EQ(Progress().StepsCompleted.StepsCompleted.size(), Progress().Steps->size());
    EXPECT_EQ(network.Count("combat/resolve"), 1);
    EXPECT_EQ(Service<ICharacterService>().Get(AsGuid("character:Dorvik"))->Owned().Level, 2);
    EXPECT_EQ(server.Balance("currency_soft"), 500 + 210 - 40 - 500);
  }
};

INSTANTIATE_TEST_SUITE_P(Editions, TheTutorial, testing::Bool(),
                         [](const auto& info) { return info.param ? "Tarnwick" : "Vantorra"; });

// VANTORRA_FILM=1 keeps a picture of every request.
TEST_P(TheTutorial, IsFinishedByDoingWhatItPointsAt) {
  TutorialPlayer player = Begin();
  // In every frame, also while the speech slides in or out and while the fighters come in.
  std::set<std::string> hiddenInAFrame;
  int framesLightingTheRoyalChest = 0;
  const Subscription frames = game->OnFrameEnded.Subscribe([&] {
    for (const std::string& tag : WhatTheSpeechHidesOfTheBattle()) hiddenInAFrame.insert(tag);
    // Only the wooden chest is ever lit, and its light keeps off the royal one beside it, also while it comes in.
    const auto light = SystemOf<World>().FindFirst<Tutorial::FtueHighlightView>();
    const auto royal = SystemOf<World>().FindByTag("FancyGachaButton", Among::Active);
    const auto isLit = [&] { return light->Owner().Find("Focus/Frame")->GetComponent<UiGroup>()->Alpha() > 0; };
    if (light && royal && isLit() && Overlap(*light->Owner().Find("Focus"), *royal)) ++framesLightingTheRoyalChest;
  });
  int requests = 0;
  player.BeforeActing = [&] {
    const auto name = fmt::format("tutorial/{}_{:02}", IsTarnwick() ? "tarnwick" : "vantorra", ++requests);
    if (std::getenv("VANTORRA_FILM"))
      game->Wait(0.3).ScreenshotAtEveryShape(name).Screenshot(name + "_large", {1920, 1080});
    EXPECT_THAT(WhatTheSpeechHidesOfTheBattle(), testing::IsEmpty()) << "at " << name;
    EXPECT_THAT(WhatTheSpeechHidesOfTheScreen(), testing::IsEmpty()) << "at " << name;
    if (const auto hint = FindSpeech().TapHint; hint && game->Sees("Tap to continue")) {
      EXPECT_THAT(MarksUnder(*hint), testing::IsEmpty()) << "under the tap hint at " << name;
    }
  };
  player.Play();
  EXPECT_THAT(hiddenInAFrame, testing::IsEmpty());
  EXPECT_EQ(framesLightingTheRoyalChest, 0);

  ExpectEverythingDoneOnce();
  EXPECT_LT(Time().Game, 5 * 60) << "a reader needs as long again";
  // It leaves the player at home, with the islands before them.
  EXPECT_FALSE(game->IsOpen(UiId::GachaScreen) || game->IsOpen(UiId::GachasMainScreen));
  game->Tap("HeroesButton").WaitFor("HeroList").Back().Tap("Greenhollow").WaitFor("Chapter 1");
  game.reset();
  const auto events = ReadFile(dataFolder.Path() / LocalCloud::AnalyticsFile);
  for (const char* label : {"Level0Started", "TapToDismissInstructions0", "OpenHumanCampaign", "Level1Finished"})
    EXPECT_THAT(events, HasSubstr(label));
}

// The window has another shape for each edition, so this also shows that the hand finds its targets in those.
TEST_P(TheTutorial, IsNotDerailedByWrongTapsDragsOrTheBackKey) {
  TutorialPlayer player = Begin();
  game->Resize(IsTarnwick() ? glm::ivec2(960, 720) : glm::ivec2(1680, 720));
  std::mt19937 random(7);
  const auto anywhere = [&] { return Vec2(Window::ScreenSize()) * Vec2(random() % 100, random() % 100) * 0.01f; };
  const auto isGuided = [] { return SystemOf<World>().FindScene("Ftue") && Service<FtueService>().GetCurrentStep(); };
  const auto misbehave = [&] {
    for (int i = 0; i < 6 && isGuided(); ++i) game->TapAt(anywhere()).Back().Step(random() % 4);
  };
  player.BeforeActing = [&] {
    const auto* waiting = Progress().CurrentStepBehaviour;
    if (waiting->Type == FtueStepBehaviourType::WaitForCardUse) {
      const auto cards = SystemOf<World>().FindFirst<Core::Combats::DeckView>()->Cards();
      for (const auto& card : cards) {
        const Ref<SceneObject> object = &card->Owner();
        if (game->CanTap(object)) game->Drag(object, {card == cards.front() ? -400 : 400, 0}).Wait(0.4);
      }
    } else if (waiting->Type == FtueStepBehaviourType::WaitForAnyCardMove) {
      game->Tap("Card2").TapOver("Card1").TapOver("Skip");
    }
    EXPECT_EQ(Progress().CurrentStepBehaviour, waiting);
    misbehave();
  };
  while (player.AwaitRequest()) {
    int requests = 0;
    player.Play([&] { return requests++ > 0; });
    misbehave();
  }
  ExpectEverythingDoneOnce();
}

// Over a screen whose top is full, the words drop below its title, top buttons and resources, and then slide
// aside from what the step lights, rather than hide any of them.
TEST_F(GameTest, TheTutorialsSpeechLeavesAScreensTopAndWhatIsLitInSight) {
  const std::string say = R"({"Type": "TextDialog", "FaceSprite": "Ftue/Faces/Dorvik", "FtueCharacterSide": "Left",
                              "Text": "A few words to read.", "AllowClick": true})";
  const auto steps = fmt::format(R"({{"Type": "FtueSteps", "Steps": [{{"Id": "Only",
    "ConditionList": [{{"Condition": "Location", "Value": "Main"}}], "BehaviourList": [
      {{"Type": "ShowHighlight", "ObjectTag": "Island_greenhollow", "AllowClickOnSelectedArea": true}},
      {{"Type": "HideHighlight"}}, {{"Type": "Wait", "WaitAmount": 1}}, {0},
      {{"Type": "ShowHighlight", "ObjectTag": "Level1Button", "HighlightSizeOffset": [40, 1400]}}, {0},
      {{"Type": "HideHighlight"}}]}}]}})",
                                 say);
  Launch({.WithTutorial = true, .BuiltInFiles = {{"Ftue/FtueStepsSolmara.json", steps}}});
  game->Tap("Accept").Wait(1);
  game->TapAt(ScreenAreaOf(*SystemOf<World>().FindByTag("Island_greenhollow")).Center()).WaitFor("Tap to continue");
  const auto expectInSight = [&](const char* moment) {
    const auto bubble = FindSpeech().Bubble;
    ASSERT_TRUE(bubble);
    for (const char* tag : {"ScreenTitle", "Resources"}) {
      const auto tagged = AllTagged(tag);
      EXPECT_FALSE(tagged.empty()) << tag;
      for (const auto& object : tagged) EXPECT_FALSE(Overlap(*bubble, *object)) << tag << ' ' << moment;
    }
    EXPECT_THAT(MarksUnder(*FindSpeech().TapHint), testing::IsEmpty()) << moment;
  };
  expectInSight("before the light");
  game->Wait(1).TapAt(Vec2(Window::ScreenSize()) * 0.5f).WaitFor("Tap to continue");
  expectInSight("beside the light");
  const auto light = SystemOf<World>().FindFirst<Tutorial::FtueHighlightView>()->Owner().Find("Focus");
  EXPECT_FALSE(Overlap(*FindSpeech().Bubble, *light));
  EXPECT_FALSE(Overlap(*FindSpeech().TapHint, *light));
}

TEST_P(TheTutorial, ResumesAfterAQuitInEveryStepAndNeverAsksTwiceForAPurchase) {
  // Each moment is used once: a step's start, its second request, and the first level's victory screen.
  std::set<std::string> moments;
  for (bool isOver = false; !isOver;) {
    TutorialPlayer player = Begin();
    const FtueStep* step = nullptr;
    int requests = 0;
    player.Play([&] {
      if (std::exchange(step, Progress().CurrentStep) != Progress().CurrentStep) requests = 0;
      if (game->IsOpen(UiId::VictoryScreen)) return moments.insert(step->Id + " won").second;
      return ++requests <= 2 && moments.insert(fmt::format("{} {}", step->Id, requests)).second;
    });
    isOver = !Progress().CurrentStep;
  }
  EXPECT_THAT(moments, testing::IsSupersetOf({"FirstLevel won", "Chest 1", "Farewell 1", "Farewell 2"}));
  ExpectEverythingDoneOnce();
}

// Only the first edition's scripted battle is played with cards; the other's is a classic battle.
class TheCardTutorial : public TheTutorial {};

INSTANTIATE_TEST_SUITE_P(Editions, TheCardTutorial, testing::Values(false), [](const auto&) { return "Vantorra"; });

// The scripted card battle deals its hand one card after another, and points at the last one dealt first.
TEST_P(TheCardTutorial, HasItsCardsDealtForAReaderInAHurry) {
  TutorialPlayer player = Begin();
  player.Play([this] { return game->CanTap("IntroForwardButton"); });
  while (game->CanTap("IntroForwardButton")) game->Tap("IntroForwardButton").Step(2);
  // On a device that manages two frames a second, each text goes with the first tap that it takes.
  const Vec2 middle = Vec2(Window::ScreenSize()) * 0.5f;
  for (int frame = 0; Progress().CurrentStepBehaviour->Type != FtueStepBehaviourType::WaitForCardUse; ++frame) {
    ASSERT_LT(frame, 4 * 60) << "the tutorial stopped at behaviour " << FtueService::GetStepBehaviourIndex(Progress());
    if (SystemOf<World>().FindFirst<Tutorial::FtueTextDialogView>()) game->TapAt(middle);
    game->RunFrame(0.5);
  }
  player.Play();
  ExpectEverythingDoneOnce();
}

// The first real battle can be lost or left, once or again. The tutorial leads back into it once, and then goes on.
class TheTutorialAfterALostLevel : public TheTutorial {
 protected:
  void Lose() {
    BattlePlayer battle(*game);
    while (battle.AwaitMove()) battle.Pass();
    game->WaitFor("DefeatScreen").Wait(2).Tap("Continue");
  }
  /// After a first move, which shows the tutorial that the battle is under way, or before any card is played.
  void Leave(bool isAfterAMove = true) {
    BattlePlayer battle(*game);
    battle.AwaitMove();
    if (isAfterAMove) {
      battle.Pass();
      battle.AwaitMove();
    }
    Service<IMessengerService>().Publish(ButtonEventMessage("GoToLevelSelectScreen"));
    game->WaitUntil([] { return !SystemOf<World>().FindScene(SceneNames::CombatHybrid); }, "the way home");
  }
  void FinishAfter(const std::vector<std::function<void()>>& endings) {
    TutorialPlayer player = Begin();
    bool isShown = false;
    player.BeforeActing = [&] {
      if (Progress().CurrentStep->Id != "Defeat" || std::exchange(isShown, true)) return;
      game->Wait(1.5).ScreenshotAtEveryShape(fmt::format("tutorial/{}_defeat", IsTarnwick() ? "tarnwick" : "vantorra"));
    };
    for (const auto& end : endings) {
      player.Play([] { return SystemOf<World>().FindScene(SceneNames::CombatHybrid) != nullptr; });
      end();
    }
    player.Play();
    EXPECT_FALSE(Progress().CurrentStep);
    EXPECT_EQ(Service<ICharacterService>().Get(AsGuid("character:Dorvik"))->Owned().Level, 2);
    EXPECT_EQ(network.Count("combat/resolve"), endings.size() == 1 ? 1 : 0);
  }
};

INSTANTIATE_TEST_SUITE_P(Editions, TheTutorialAfterALostLevel, testing::Bool(),
                         [](const auto& info) { return info.param ? "Tarnwick" : "Vantorra"; });

TEST_P(TheTutorialAfterALostLevel, LeadsBackIntoALostLevel) {
  FinishAfter({[this] { Lose(); }});
  ExpectEverythingDoneOnce();
}

TEST_P(TheTutorialAfterALostLevel, LeadsBackIntoALevelLeftHalfway) {
  FinishAfter({[this] { Leave(); }});
}

TEST_P(TheTutorialAfterALostLevel, LeadsBackIntoALevelLeftBeforeAnyCard) {
  FinishAfter({[this] { Leave(false); }});
}

TEST_P(TheTutorialAfterALostLevel, GoesOnAfterASecondDefeat) {
  FinishAfter({[this] { Lose(); }, [this] { Leave(); }});
  EXPECT_EQ(server.Balance("currency_soft"), 500 - 40) << "a chest that the player cannot pay for is only shown";
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
