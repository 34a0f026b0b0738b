#pragma once
// Failures of the engine. what() is exactly the text the user sees.

#include <stdexcept>
#include <string>

namespace engine {

struct FileOpenError : std::runtime_error {
  explicit FileOpenError(const std::string& path) : std::runtime_error("Cannot open file " + path) {}
};

struct FileCreateError : std::runtime_error {
  explicit FileCreateError(const std::string& path) : std::runtime_error("Cannot create file " + path) {}
};

struct StreamWriteError : std::runtime_error {
  StreamWriteError() : std::runtime_error("Stream write error") {}
};

// The text of a failed allocation, wherever it is caught.
inline constexpr char kOutOfMemoryText[] = "Out of memory";

struct OutOfMemoryError : std::runtime_error {
  OutOfMemoryError() : std::runtime_error(kOutOfMemoryText) {}
};

}  // namespace engine
