#pragma once

#include <iosfwd>
#include <string>

#include "commons/json/json.h"

namespace Zendra::Commons::System {

/// Turns records into bytes and back. It only ever builds the type asked for; other data is an error.
class ISerializer {
 public:
  virtual ~ISerializer() = default;

  template <class T>
  void Serialize(const T& value, std::ostream& stream) const {
    Write(Encode(ToJson(value)), stream);
  }
  template <class T>
  std::string Serialize(const T& value) const {
    return Encode(ToJson(value));
  }

  template <class T>
  T Deserialize(std::istream& stream) const {
    return Deserialize<T>(Read(stream));
  }
  template <class T>
  T Deserialize(const std::string& bytes) const {
    const Json json = Decode(bytes);
    return json.is_null() ? T{} : FromJson<T>(json);
  }

 protected:
  virtual std::string Encode(const Json& value) const = 0;
  virtual Json Decode(const std::string& bytes) const = 0;

 private:
  static void Write(const std::string& bytes, std::ostream& stream);
  static std::string Read(std::istream& stream);
};

/// The bytes are those of the record's JSON text.
class BinarySerializer : public ISerializer {
 protected:
  std::string Encode(const Json& value) const override { return DumpJson(value); }
  Json Decode(const std::string& bytes) const override { return ParseJson(bytes); }
};

class GZipBinarySerializer : public BinarySerializer {
 protected:
  std::string Encode(const Json& value) const override;
  Json Decode(const std::string& bytes) const override;
};

}  // namespace Zendra::Commons::System
