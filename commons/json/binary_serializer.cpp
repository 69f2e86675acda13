#include "commons/json/binary_serializer.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <istream>
#include <iterator>
#include <ostream>

namespace Zendra::Commons::System {
namespace {

constexpr int GZipWindowBits = MAX_WBITS + 16;

/// Runs an initialised stream over all the input, and ends it.
std::string Pump(z_stream& stream, const std::string& input, int (*step)(z_streamp, int), int (*end)(z_streamp)) {
  const std::unique_ptr<z_stream, int (*)(z_streamp)> ending(&stream, end);
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, 16384> chunk;
  while (true) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    const int status = step(&stream, Z_FINISH);
    output.append(chunk.data(), chunk.size() - stream.avail_out);
    if (status == Z_STREAM_END) return output;
    const bool wantsRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
    if (!wantsRoom) throw IOException("The compressed data is not valid.");
  }
}

}  // namespace

void ISerializer::Write(const std::string& bytes, std::ostream& stream) {
  if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) throw IOException("Cannot write to the stream.");
}

std::string ISerializer::Read(std::istream& stream) { return {std::istreambuf_iterator(stream), {}}; }

std::string GZipBinarySerializer::Encode(const Json& value) const {
  const std::string plain = BinarySerializer::Encode(value);
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
  return Pump(stream, plain, deflate, deflateEnd);
}

Json GZipBinarySerializer::Decode(const std::string& bytes) const {
  z_stream stream{};
  inflateInit2(&stream, GZipWindowBits);
  return BinarySerializer::Decode(Pump(stream, bytes, inflate, inflateEnd));
}

}  // namespace Zendra::Commons::System
