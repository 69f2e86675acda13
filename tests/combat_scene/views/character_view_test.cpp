/*
 * Exercises character views and the parts around them: colours, mirroring, shadows, gacha chests,
 * level-up shows and animation helpers. Many tests describe a small object tree as JSON, have Make
 * build it and then read its materials, transforms or components; others spawn figures from
 * content. Where a part acts over time, Step runs the frames it needs, and the number of frames is
 * part of what is tested. Messages are caught by handlers added to listening.
 */
#include "combat_scene/characters/character_weapon_controller.h"
#include "combat_scene/characters/drop_shadow.h"
#include "combat_scene/characters/gacha_view.h"
#include "combat_scene/characters/previews.h"
#include "combat_scene/effects/level_up_effect.h"
#include "foundation/characters/character_input_event_handler.h"
#include "foundation/core/application.h"
#include "platform/animation/animation_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/particles/particle_emitter.h"
#include "tests/combat_scene/views/views_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using CharacterViews = ViewsTest;

// The node must exist and carry a renderer. The reference lasts while the material does, so tests
// ask again after a change of look.
Material& MaterialOf(CharacterView& view, const std::string& node) {
  return *view.Owner().Find(node)->GetComponent<Renderer>()->SharedMaterial();
}

TEST_F(CharacterViews, ATapIsRaisedOnceHoweverOftenTheViewWasInitialised) {
  const auto view = Spawn("Dorvik");
  // If this further call subscribed to the input again, one click would count as two taps. The
  // click after Terminate must go unheard, which keeps the expected pair at 1 and 1.
  view->Initialize();
  int taps = 0, holds = 0;
  listening += view->Selected.Subscribe([&](auto&) { ++taps; });
  listening += view->Hold.Subscribe([&](auto&) { ++holds; });
  const auto& input = *view->Components().CharacterInputEventHandler;
  input.OnClickCallback();
  input.OnHoldCallback();
  view->Terminate();
  input.OnClickCallback();
  EXPECT_EQ(std::pair(taps, holds), std::pair(1, 1));
}

TEST_F(CharacterViews, TwoOfOneKindKeepTheirOwnColoursAndLooks) {
  const auto red = Spawn("Goblin"), blue = Spawn("Goblin");
  red->SetColor(CharacterColor::Red);
  blue->SetColor(CharacterColor::Blue);
  // Stealth is set before the element is read, so the 1 expected of the red Goblin also shows that
  // its colour outlasts the change of shader.
  red->SetStealth(0.5f);
  EXPECT_EQ(MaterialOf(*red, "Body").GetInt("_Element"), 1);
  EXPECT_EQ(MaterialOf(*blue, "Body").GetInt("_Element"), 2);
  const auto gradients = LoadAsset<GradientMapSelectorData>("Fx/Gradients");
  EXPECT_EQ(MaterialOf(*red, "Aura/Glow").GetTexture("_Gradient"),
            gradients->GetGradientTextureByColor(CharacterColor::Red));
  EXPECT_NE(MaterialOf(*blue, "Aura/Glow").GetTexture("_Gradient"),
            MaterialOf(*red, "Aura/Glow").GetTexture("_Gradient"));
  EXPECT_GT(blue->Owner().Find("Aura/Lamp")->GetComponent<PointLight>()->GetColor().B, 0.9f);

  EXPECT_EQ(MaterialOf(*red, "Body").GetShader()->ShaderName(), CharacterView::StealthShader);
  EXPECT_EQ(MaterialOf(*red, "Body").GetFloat("_Stealth"), 0.5f);
  EXPECT_EQ(MaterialOf(*blue, "Body").GetShader()->ShaderName(), CharacterView::CharacterShader);
  red->SetStealth(0);
  EXPECT_EQ(MaterialOf(*red, "Body").GetShader()->ShaderName(), CharacterView::CharacterShader);
}

TEST_F(CharacterViews, ContentCanOptOutOfRecolouring) {
  const auto effect =
      Make(R"({"ParticleEmitter": {}, "RecolorEffectByGradientMap": {"GradientData": "Fx/Gradients"}})");
  RecolorableEffects().GatheredBelow(*effect).SetColor(CharacterColor::Red);
  EXPECT_FALSE(effect->GetComponent<Renderer>()->SharedMaterial()->GetTexture("_Gradient"));

  const auto view = Make(R"({"CharacterView": {"Data": {"Recolorable": false}}, "Children": {
    "Body": {"SkinnedMeshRenderer": {"Materials": ["Materials/Character"]}}}})")
                        ->GetComponent<CharacterView>();
  view->SetColor(CharacterColor::Red);
  // The view remembers the colour asked for although its material stays at element 0, where a
  // recolourable Goblin turned red gets 1.
  EXPECT_EQ(view->GetColor(), CharacterColor::Red);
  EXPECT_EQ(MaterialOf(*view, "Body").GetInt("_Element"), 0);
}

// A pitch of -90 aims Up at the sky, where it must stay. Aslant, turned by 60 degrees, ends up
// facing straight along z; being inactive, it also shows that the flip reaches hidden children.
// Ruled starts out along z, and its own rule turns it by 180 degrees and flips the emitter in X.
TEST_F(CharacterViews, MirroringFollowsTheRuleOrTheHeadingAndSparesWhatPointsUp) {
  const auto chest = Make(R"({"GachaView": {}, "Children": {
    "Up": {"Rotation": [-90, 0, 0], "ParticleEmitter": {}},
    "Aslant": {"Rotation": [0, 60, 0], "Active": false, "ParticleEmitter": {}},
    "Ruled": {"ParticleEmitter": {}, "RotateEffectWhenMirrored": {"RotationMethod": "Rotate180AlongY", "FlipX": true}}}})");
  chest->GetComponent<GachaView>()->FlipParticleSystems();
  EXPECT_THAT(chest->Find("Up")->Forward(), IsAt(0, 1, 0));
  EXPECT_THAT(chest->Find("Aslant")->Forward(), IsAt(0, 0, 1));
  EXPECT_THAT(chest->Find("Ruled")->Forward(), IsAt(0, 0, -1));
  EXPECT_TRUE(chest->Find("Ruled")->GetComponent<ParticleEmitter>()->IsFlippedX());
}

// Effects, Locators and the preview are absent from the JSON, so finding them shows that AutoSetup
// made them. The equal component counts show that a second run adds nothing.
TEST_F(CharacterViews, AutoSetupCompletesABareModelOnce) {
  const auto root =
      Make(R"({"CharacterView": {"Data": {"Radius": 0}}, "Children": {"Model": {"Children": {"Reference": {"Children": {
    "Head": {}, "Body": {"SkinnedMeshRenderer": {"Mesh": {"Shape": "Box", "HalfSize": [1, 2, 0.5], "Outline": 0}}}}}}}}})");
  const auto view = root->GetComponent<CharacterView>();
  view->AutoSetup();
  EXPECT_EQ(view->CharacterRoot(), root->Find("Reference"));
  EXPECT_EQ(view->EffectParent(), root->Find("Effects"));
  EXPECT_EQ(view->ParticleHitPosition(), root->Find("Head"));
  EXPECT_EQ(view->Locators().CharacterBarLocator->Owner().Parent(), root->Find("Locators"));
  // Both are measured from the box: the half-size of 2 gives a height of 4, and the radius is the
  // 0.5 along z rather than the 1 along x.
  EXPECT_NEAR(view->ViewData().Height, 4, 0.05);
  EXPECT_NEAR(view->ViewData().Radius, 0.5, 0.05);
  const auto count = root->GetComponentsInChildren<Component>().size();
  view->AutoSetup();
  EXPECT_EQ(root->GetComponentsInChildren<Component>().size(), count);

  const auto preview = root->GetComponentInChildren<MultiTargetPreview>();
  preview->Refresh();
  // Four additions end at three targets and four removals at one, so the preview keeps its count
  // between 1 and 3.
  for (int i = 0; i < 4; ++i) preview->AddTarget();
  ASSERT_EQ(view->AbilityTargets().size(), 3u);
  EXPECT_THAT(view->AbilityTargets()[1]->Owner().Position(), IsAt(-2.5, 0, 0));
  for (int i = 0; i < 4; ++i) preview->RemoveTarget();
  EXPECT_EQ(view->AbilityTargets().size(), 1u);
}

TEST_F(CharacterViews, AShadowShrinksAndFadesWithHeightAndWithItsTimeline) {
  const auto root = Make(R"({"TimelineDirector": {"Wrap": "Hold"}, "Children": {"Model": {},
    "Shadow": {"MeshRenderer": {"Mesh": {"Shape": "Disc"}}, "DropShadow": {"Model": "Model", "BaseSize": 2}}}})");
  const auto shadow = root->Find("Shadow");
  // Opacity sits in the mesh's vertex colours, not in the material, and is read afresh on each
  // call.
  const auto alpha = [&] { return shadow->GetComponent<MeshRenderer>()->SharedMesh()->Contents().Vertices[0].Color.A; };
  // At height 1 the shadow has half its BaseSize of 2 and half its opacity, 128 of 255. At 3 it is
  // gone, and with the model below the ground at -1 it stops at full size instead of growing. It
  // follows the model in x and z but stays at 0.01 in y.
  for (const auto& [height, size, opacity] : {std::tuple(1, 1, 128), std::tuple(3, 0, 0), std::tuple(-1, 2, 255)}) {
    root->Find("Model")->SetPosition({4, height, 5});
    Step();
    EXPECT_THAT(shadow->Position(), IsAt(4, 0.01, 5));
    EXPECT_FLOAT_EQ(shadow->LocalScale().x, size);
    EXPECT_EQ(alpha(), opacity);
  }
  // The model was left at -1, where opacity is full, so the 128 comes from the timeline's
  // ShadowAmount of 0.5 alone.
  PlayTo(*root, Clips(R"({"Type": "ShadowControlAsset", "Length": 1, "ShadowAmount": 0.5})"), 0.1);
  Step();
  EXPECT_EQ(alpha(), 128);
}

TEST_F(CharacterViews, AChestAnnouncesItsResultAndStaysOpen) {
  const auto chest = Instantiate(FromBundle("id_royal_gacha", "GachaTome"))->GetComponent<GachaView>();
  std::string story;
  listening += bus.Subscribe<TriggerShowGachaResultMessage>([&](const auto&) { story += "result "; });
  listening += bus.Subscribe<TriggerActiveGachaCloseButtonMessage>([&](const auto&) { story += "close "; });
  chest->PlayIdleGachaAnimation();
  Step(60);
  chest->StartRoutine(chest->PlayOpenGachaAnimation([&] { story += "done"; }));
  Step(60);
  EXPECT_EQ(story, "result close done");
  // An Up that points below the horizon means the lid has turned by more than 90 degrees and is
  // still so after the routine has ended.
  EXPECT_LT(chest->Owner().Find("Lid")->Up().y, 0);
}

TEST_F(CharacterViews, AStarsShowLastsUntilTheHerosAnimationEndsIt) {
  const auto root = Instantiate(LoadTemplate("Fx/LevelUp"));
  const auto effect = root->GetComponent<LevelUpEffect>();
  const auto particles = [&] {
    std::size_t count = 0;
    for (const auto& emitter : root->GetComponentsInChildren<ParticleEmitter>()) count += emitter->Particles().size();
    return count;
  };
  effect->LevelUp(LevelUpType::Ascend);
  Step(3);
  EXPECT_EQ(particles(), 0u);

  effect->LevelUp(LevelUpType::StarUp);
  Step(50);
  EXPECT_TRUE(root->Find("Halo")->IsActiveInHierarchy());
  // It is the hero's animation that ends the show, although the two objects are not handed to each
  // other here. The halo still active after 50 frames shows that the show had not run out by then.
  Spawn("Dorvik")->TriggerAnimation("LevelUpTrigger");
  Step(30);
  EXPECT_EQ(particles(), 0u);

  // This request travels over the bus instead of by a direct call. The sound list spans the whole
  // test, which must make exactly these two sounds in this order.
  bus.Publish(LevelUpMessage(LevelUpType::LevelUp));
  Step(3);
  EXPECT_GT(particles(), 0u);
  EXPECT_THAT(sounds, testing::ElementsAre("UI_Upgrade", "Hero_LevelUp"));
}

TEST_F(CharacterViews, AHornShowsOnlyInTheOtherEdition) {
  for (const auto& [identifier, isShown] : {std::pair("com.zendra.vantorra", false), {"com.zendra.tarnwick", true}}) {
    const auto application = LoadAsset<ApplicationSettings>("Settings/Application");
    // The identifier has to be set before the model is built: no frame runs between Make and the
    // check, so the horn is decided while the model is being made.
    application->Identifier = identifier;
    const auto model = Make(R"({"CharacterHornView": {"HornSceneObject": "Horn"}, "Children": {"Horn": {}}})");
    EXPECT_EQ(model->Find("Horn")->IsActiveSelf(), isShown);
  }
}

TEST_F(CharacterViews, AModelsHelpersFollowItsAnimation) {
  const auto root =
      Make(R"({"SetRandomNumberOnAnimator": {"FramesToWait": 2}, "ToggleStaticAtRuntime": {"ShouldBeStatic": true},
    "AnimationController": {"Graph": {"Type": "StateGraph", "Parameters": {"RandomNumber": -1}}},
    "MeshTransfer": {"From": "Skin", "To": ["Copy"]}, "Children": {"Arm": {},
      "Skin": {"SkinnedMeshRenderer": {"Mesh": {"Joint": "Arm", "Shape": "Box"}}},
      "Copy": {"MeshRenderer": {"Mesh": {"Shape": "Box"}}},
      "Shown": {"DummyCharacter": {"Mesh": {"Shape": "Ball"}, "ShowInPlayMode": true}},
      "Unseen": {"DummyCharacter": {"Mesh": {"Shape": "Ball"}}}}})");
  const auto animator = root->GetComponent<AnimationController>();
  root->Find("Arm")->SetLocalPosition({0, 7, 0});
  // With FramesToWait at 2 the number is still -1 after two frames and arrives in the third.
  Step(2);
  EXPECT_EQ(animator->GetFloat("RandomNumber"), -1);
  Step();
  EXPECT_GE(animator->GetFloat("RandomNumber"), 0);
  // Skin's box hangs on the Arm, which was raised by 7, and Copy receives it in that pose, so the
  // centre of its bounds lies at y 7.
  EXPECT_THAT(root->Find("Copy")->GetComponent<MeshRenderer>()->SharedMesh()->LocalBounds().Center(), IsAt(0, 7, 0));
  EXPECT_TRUE(root->IsStatic());
  EXPECT_TRUE(root->Find("Shown")->GetComponent<MeshRenderer>());
  EXPECT_FALSE(root->Find("Unseen")->GetComponent<MeshRenderer>());
}

// The Wait state sends Left on its way out. Door listens for that and Bell for Came, which neither
// state sends, so Bell shows that receivers compare names. With PlayOnEnable off, a playing clip
// can be put down to the message, and the length of 9 leaves Door's clip still running when it is
// checked.
TEST_F(CharacterViews, LeavingAStateStartsTheClipsThatWaitForIt) {
  const auto root = Make(
      R"({"AnimationController": {"Graph": {"Type": "StateGraph", "Triggers": ["Go"], "Layers": [{"Default": "Wait", "States": {
      "Wait": {"Clip": {"Length": 1}, "Hooks": [{"Type": "TriggerEventOnExitState", "EventName": "Left"}],
               "Transitions": [{"To": "Gone", "When": ["Go"]}]},
      "Gone": {"Clip": {"Length": 1}}}}]}}, "Children": {
    "Door": {"ClipPlayer": {"Clip": {"Length": 9}, "PlayOnEnable": false}, "AnimationTriggerMessageReceiver": {"TriggerNames": ["Left"]}},
    "Bell": {"ClipPlayer": {"Clip": {"Length": 9}, "PlayOnEnable": false}, "AnimationTriggerMessageReceiver": {"TriggerNames": ["Came"]}}}})");
  const auto isPlaying = [&](const char* node) { return root->Find(node)->GetComponent<ClipPlayer>()->IsPlaying(); };
  Step(3);
  EXPECT_FALSE(isPlaying("Door"));
  root->GetComponent<AnimationController>()->SetTrigger("Go");
  Step(10);
  EXPECT_TRUE(isPlaying("Door"));
  EXPECT_FALSE(isPlaying("Bell"));
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
