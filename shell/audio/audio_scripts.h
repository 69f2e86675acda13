#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "foundation/namespaces.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Game {

struct ThemeAudioTriggeredEventArgs;

/// Holds the audio scripts, and what they do for each custom event.
class AudioScriptHandler final : public Component {
 public:
  /// Adds every audio script to its object.
  void Init();

  /// The action fails with a cast error when the event comes with arguments of another type.
  template <class Args>
  void Map(const std::string& eventName, std::function<void(const Args&)> action) {
    MappedActions[eventName] = [action](const std::any& args) { action(std::any_cast<const Args&>(args)); };
  }

  std::map<std::string, std::function<void(const std::any&)>> MappedActions;

  BOOST_DESCRIBE_CLASS(AudioScriptHandler, (Component), (), (), ())
};

class AudioScript : public Component {
 public:
  void Init(Ref<AudioScriptHandler> handler) {
    _handler = handler;
    MapActions();
  }

 protected:
  virtual void MapActions() = 0;
  AudioScriptHandler& Handler() const { return *_handler; }

 private:
  Ref<AudioScriptHandler> _handler;
};

/// Picks the music and the ambience for a scene's theme.
class DungeonAudio final : public AudioScript {
 private:
  void MapActions() override;
  static void OnThemeAudioTriggered(const ThemeAudioTriggeredEventArgs& args);
};

}  // namespace Zendra::Vantorra::Game
