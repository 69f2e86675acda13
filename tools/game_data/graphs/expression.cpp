/*
 * Parses one line of the ability notation by recursive descent into a tree that owns its text.
 * ReadSum, ReadProduct and ReadOperand go from the loosest binding to the tightest, and all eat
 * from the front of the same _rest, so the order of the reads is the grammar. What does not fit
 * throws a DataException that quotes the unread rest.
 */
#include "tools/game_data/graphs/expression.h"

#include <cctype>

#include "commons/text.h"
#include "tools/game_data/data_error.h"

namespace Zendra::Vantorra::Authoring {
namespace {

using Form = Expression::Form;

Expression Arithmetic(Expression left, Expression right, const char* operation) {
  return {Form::Call, "ArithmeticOperation", {std::move(left), std::move(right), {Form::Constant, operation, {}}}};
}

class ExpressionParser {
 public:
  explicit ExpressionParser(std::string_view text) : _rest(text) {}

  Statement ReadStatement() {
    Statement statement{.Value = ReadSum()};
    // In "x = a + b" the name read first becomes the statement's, and a second sum its value.
    // After anything but a bare name the sign stays unread and fails below.
    if (statement.Value.Kind == Form::Name && Skip('=')) statement = {statement.Value.Text, ReadSum()};
    if (!Trim(_rest).empty()) Fail("the end of the line");
    return statement;
  }

 private:
  Expression ReadSum() {
    Expression sum = ReadProduct();
    while (const char* operation = Skip('+') ? "Add" : Skip('-') ? "Subtract" : nullptr) {
      // The sum so far becomes the left side: 10 - 4 - 3 is (10 - 4) - 3.
      sum = Arithmetic(std::move(sum), ReadProduct(), operation);
    }
    return sum;
  }

  Expression ReadProduct() {
    Expression product = ReadOperand();
    while (const char* operation = Skip('*') ? "Multiply" : Skip('/') ? "Divide" : nullptr) {
      product = Arithmetic(std::move(product), ReadOperand(), operation);
    }
    return product;
  }

  Expression ReadOperand() {
    if (Skip('_')) return {};
    if (Skip('(')) {
      Expression inner = ReadSum();
      Expect(')');
      return inner;
    }
    if (Skip('\'')) {
      std::string text = ReadWhile([](unsigned char c) { return c != '\''; });
      Expect('\'');
      return {Form::Constant, std::move(text), {}};
    }
    // The failed Skip calls have already trimmed the front. A minus is no part of a word, so a
    // negative number is quoted: '-1'.
    const std::string word = ReadWhile([](unsigned char c) { return std::isalnum(c) || c == '.'; });
    if (word.empty()) Fail("a value");
    if (Skip('(')) return {Form::Call, word, ReadArguments()};
    // damage is a name; Add, 100 and 0.5 are constants.
    return {std::islower(static_cast<unsigned char>(word[0])) ? Form::Name : Form::Constant, word, {}};
  }

  std::vector<Expression> ReadArguments() {
    std::vector<Expression> arguments;
    if (Skip(')')) return arguments;
    do {
      arguments.push_back(ReadSum());
    } while (Skip(','));
    Expect(')');
    return arguments;
  }

  std::string ReadWhile(bool (*belongs)(unsigned char)) {
    std::string text(_rest.begin(), std::ranges::find_if_not(_rest, belongs));
    _rest.remove_prefix(text.size());
    return text;
  }

  bool Skip(char symbol) {
    // Trims even when the symbol is not there; the reading of words relies on that.
    _rest = Trim(_rest);
    if (!_rest.starts_with(symbol)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  void Expect(char symbol) {
    if (!Skip(symbol)) Fail(fmt::format("'{}'", symbol));
  }

  [[noreturn]] void Fail(std::string_view expected) const {
    throw DataException("expected {} at \"{}\"", expected, Trim(_rest));
  }

  // A view of the caller's line, which must outlive the parser.
  std::string_view _rest;
};

}  // namespace

Statement ParseStatement(std::string_view line) { return ExpressionParser(line).ReadStatement(); }

}  // namespace Zendra::Vantorra::Authoring
