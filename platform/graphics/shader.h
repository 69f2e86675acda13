#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/graphics/gpu_handle.h"
#include "platform/graphics/shader_values.h"
#include "platform/graphics/texture.h"

namespace Zendra::Vantorra::Platform {

/// Queues below this one are drawn from front to back, the others from back to front.
inline constexpr int FirstTranslucentQueue = 2500;

/// How a shader's output meets what is already drawn.
struct DrawState {
  /// `Alpha` expects a colour multiplied by its alpha, so an alpha of 0 adds light. `Hidden` writes no colour.
  enum class Blend { Opaque, Alpha, Hidden };
  /// `Nearest` writes depth first and then colours only the nearest surface: for translucent solids.
  enum class Depth { Write, Test, Off, Nearest };

  Blend Blending = Blend::Opaque;
  Depth DepthUse = Depth::Write;
  bool CullsBackFaces = true;
  int Queue = 2000;
};

/// The values of the properties "_StencilComp" and "_StencilOp".
enum class StencilTest { Off = 0, Equal = 3, NotEqual = 6, Always = 8 };
enum class StencilWrite { Keep = 0, Replace = 2 };

/// A GLSL program with its properties and draw state, from a ".glsl" file (see docs/graphics.md).
class Shader final : public Asset {
 public:
  /// Throws a `FormatException` for a faulty `#pragma` or default. The driver compiles it at the first draw.
  Shader(std::string name, std::string_view source);
  ~Shader() override;

  /// The shader "content/builtin/Shaders/<name>.glsl"; null when there is none.
  static std::shared_ptr<Shader> Find(std::string_view name);

  /// As given to `Find`.
  const std::string& ShaderName() const { return _shaderName; }
  const DrawState& State() const { return _state; }
  bool HasProperty(PropertyId property) const;
  const ShaderValues& Defaults() const { return _defaults; }

  /// Compiles it now, with its outlines' program, if the driver has not yet. Throws a `GraphicsException` with the
  /// driver's complaint.
  void Compile() const;
  /// While it is held, the driver keeps what it set up to compile a program, its tables of built-in functions, for
  /// the next; else it lets them go after each program, and when the hold ends. A software renderer's tables take
  /// some 9 MB, and only a new program needs them, but setting them up again cost each program a few milliseconds.
  static void HoldCompiler(bool isHeld);
  /// Whether its code asks, by `#ifdef OUTLINE`, for a program of its own for the indices that draw a model's
  /// outlines (a vertex buffer's variant), which can skip what an outline never shows.
  bool HasOutlineProgram() const;

  /// Whether it draws otherwise as the clock runs, with these values: it declares "Time", and the property named by
  /// its `#pragma clock`, if any, is not 0.
  bool FollowsClock(std::span<const ShaderValues* const> sources) const;
  /// Whether it reads or writes the stencil, as far as its properties can tell.
  bool UsesStencil() const;
  /// Adds the value that each of its properties takes from the first of `sources` that sets it, as `Use` finds it, in
  /// the order declared: 0 for one that none sets, and for a texture its revision, in `pictures`.
  void ReadValues(std::span<const ShaderValues* const> sources, std::vector<ShaderValue>& values,
                  std::vector<std::uint64_t>& pictures) const;

 private:
  friend class DrawContext;

  struct Uniform {
    enum class Type { Float, Int, Vec2, Vec3, Vec4, Mat4, Sampler };

    std::string Name;
    PropertyId Id;
    Type Of;
    int Location = -1;
    std::optional<ShaderValue> Sent;

    void Send(const ShaderValue& value);
    /// The kind of value that it is sent.
    ShaderValueKind Reads() const;
  };
  /// The driver's program, which shaders of the same code share: each costs the driver about a megabyte.
  struct Program;

  /// A texture property of `#pragma prime`, and how a texture given to it is read.
  struct Prime {
    std::string Name;
    PropertyId Texture;
    TextureFilter Reading;
  };

  /// Notes what the line declares, and gives what the driver is to see of it.
  std::string ReadLine(const std::string& line);
  std::string Include(const std::string& name);
  void ReadPragma(const std::string& name, const std::string& value, const std::string& detail);
  /// The loaded shaders that declare `#pragma prime`.
  static std::vector<const Shader*>& Priming();
  void Compile(Program& compiled, bool isOutline, bool isPlain) const;
  /// Whether every property named by its `#pragma plain` counts for nothing in `sources`, so that its program with
  /// PLAIN defined, where its code asks for one, draws as the whole would.
  bool IsPlain(std::span<const ShaderValues* const> sources) const;
  /// Lets the driver drop what it set up to compile, if it compiled since it last did.
  static void ReleaseCompiler();
  /// Each property takes its value from the first of `sources` that has one. They may be null. `isOutline` picks the
  /// outline's program, where there is one.
  void Use(std::span<const ShaderValues* const> sources, std::span<const Mat4> joints, bool isOutline = false) const;

  std::string _shaderName;
  std::string _source;
  DrawState _state;
  ShaderValues _defaults;
  /// Of `#pragma clock`: the clock changes nothing where this property is 0.
  std::optional<PropertyId> _clockFactor;
  /// Of `#pragma plain`.
  std::vector<PropertyId> _plainWhere;
  std::vector<Prime> _primes;
  /// The context in which the driver was last handed its primes (see `GpuHandle::LiveContext`).
  mutable unsigned _primedIn = 0;
  std::vector<Uniform> _uniforms;
  std::shared_ptr<Program> _program;
};

}  // namespace Zendra::Vantorra::Platform
