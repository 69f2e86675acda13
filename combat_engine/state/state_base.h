#pragma once

#include "commons/collections/type_dictionary.h"

namespace Zendra::Vantorra::Combat {

/// A part of a battle's state. Turn modes and views keep their own data in its `Metadata`.
class StateBase {
 public:
  TypeDictionary& Metadata() { return _metadata; }
  const TypeDictionary& Metadata() const { return _metadata; }

 private:
  TypeDictionary _metadata;
};

}  // namespace Zendra::Vantorra::Combat
