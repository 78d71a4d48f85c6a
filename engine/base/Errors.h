#pragma once
/// The runtime failures the engine raises on misuse. Both carry a message naming the
/// call and the value; the frame loop catches them at the behaviour message that threw.
#include <stdexcept>
#include <string>

namespace engine {

/// Use of an unset or destroyed reference.
class NullReference : public std::runtime_error {
 public:
  explicit NullReference(const std::string& what) : std::runtime_error(what) {}
};

/// An index outside its container (child number, list position).
class OutOfRange : public std::out_of_range {
 public:
  explicit OutOfRange(const std::string& what) : std::out_of_range(what) {}
};

}  // namespace engine
