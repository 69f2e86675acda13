#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zendra::Vantorra::Authoring {

/// A parsed piece of the ability notation. `a * b` is read as the call `ArithmeticOperation(a, b, Multiply)`.
struct Expression {
  enum class Form { Constant, Name, Gap, Call };

  Form Kind = Form::Gap;
  std::string Text;
  std::vector<Expression> Arguments;
};

/// One line of an ability: an expression, whose result may be given a name.
struct Statement {
  std::string Name;
  Expression Value;
};

Statement ParseStatement(std::string_view line);

}  // namespace Zendra::Vantorra::Authoring
