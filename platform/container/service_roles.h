#pragma once

// A single service that derives from one of these is made when the container starts, and called by it.
namespace Zendra::Vantorra::Platform {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

class IFixedTickable {
 public:
  virtual ~IFixedTickable() = default;
  virtual void FixedTick() = 0;
};

}  // namespace Zendra::Vantorra::Platform
