/*
 * Makes services on request and runs them through the engine's phases. A binding adds a provider
 * and exposes it under one or more types; Get looks the type up, and InstanceOf makes or reuses
 * the instance. Start makes the eager services before it initialises any, then Run ticks them and
 * finally releases them. The lookup of signal channels is here too.
 */
#include "platform/container/container.h"

#include "commons/type_name.h"
#include "platform/container/signal_bus.h"
#include "platform/core/log.h"

namespace Zendra::Vantorra::Platform {

void* Detail::ResolveSingle(const std::type_info& type) { return SystemOf<InjectionContainer>().Get(type, true).get(); }

Event<const void*>& SignalBus::Channel(const std::type_info& type) {
  const auto channel = _channels.find(type);
  if (channel == _channels.end())
    throw InvalidOperationException("The signal " + GetShortName(type) + " is not declared.");
  return channel->second;
}

std::shared_ptr<void> InjectionContainer::Get(const std::type_info& type, bool mustBeSingle) {
  // The mutex is recursive because a factory resolves its own needs through Get while the lock is
  // held.
  const std::lock_guard lock(_mutex);
  const auto found = _exposed.find(type);
  if (found == _exposed.end()) throw ResolutionException(GetShortName(type) + " is not bound.");
  const auto [provider, convert] = found->second;
  // Resolve keeps only a bare pointer, which would dangle at once if the returned shared_ptr were
  // the sole owner.
  if (mustBeSingle && !provider->IsSingle) {
    throw ResolutionException(GetShortName(type) + " is bound per request; ask for it with Create.");
  }
  const auto instance = InstanceOf(*provider);
  // Shares ownership of the whole instance but points at the requested base, whose address may
  // differ.
  return {instance, convert(instance.get())};
}

std::shared_ptr<void> InjectionContainer::InstanceOf(Provider& provider) {
  if (provider.Instance) return provider.Instance;
  const auto name = [&] { return GetShortName(provider.Type); };
  if (provider.IsSingle && _isClosed) throw ResolutionException(name() + " was asked for after its end.");
  // Detects cycles: if A needs B and B needs A, the second request for A finds the flag set and
  // throws.
  if (std::exchange(provider.IsBeingMade, true)) throw ResolutionException(name() + " needs itself.");

  std::shared_ptr<void> instance;
  try {
    instance = provider.Make(*this);
    if (!instance) throw NullReferenceException("Its factory gave nothing.");
  } catch (...) {
    // Cleared on failure too, so that a later request can try again instead of reporting a cycle.
    provider.IsBeingMade = false;
    throw ResolutionException("Cannot make " + name() + ": " + MessageOf(std::current_exception()));
  }
  provider.IsBeingMade = false;
  if (provider.IsSingle) {
    provider.Instance = instance;
    // Added only once made, so the services its factory resolved stand before it and are released
    // after it.
    _made.push_back(&provider);
  }
  return instance;
}

void InjectionContainer::Inject(SceneObject& object) {
  for (const auto& component : object.GetComponentsInChildren<Component>(Among::All)) {
    if (component) component->OnInjected();
  }
}

void InjectionContainer::Start() {
  std::vector<Provider*> initializables;
  for (const auto& provider : _providers) {
    const bool hasRole = provider->AsInitializable || provider->AsTickable || provider->AsFixedTickable;
    // A provider whose type was bound again stays in the list but must not be made.
    const bool isReplaced = _exposed.at(provider->Type).Source != provider.get();
    if (!provider->IsSingle || isReplaced || (provider->IsLazy && !hasRole)) continue;

    void* instance = Get(provider->Type, true).get();
    if (const auto cast = provider->AsTickable) _tickables.push_back(static_cast<ITickable*>(cast(instance)));
    if (const auto cast = provider->AsFixedTickable) {
      _fixedTickables.push_back(static_cast<IFixedTickable*>(cast(instance)));
    }
    if (provider->AsInitializable) initializables.push_back(provider.get());
  }
  // Sorting must be stable to keep the order of binding: orders 5, 0, 0 run as second, third,
  // first.
  std::ranges::stable_sort(initializables, {}, &Provider::Order);
  for (const auto* provider : initializables) {
    Guarded([&] { static_cast<IInitializable*>(provider->AsInitializable(provider->Instance.get()))->Initialize(); });
  }
}

void InjectionContainer::Run(Phase phase) {
  if (phase == Phase::Update) {
    for (auto* service : _tickables) Guarded([&] { service->Tick(); });
  } else if (phase == Phase::FixedStep) {
    for (auto* service : _fixedTickables) Guarded([&] { service->FixedTick(); });
  } else if (phase == Phase::CloseServices) {
    // Set before the release, so that a destructor asking for a service already ended gets an
    // exception, not a new instance.
    _isClosed = true;
    for (; !_made.empty(); _made.pop_back()) std::exchange(_made.back()->Instance, nullptr);
  }
}

std::shared_ptr<Component> InjectionContainer::OnNewObject(std::shared_ptr<Component> component) {
  const Component& typed = *component;
  const auto object = SceneObject::Create(GetShortName(typeid(typed)));
  object->KeepAcrossScenes();
  // Inactive while the component is attached, so that OnInjected runs before the object becomes
  // active.
  object->SetActive(false);
  object->Attach(component);
  component->OnInjected();
  object->SetActive(true);
  return component;
}

std::shared_ptr<Component> InjectionContainer::OnCopyOf(Ref<Component> original, const std::string& path) {
  if (!original) throw ContentException("There is no template \"" + path + "\" with that component.");
  const auto copy = Instantiate(original, nullptr, Injection::On);
  copy->Owner().KeepAcrossScenes();
  return std::static_pointer_cast<Component>(copy->shared_from_this());
}

InjectionContainer::Provider& InjectionContainer::Add(Provider provider) {
  const std::lock_guard lock(_mutex);
  // Held by unique_ptr, so the references in bindings and exposures stay valid when the vector
  // grows.
  return *_providers.emplace_back(std::make_unique<Provider>(std::move(provider)));
}

void InjectionContainer::Expose(std::type_index type, Provider& provider, Cast convert) {
  const std::lock_guard lock(_mutex);
  _exposed.insert_or_assign(type, Exposure{&provider, convert});
}

}  // namespace Zendra::Vantorra::Platform
