/*
 * Shared ground for tests of combat views and timelines. The fixture registers its own bus, pools,
 * prop loader and sound player as the services that the code under test looks up, and notes the
 * hits and sounds that reach them. Helpers turn short JSON texts into built-in assets, then into
 * scene objects or timelines, and PlayTo runs such a timeline on an object's director.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "combat_scene/characters/character_view.h"
#include "combat_scene/timelines/animation_messages.h"
#include "combat_scene/timelines/timeline_chooser.h"
#include "commons/text.h"
#include "foundation/core/sound_events.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/messaging/messages.h"
#include "foundation/pools/pool_service.h"
#include "platform/assets/assets.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Game {

using Targets = std::vector<Ref<TargetView>>;

// Stands in for an ability's outcome with a list fixed in advance. The first view is the selected
// one, and an empty list selects none.
struct FixedResult final : IAbilityViews {
  explicit FixedResult(Targets targets) : Views(std::move(targets)) {}
  Ref<TargetView> SelectedTargetView() const override { return Views.empty() ? nullptr : Views.front(); }
  Targets TargetsViews() const override { return Views; }

  Targets Views;
};

/// The services that timelines use, and a note of the hits and sounds that they send.
class ViewsTest : public EngineTest, private ISoundEventPlayer {
 protected:
  // The services are members of the fixture, registered by address, so each test has to register
  // its own before it spawns or plays anything.
  void SetUp() override {
    ServiceLocator<IMessengerService>::SetService(&bus);
    ServiceLocator<ISceneObjectPoolService>::SetService(&pools);
    ServiceLocator<IGameResourcesPropLoader>::SetService(&_props);
    // The sound interface is a private base, so the conversion to it works only in here, within
    // the class.
    ServiceLocator<ISoundEventPlayer>::SetService(this);
    listening +=
        bus.Subscribe<TriggerDamageOnTargetMessage>([this](const auto& hit) { hits.push_back(hit.TargetIndex); });
  }

  static Ref<SceneObject> FromBundle(const std::string& bundle, const std::string& name) {
    auto& assets = SystemOf<Assets>();
    // A bundle is opened on first use only. An empty name opens it and returns null, for a test
    // that needs the content but no object.
    if (!assets.IsOpen(bundle)) assets.OpenBundle(bundle, Engine::DefaultContentFolder() / "server/assets" / bundle);
    return name.empty() ? nullptr : LoadTemplate(bundle + ':' + name);
  }

  static Ref<CharacterView> Spawn(const std::string& assetId, Ref<SceneObject> parent = nullptr) {
    const auto view =
        Instantiate(FromBundle(ToLower(assetId) + "3d", "ID_Character_Visual"), parent)->GetComponent<CharacterView>();
    view->Initialize();
    return view;
  }

  static Ref<CharacterView> SpawnAt(const std::string& assetId, Vec3 position) {
    const auto view = Spawn(assetId);
    view->Owner().SetPosition(position);
    return view;
  }

  /// Adds a built-in file and gives its path.
  std::string Add(const std::string& json) {
    // The counter gives each text a path of its own, such as Test1 and then Test2, so one test can
    // load many assets without a clash. The file is stored with its extension, but the returned
    // path leaves it out.
    const auto path = "Test" + std::to_string(++_files);
    SystemOf<Assets>().AddBuiltIn({{path + ".json", json}});
    return path;
  }
  Ref<SceneObject> Make(const std::string& json) { return Instantiate(LoadTemplate(Add(json))); }
  std::shared_ptr<TimelineAsset> Timeline(const std::string& tracks) {
    return LoadAsset<TimelineAsset>(Add(R"({"Type": "TimelineAsset", "Tracks": [)" + tracks + "]}"));
  }
  /// Of one plain track.
  std::shared_ptr<TimelineAsset> Clips(const std::string& clips) { return Timeline(R"({"Clips": [)" + clips + "]}"); }

  /// Leaves the director at that time, still playing.
  static void PlayTo(SceneObject& object, std::shared_ptr<TimelineAsset> timeline, double seconds) {
    const auto director = object.GetComponent<TimelineDirector>();
    director->Play(std::move(timeline));
    // One call covers the whole time, so a clip shorter than that begins and ends in the same
    // update.
    director->Advance(seconds);
  }

  MessengerService bus;
  SceneObjectPoolService pools;
  std::vector<int> hits;
  std::vector<std::string> sounds;
  // Declared after the bus and the lists, and so destroyed before them: the handlers write to
  // those lists.
  Subscriptions listening;

 private:
  void PostEvent(const std::string& eventName) override { sounds.push_back(eventName); }

  GameResourcesPropLoader _props;
  int _files = 0;
};

MATCHER_P3(IsAt, x, y, z, "") {
  *result_listener << "it is at " << arg.x << ", " << arg.y << ", " << arg.z;
  // Allows for rounding in rotations and blends; the distance is taken over all three axes
  // together.
  return glm::distance(arg, Vec3(x, y, z)) < 0.01f;
}

}  // namespace Zendra::Vantorra::Game
