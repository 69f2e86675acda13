#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/container/injected.h"
#include "platform/container/service_roles.h"
#include "platform/core/engine.h"

namespace Zendra::Vantorra::Platform {

class ResolutionException : public Exception {
  using Exception::Exception;
};

/// Makes and owns the services. There is one, SystemOf<InjectionContainer>(); any thread may resolve from it.
/// Services end in the reverse order of their making, after all scene objects and tasks.
class InjectionContainer final : public System {
  struct Provider;

 public:
  /// Refines what was just bound.
  template <class T>
  class Binding {
   public:
    Binding(InjectionContainer& container, Provider& provider) : _container(container), _provider(provider) {}

    /// The same instance also answers for these bases.
    template <class... Base>
    Binding As() const {
      (_container.Expose(typeid(Base), _provider, Upcast<T, Base>), ...);
      return *this;
    }
    /// Made by Start instead of at the first request.
    Binding NonLazy() const {
      _provider.IsLazy = false;
      return *this;
    }
    /// Lower orders are initialised first; equal ones in the order of binding.
    Binding InitializeOrder(int order) const {
      _provider.Order = order;
      return *this;
    }

   private:
    InjectionContainer& _container;
    Provider& _provider;
  };

  template <class T>
  using Factory = std::function<std::shared_ptr<T>(InjectionContainer&)>;

  // A later binding of a type replaces an earlier one.

  /// One instance, constructed from references to the listed services: Single<Shop, IWallet, IClock>().
  template <class T, class... Needs>
  Binding<T> Single() {
    return Single<T>(Construct<T, Needs...>);
  }
  template <class T>
  Binding<T> Single(Factory<T> factory) {
    return Bind<T>(std::move(factory), true);
  }
  /// A new instance for every Create.
  template <class T, class... Needs>
  Binding<T> PerRequest() {
    return PerRequest<T>(Construct<T, Needs...>);
  }
  template <class T>
  Binding<T> PerRequest(Factory<T> factory) {
    return Bind<T>(std::move(factory), false);
  }
  /// A component on a new object that is kept across scenes.
  template <class T>
  Binding<T> SingleOnNewObject() {
    return Single<T>(
        [](InjectionContainer&) { return std::static_pointer_cast<T>(OnNewObject(std::make_shared<T>())); });
  }
  /// The component on a copy of the template, which is kept across scenes.
  template <class T>
  Binding<T> SingleFromTemplate(std::string path) {
    return Single<T>(
        [path](InjectionContainer&) { return std::static_pointer_cast<T>(OnCopyOf(LoadTemplate<T>(path), path)); });
  }
  template <class T>
  Binding<T> SingleFromAsset(std::string path) {
    return Single<T>([path](InjectionContainer&) {
      const auto asset = LoadAsset<T>(path);
      if (!asset) throw ContentException("There is no asset \"" + path + "\".");
      asset->OnInjected();
      return asset;
    });
  }

  template <class Installer>
  void Install() {
    Installer::InstallBindings(*this);
  }

  /// The single instance. Throws ResolutionException when T is not bound as one, or cannot be made.
  template <class T>
  T& Resolve() {
    return *static_cast<T*>(Get(typeid(T), true).get());
  }
  /// A new instance of what is bound per request, or shared ownership of a single one.
  template <class T>
  std::shared_ptr<T> Create() {
    return std::static_pointer_cast<T>(Get(typeid(T), false));
  }
  template <class T>
  bool Has() const {
    const std::lock_guard lock(_mutex);
    return _exposed.contains(typeid(T));
  }
  std::shared_ptr<void> Get(const std::type_info& type, bool mustBeSingle);

  /// Calls OnInjected of every component on and below the object.
  void Inject(SceneObject& object);

  /// Makes the non-lazy services and those with a role, initialises them, and begins ticking.
  void Start();
  void Run(Phase phase) override;

 private:
  using Cast = void* (*)(void*);

  struct Provider {
    const std::type_info& Type;
    Factory<void> Make;
    bool IsSingle = true;
    bool IsLazy = true;
    bool IsBeingMade = false;
    int Order = 0;
    Cast AsInitializable = nullptr;
    Cast AsTickable = nullptr;
    Cast AsFixedTickable = nullptr;
    std::shared_ptr<void> Instance;
  };

  struct Exposure {
    Provider* Source;
    Cast Convert;
  };

  template <class T, class Base>
  static void* Upcast(void* instance) {
    return static_cast<Base*>(static_cast<T*>(instance));
  }

  template <class T, class... Needs>
  static std::shared_ptr<T> Construct([[maybe_unused]] InjectionContainer& container) {
    return std::make_shared<T>(container.Resolve<Needs>()...);
  }

  template <class T>
  Binding<T> Bind(Factory<T> factory, bool isSingle) {
    Provider& provider = Add({typeid(T), std::move(factory), isSingle});
    if constexpr (std::derived_from<T, IInitializable>) provider.AsInitializable = Upcast<T, IInitializable>;
    if constexpr (std::derived_from<T, ITickable>) provider.AsTickable = Upcast<T, ITickable>;
    if constexpr (std::derived_from<T, IFixedTickable>) provider.AsFixedTickable = Upcast<T, IFixedTickable>;
    return Binding<T>(*this, provider).template As<T>();
  }

  static std::shared_ptr<Component> OnNewObject(std::shared_ptr<Component> component);
  static std::shared_ptr<Component> OnCopyOf(Ref<Component> original, const std::string& path);
  Provider& Add(Provider provider);
  void Expose(std::type_index type, Provider& provider, Cast convert);
  std::shared_ptr<void> InstanceOf(Provider& provider);

  mutable std::recursive_mutex _mutex;
  std::vector<std::unique_ptr<Provider>> _providers;
  std::unordered_map<std::type_index, Exposure> _exposed;
  std::vector<Provider*> _made;
  bool _isClosed = false;
  std::vector<ITickable*> _tickables;
  std::vector<IFixedTickable*> _fixedTickables;
};

}  // namespace Zendra::Vantorra::Platform
