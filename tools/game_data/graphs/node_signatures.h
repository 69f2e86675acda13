#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commons/guid.h"
#include "commons/namespaces.h"

namespace Zendra::Vantorra::Authoring {

/// What is known, before any battle, about the result of a node.
struct Operand {
  enum class Content { Gap, Text, Targets, Numbers, Count, Flags, Nothing };

  Content Holds = Content::Gap;
  Guid NodeId;
  /// A constant's text, or a variable's text at each level.
  std::vector<std::string> Texts;
  /// Whether a list of targets can turn out empty.
  bool MayBeEmpty = false;

  bool Is(std::string_view constant) const { return Texts.size() == 1 && Texts[0] == constant; }
};

/// The engine's node kinds that the notation can call. The two kinds of variable are written as plain values.
std::vector<std::string_view> CallableNodeKinds();

/// The result of a node with these inputs. Inputs that could stop a battle are an error.
Operand CheckNode(std::string_view kind, const std::vector<Operand>& inputs);

}  // namespace Zendra::Vantorra::Authoring
