#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// Gives each thread an adapter of its own: a plain one, until the thread sets another.
template <class Adapter>
class PerThread {
 public:
  static Adapter& Current() {
    if (!InstancePerThread) InstancePerThread = std::make_shared<Adapter>();
    return *InstancePerThread;
  }
  /// Null returns to a plain one.
  static void SetCurrent(std::shared_ptr<Adapter> adapter) { InstancePerThread = std::move(adapter); }

 private:
  static inline thread_local std::shared_ptr<Adapter> InstancePerThread;
};

/// The console. The static functions go to the calling thread's adapter.
class ConsoleAdapter : public PerThread<ConsoleAdapter> {
 public:
  ConsoleAdapter();
  ConsoleAdapter(std::istream& in, std::ostream& out) : _in(in), _out(out) {}

  std::istream& In() const { return _in; }
  std::ostream& Out() const { return _out; }

  static void ResetToStandardOutput() { SetCurrent(nullptr); }
  /// -1 at the end of the input.
  static int Read();
  static std::optional<std::string> ReadLine();

  template <class... Args>
  static void Write(fmt::format_string<Args...> format, Args&&... args) {
    WriteText(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void WriteLine(fmt::format_string<Args...> format, Args&&... args) {
    WriteText(fmt::format(format, std::forward<Args>(args)...) + '\n');
  }

 private:
  static void WriteText(const std::string& text);

  std::istream& _in;
  std::ostream& _out;
};

/// The first file that matches a pattern such as "*.workspace", in `start` or else in its nearest parent that has one.
/// None is a `FileNotFoundException`.
std::filesystem::path FindInParents(const std::string& pattern, const std::filesystem::path& start);

class DirectoryAdapter : public PerThread<DirectoryAdapter> {
 public:
  virtual ~DirectoryAdapter() = default;

  /// The files directly in the folder, sorted.
  virtual std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& path);
  /// The nearest folder with a "*.workspace" file, from the working folder upward; else the working folder.
  virtual std::filesystem::path GetBasePath();
};

/// Loads code modules.
class AssemblyAdapter : public PerThread<AssemblyAdapter> {
 public:
  /// The system's handle. The module stays loaded for as long as it is held.
  using Assembly = std::shared_ptr<void>;

  virtual ~AssemblyAdapter() = default;

  static Assembly LoadAssembly(const std::string& name) { return Current().Load(name); }
  virtual Assembly Load(const std::string& name);
};

}  // namespace Zendra::Commons::System
