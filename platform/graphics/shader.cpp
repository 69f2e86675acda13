/*
 * Reads shader files, which carry draw state, default values and includes beside their GLSL, and
 * turns them into GL programs. The constructor goes through the source line by line, taking out
 * what GL does not know, and then looks for a program that another shader with the same code
 * already has. Compiling waits until `Use` first draws with a program or `Compile` asks for it.
 * `Use` picks between the ordinary, plain and outline programs by the values at hand and sends the
 * uniforms that changed.
 */
#include "platform/graphics/shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "commons/errors.h"
#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/texture.h"
#include "platform/graphics/window.h"

namespace Zendra::Vantorra::Platform {
namespace {

constexpr std::string_view Folder = "Shaders/";
constexpr std::array<std::string_view, 3> StencilProperties{"_StencilRef", "_StencilComp", "_StencilOp"};

/// See `Shader::HoldCompiler`.
bool isCompilerHeld = false;
/// Whether the driver has set up its compiler since it was last let go.
bool isCompilerSetUp = false;

// Throws a `FormatException` for a word that is not among the choices; the loader below adds the
// file's path to it.
template <class T>
T Choose(const std::string& word, const std::map<std::string, T>& choices) {
  const auto found = choices.find(word);
  if (found == choices.end()) throw FormatException(fmt::format("Unknown word \"{}\"", word));
  return found->second;
}

/// "0.5", "vec4(1)" or "vec3(1, 0, 0.5)".
ShaderValue ReadDefault(std::string text) {
  const std::size_t opening = text.find('(');
  const bool isVector = opening != std::string::npos;
  if (isVector) text.erase(0, opening + 1);
  std::ranges::replace(text, ',', ' ');
  std::istringstream numbers(text);
  Vec4 value(0);
  int count = 0;
  // Reading stops at the first thing that is not a number, such as the closing bracket or the
  // semicolon, so the text may hold the rest of its line.
  for (float number = 0; count < 4 && numbers >> number;) value[count++] = number;
  if (count == 0) throw FormatException(fmt::format("The default \"{}\" is not a number", text));
  if (!isVector) return value.x;
  // One number in brackets fills all four components, as in GLSL: "vec4(1)" gives (1, 1, 1, 1).
  // "vec3(1, 0, 0.5)" gives (1, 0, 0.5, 0).
  return count == 1 ? Vec4(value.x) : value;
}

void AttachStage(GLuint program, GLenum stage, const std::string& name, const std::string& source, bool isOutline,
                 bool isPlain) {
  const std::array<const char*, 5> parts{"#version 300 es\nprecision highp float;\nprecision highp int;\n",
                                         isOutline ? "#define OUTLINE\n" : "", isPlain ? "#define PLAIN\n" : "",
                                         stage == GL_VERTEX_SHADER ? "#define VERTEX\n#line 1\n" : "#line 1\n",
                                         source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  std::array<char, 2048> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion and goes when it is detached or its program is
  // deleted. Doing this before the check below means that a failed stage goes with its program.
  glDeleteShader(shader);
  if (!isCompiled) throw GraphicsException(fmt::format("Shader \"{}\" does not compile: {}", name, log.data()));
}

/// The code without its blank lines and those that hold only a comment, which change nothing that it does.
std::string WhatItDoes(const std::string& source) {
  // Serves as the key for sharing programs; the driver gets the full source.
  std::string essence;
  std::istringstream lines(source);
  // A line that ends in a backslash goes on into the next, whatever that holds.
  bool isContinued = false;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(" \t");
    const bool isEmpty = start == std::string::npos || (line.compare(start, 2, "//") == 0 && line.back() != '\\');
    if (isEmpty && !isContinued) continue;
    isContinued = !line.empty() && line.back() == '\\';
    essence += line + '\n';
  }
  return essence;
}

[[maybe_unused]] const bool IsRegistered =
    RegisterFileType(typeid(Shader), ".glsl", [](std::string text, const Origin& origin) {
      std::string_view name = origin.Path;
      // "Shaders/Card.glsl" becomes "Card".
      if (name.starts_with(Folder)) name.remove_prefix(Folder.size());
      try {
        return std::make_shared<Shader>(std::string(name.substr(0, name.rfind(".glsl"))), text);
      } catch (const FormatException& error) {
        throw ContentException(fmt::format("{}: {}", origin.Path, error.what()));
      }
    });

}  // namespace

// What belongs to one GL program. Locations and the values last sent are kept here rather than in
// the shader, because shaders with the same code share both the program and the state it holds.
struct Shader::Program {
  GpuHandle Handle{GpuHandle::Kind::Program};
  std::vector<Uniform> Uniforms;
  int JointsLocation = -1;
  /// The same code with OUTLINE defined, where it asks for that; compiled when an outline is first drawn.
  std::unique_ptr<Program> Outline;
  /// The same code with PLAIN defined, where it asks for that, with an outlines' program of its own as above.
  std::unique_ptr<Program> Plain;
};

Shader::Shader(std::string name, std::string_view source) : _shaderName(std::move(name)) {
  std::istringstream lines{std::string(source)};
  // Each line gives at least a line break, even when it is taken out, so outside of includes the
  // lines keep their numbers in error messages.
  for (std::string line; std::getline(lines, line);) _source += ReadLine(line) + '\n';
  for (const Prime& prime : _primes) {
    const auto declared = std::ranges::find(_uniforms, prime.Texture, &Uniform::Id);
    if (declared == _uniforms.end() || declared->Of != Uniform::Type::Sampler) {
      throw FormatException(fmt::format("\"prime\" names \"{}\", which is not a texture of the shader", prime.Name));
    }
  }
  // Comes after the checks, since a constructor that throws runs no destructor to take the pointer
  // out again.
  if (!_primes.empty()) Priming().push_back(this);

  // The same code declares the same uniforms, so the program's list serves all that share it.
  static std::unordered_map<std::string, std::weak_ptr<Program>> programs;
  const std::string code = WhatItDoes(_source);
  // The map holds weak pointers, so a program goes with the last shader that has it. An entry
  // whose program is gone yields null here, and a new one is made below.
  if (const auto found = programs.find(code); found != programs.end()) _program = found->second.lock();
  if (_program) return;
  // Besides keeping the map small, this removes an expired entry for the same code, which
  // `emplace` would otherwise leave in place and ignore the new program.
  std::erase_if(programs, [](const auto& entry) { return entry.second.expired(); });
  const auto make = [&] {
    auto program = std::make_unique<Program>();
    program->Uniforms = _uniforms;
    // Looks for the word anywhere in the code that is left, which includes code taken in by an
    // include.
    if (code.find("OUTLINE") != std::string::npos) {
      program->Outline = std::make_unique<Program>();
      program->Outline->Uniforms = _uniforms;
    }
    return program;
  };
  _program = make();
  // Made by the same function, so the plain program gets an outline program too where the code
  // asks for one.
  if (code.find("PLAIN") != std::string::npos) _program->Plain = make();
  programs.emplace(code, _program);
}

Shader::~Shader() { std::erase(Priming(), this); }

std::vector<const Shader*>& Shader::Priming() {
  static std::vector<const Shader*> priming;
  return priming;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  return LoadAsset<Shader>(fmt::format("{}{}", Folder, name));
}

std::string Shader::ReadLine(const std::string& line) {
  // The words end at the first semicolon or equals sign: "uniform vec3 Tint = vec3(1, 0, 0.5);"
  // gives "uniform", "vec3" and "Tint".
  std::istringstream words(line.substr(0, line.find_first_of(";=")));
  std::string keyword, first, second, third;
  words >> keyword >> first >> second >> third;
  if (keyword == "#pragma") {
    ReadPragma(first, second, third);
    return {};
  }
  if (keyword == "#include") return Include(line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1));
  // Arrays stay in the code but not in the list of uniforms, so `ReadValues` and `Use` pass over
  // them there; "Joints" has a location of its own.
  if (keyword != "uniform" || second.find('[') != std::string::npos) return line;

  using enum Uniform::Type;
  const auto type = Choose<Uniform::Type>(first, {{"float", Float},
                                                  {"int", Int},
                                                  {"vec2", Vec2},
                                                  {"vec3", Vec3},
                                                  {"vec4", Vec4},
                                                  {"mat4", Mat4},
                                                  {"sampler2D", Sampler}});
  // Without an equals sign the position is the largest there is, so the test fails. One that
  // stands behind the semicolon, as in a remark, is no default either.
  if (const std::size_t equals = line.find('='); equals < line.find(';')) {
    _defaults.Set(second, ReadDefault(line.substr(equals + 1)));
  }
  const auto declared = std::ranges::find(_uniforms, PropertyId(second), &Uniform::Id);
  if (declared == _uniforms.end()) {
    _uniforms.push_back({second, second, type});
    // The stencil's properties are draw state, which the code has no use for; without them, a card's mask and its
    // pictures share the program of its frame.
    if (std::ranges::find(StencilProperties, second) != StencilProperties.end()) return {};
    // The default is left out because GLSL ES does not allow a uniform to have an initial value.
    return fmt::format("uniform {} {};", first, second);
  }
  if (declared->Of != type) throw FormatException(fmt::format("\"{}\" is declared again as another type", second));
  // Only its default changes, so that the code stays that of the shader included, which can share its program.
  return {};
}

std::string Shader::Include(const std::string& name) {
  const auto included = Find(name);
  if (!included) throw FormatException(fmt::format("There is no shader \"{}\" to include", name));
  for (const Uniform& uniform : included->_uniforms) {
    if (!HasProperty(uniform.Id)) _uniforms.push_back({uniform.Name, uniform.Id, uniform.Of});
  }
  _defaults.SetAll(included->_defaults);
  if (!_clockFactor) _clockFactor = included->_clockFactor;
  for (const PropertyId property : included->_plainWhere) {
    if (std::ranges::find(_plainWhere, property) == _plainWhere.end()) _plainWhere.push_back(property);
  }
  for (const Prime& prime : included->_primes) {
    // Compared by texture, so a prime that this shader has already set wins over the included one.
    if (std::ranges::find(_primes, prime.Texture, &Prime::Texture) == _primes.end()) _primes.push_back(prime);
  }
  return included->_source;
}

void Shader::ReadPragma(const std::string& name, const std::string& value, const std::string& detail) {
  using Blend = DrawState::Blend;
  using Depth = DrawState::Depth;
  if (name == "blend") {
    _state.Blending =
        Choose<Blend>(value, {{"opaque", Blend::Opaque}, {"alpha", Blend::Alpha}, {"hidden", Blend::Hidden}});
  } else if (name == "depth") {
    _state.DepthUse = Choose<Depth>(
        value, {{"write", Depth::Write}, {"test", Depth::Test}, {"off", Depth::Off}, {"nearest", Depth::Nearest}});
  } else if (name == "cull") {
    _state.CullsBackFaces = Choose<bool>(value, {{"back", true}, {"off", false}});
  } else if (name == "queue") {
    // Read as a number by the same function as the defaults, then cut to a whole one.
    _state.Queue = static_cast<int>(AsVector(ReadDefault(value)).x);
  } else if (name == "clock") {
    if (value.empty()) throw FormatException("\"clock\" wants the property that lets the clock change the picture");
    _clockFactor = PropertyId(value);
  } else if (name == "plain") {
    if (value.empty()) throw FormatException("\"plain\" wants the property that the plain program leaves out");
    _plainWhere.push_back(PropertyId(value));
  } else if (name == "prime") {
    if (value.empty())
      throw FormatException("\"prime\" wants a texture property and how a texture given to it is read");
    _primes.push_back({value, PropertyId(value),
                       Choose<TextureFilter>(detail, {{"nearest", TextureFilter::Nearest},
                                                      {"smooth", TextureFilter::Smooth},
                                                      {"reduced", TextureFilter::Reduced}})});
  } else {
    throw FormatException(fmt::format("Unknown pragma \"{}\"", name));
  }
}

bool Shader::HasProperty(PropertyId property) const {
  return std::ranges::find(_uniforms, property, &Uniform::Id) != _uniforms.end();
}

// Tells whether the passing of time alone can change the picture. A shader without "Time" stands
// still. One with it moves, unless it names a clock property that is 0 or has no value: a wave
// whose strength is 0 counts as still.
bool Shader::FollowsClock(std::span<const ShaderValues* const> sources) const {
  static const PropertyId Time("Time");
  if (!HasProperty(Time)) return false;
  if (!_clockFactor) return true;
  const ShaderValue* factor = FindIn(sources, *_clockFactor, ShaderValueKind::Float);
  if (!factor) factor = _defaults.Find(*_clockFactor, ShaderValueKind::Float);
  return factor && AsNumber(*factor) != 0;
}

bool Shader::IsPlain(std::span<const ShaderValues* const> sources) const {
  // The second test matters because `all_of` is true for an empty list, which would choose the
  // plain program without any condition.
  if (!_program->Plain || _plainWhere.empty()) return false;
  return std::ranges::all_of(_plainWhere, [&](PropertyId property) {
    const auto declared = std::ranges::find(_uniforms, property, &Uniform::Id);
    // A property that the shader does not declare, or that has no value anywhere, cannot show.
    if (declared == _uniforms.end()) return true;
    const ShaderValue* value = FindIn(sources, property, declared->Reads());
    if (!value) value = _defaults.Find(property, declared->Reads());
    if (!value) return true;
    if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(value)) {
      // White stands in for a missing texture in `Use`, so the two count as the same.
      return !*texture || *texture == Texture::White();
    }
    if (declared->Of == Uniform::Type::Mat4) return false;
    // A colour that is laid over by its alpha counts for nothing where that is 0, whatever its hue.
    const Vec4 vector = AsVector(*value);
    // (1, 0, 0, 0) is a colour without effect, while (0, 0, 0, 1) is an opaque black. Other types
    // have to be 0 throughout.
    return declared->Of == Uniform::Type::Vec4 ? vector.w == 0 : vector == Vec4(0);
  });
}

bool Shader::UsesStencil() const {
  // Finds them although `ReadLine` leaves them out of the code, because they stay in the list of
  // uniforms.
  return std::ranges::any_of(StencilProperties, [&](std::string_view name) { return HasProperty(name); });
}

void Shader::ReadValues(std::span<const ShaderValues* const> sources, std::vector<ShaderValue>& values,
                        std::vector<std::uint64_t>& pictures) const {
  // Adds to both lists in the order of the uniforms, so what two calls for one shader give can be
  // compared entry by entry. Gaps are filled as `Use` fills them, with white or 0, so that setting
  // either by hand makes no difference.
  for (const Uniform& uniform : _uniforms) {
    const ShaderValue* value = FindIn(sources, uniform.Id, uniform.Reads());
    if (uniform.Of == Uniform::Type::Sampler) {
      const auto* texture = value ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
      pictures.push_back((texture && *texture ? *texture : Texture::White())->Revision());
    } else {
      values.push_back(value ? *value : ShaderValue(0.0f));
    }
  }
}

void Shader::Compile() const {
  // Covers up to four programs: the ordinary and the plain one, each with its outline.
  for (Program* program : {_program.get(), _program->Plain.get()}) {
    if (!program) continue;
    const bool isPlain = program != _program.get();
    Compile(*program, false, isPlain);
    if (program->Outline) Compile(*program->Outline, true, isPlain);
  }
}

void Shader::Compile(Program& compiled, bool isOutline, bool isPlain) const {
  // Returns at once when there is nothing to make, which lets `Use` call this before each draw.
  if (!compiled.Handle.Ensure()) return;
  const GLuint program = compiled.Handle.Name();
  // Noted before the first stage compiles, so that the compiler is let go even when a stage fails.
  isCompilerSetUp = true;
  try {
    AttachStage(program, GL_VERTEX_SHADER, _shaderName, _source, isOutline, isPlain);
    AttachStage(program, GL_FRAGMENT_SHADER, _shaderName, _source, isOutline, isPlain);
    glLinkProgram(program);
    // A stage that is deleted goes only once no program holds it. The driver keeps each compiled stage, which a
    // software renderer holds as its whole tree of code, beside what the program was linked into.
    std::array<GLuint, 2> stages{};
    GLsizei stageCount = 0;
    glGetAttachedShaders(program, stages.size(), &stageCount, stages.data());
    for (GLsizei i = 0; i < stageCount; ++i) glDetachShader(program, stages[i]);
    // While the compiler is held, a row of programs is built with one setup; otherwise it is let
    // go after each.
    if (!isCompilerHeld) ReleaseCompiler();
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    std::array<char, 2048> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    if (!isLinked) throw GraphicsException(fmt::format("Shader \"{}\" does not link: {}", _shaderName, log.data()));
  } catch (const GraphicsException&) {
    // Dropping the handle also frees the stages still attached, and a later call starts over
    // instead of drawing with a broken program.
    compiled.Handle.Reset();
    throw;
  }

  // `glUniform1i` writes to the program in use, so this one has to be it.
  glUseProgram(program);
  compiled.JointsLocation = glGetUniformLocation(program, "Joints");
  int unit = 0;
  for (Uniform& uniform : compiled.Uniforms) {
    uniform.Location = glGetUniformLocation(program, uniform.Name.c_str());
    // A program that has just been linked holds zeros, so whatever was sent before no longer
    // counts.
    uniform.Sent.reset();
    // Each sampler that the linked program has gets the next texture unit, once. `Use` counts
    // through the same list with the same gaps, so both must skip alike.
    if (uniform.Of == Uniform::Type::Sampler && uniform.Location >= 0) glUniform1i(uniform.Location, unit++);
  }
}

void Shader::HoldCompiler(bool isHeld) {
  isCompilerHeld = isHeld;
  if (!isHeld) ReleaseCompiler();
}

void Shader::ReleaseCompiler() {
  // Clears the flag as it reads it, so a second call without a compile in between does nothing.
  if (std::exchange(isCompilerSetUp, false)) glReleaseShaderCompiler();
}

bool Shader::HasOutlineProgram() const { return _program->Outline != nullptr; }

void Shader::Use(std::span<const ShaderValues* const> sources, std::span<const Mat4> joints, bool isOutline) const {
  static const ShaderValue Unset = 0.0f;
  const bool isPlain = IsPlain(sources);
  // `IsPlain` is true only where there is a plain program, so the pointer is set.
  Program& drawn = isPlain ? *_program->Plain : *_program;
  // An outline whose code has no use for OUTLINE is drawn with the ordinary program.
  const bool isOwnOutline = isOutline && drawn.Outline;
  Program& used = isOwnOutline ? *drawn.Outline : drawn;
  Compile(used, isOwnOutline, isPlain);
  glUseProgram(used.Handle.Name());
  int unit = 0;
  for (Uniform& uniform : used.Uniforms) {
    // The driver drops uniforms that the code does not use, and the stencil's were left out of it;
    // neither has anywhere to go.
    if (uniform.Location < 0) continue;
    const ShaderValue* value = FindIn(sources, uniform.Id, uniform.Reads());
    if (uniform.Of == Uniform::Type::Sampler) {
      // `get_if` gives null for a null pointer as well as for another type, and both end in white.
      const auto* texture = std::get_if<std::shared_ptr<Texture>>(value);
      glActiveTexture(GL_TEXTURE0 + unit++);
      (texture && *texture ? *texture : Texture::White())->Bind();
    } else {
      uniform.Send(value ? *value : Unset);
    }
  }
  // The joints are sent at each draw, without the comparison that `Send` makes for other uniforms.
  // Those of a rigid mesh are empty and send nothing.
  if (used.JointsLocation >= 0 && !joints.empty()) {
    glUniformMatrix4fv(used.JointsLocation, static_cast<GLsizei>(joints.size()), false, glm::value_ptr(joints.front()));
  }
}

ShaderValueKind Shader::Uniform::Reads() const {
  switch (Of) {
    case Type::Float: return ShaderValueKind::Float;
    case Type::Int: return ShaderValueKind::Int;
    case Type::Mat4: return ShaderValueKind::Matrix;
    case Type::Sampler: return ShaderValueKind::Texture;
    // Vectors of two, three and four components are all stored as one kind, and `Send` passes on
    // as many as the uniform has.
    default: return ShaderValueKind::Vector;
  }
}

void Shader::Uniform::Send(const ShaderValue& value) {
  // The program keeps its uniforms between draws, so an equal value need not be sent again. This
  // holds as long as they are set through here alone and the uniform's program is the one in use.
  if (Sent == value) return;
  Sent = value;
  const Vec4 vector = AsVector(value);
  const Mat4* matrix = std::get_if<Mat4>(&value);
  switch (Of) {
    case Type::Float: glUniform1f(Location, vector.x); break;
    case Type::Int: glUniform1i(Location, static_cast<GLint>(vector.x)); break;
    case Type::Vec2: glUniform2fv(Location, 1, glm::value_ptr(vector)); break;
    case Type::Vec3: glUniform3fv(Location, 1, glm::value_ptr(vector)); break;
    case Type::Vec4: glUniform4fv(Location, 1, glm::value_ptr(vector)); break;
    // A value that is no matrix, such as the 0 for an unset one, becomes the identity instead of
    // collapsing everything to a point.
    case Type::Mat4: glUniformMatrix4fv(Location, 1, false, glm::value_ptr(matrix ? *matrix : Mat4(1))); break;
    // The unit was set when the program was linked; `Use` binds the texture to it.
    case Type::Sampler: break;
  }
}

}  // namespace Zendra::Vantorra::Platform
