#pragma once
/// Values that cross the Java bridge: the Java types the game passes and reads (boolean,
/// int, long, float, double, String, String[], long[], int[], objects and null).
/// A Java object is held by a JavaRef; like a global reference on the Java heap it is
/// shared by everyone who holds it and lives while any holder does.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::android {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                 std::vector<std::string>, std::vector<int64_t>, std::vector<int32_t>, JavaRef>;
using JavaArgs = std::vector<JavaValue>;

/// A Java exception thrown through the bridge: a missing class, method or field, or an
/// argument or result of the wrong type. Not caught by the bridge.
class JavaException : public std::runtime_error {
 public:
  explicit JavaException(const std::string& what) : std::runtime_error(what) {}
};

/// Name of the Java type a value holds ("long", "String[]", "null", ...), for messages.
std::string_view JavaTypeName(const JavaValue& value);

// C++ argument -> Java value. An int becomes a Java int, an int64_t a Java long.
inline JavaValue ToJava(bool v) {
  return v;
}
inline JavaValue ToJava(int32_t v) {
  return v;
}
inline JavaValue ToJava(int64_t v) {
  return v;
}
inline JavaValue ToJava(float v) {
  return v;
}
inline JavaValue ToJava(double v) {
  return v;
}
inline JavaValue ToJava(const char* v) {
  return v ? JavaValue(std::string(v)) : JavaValue(std::monostate{});
}
inline JavaValue ToJava(std::string v) {
  return v;
}
inline JavaValue ToJava(std::string_view v) {
  return std::string(v);
}
inline JavaValue ToJava(std::vector<std::string> v) {
  return v;
}
inline JavaValue ToJava(std::vector<int64_t> v) {
  return v;
}
inline JavaValue ToJava(std::vector<int32_t> v) {
  return v;
}
inline JavaValue ToJava(std::nullptr_t) {
  return std::monostate{};
}
inline JavaValue ToJava(JavaValue v) {
  return v;
}
template <class T>
requires std::is_base_of_v<JavaObject, T> JavaValue ToJava(std::shared_ptr<T> v) {
  return v ? JavaValue(JavaRef(std::move(v))) : JavaValue(std::monostate{});
}

/// Java value -> C++ result. Throws JavaException when the value has another type; a
/// Java int widens to long and a float to double, and null reads as an empty JavaRef or
/// an empty string. `what` names the call in the message.
template <class T>
T FromJava(const JavaValue& value, std::string_view what);

template <>
inline void FromJava<void>(const JavaValue&, std::string_view) {}

std::string CastMessage(std::string_view what, std::string_view wanted, const JavaValue& value);

template <class T>
T FromJava(const JavaValue& value, std::string_view what) {
  if (const T* v = std::get_if<T>(&value)) return *v;
  if constexpr (std::is_same_v<T, int64_t>) {
    if (const int32_t* v = std::get_if<int32_t>(&value)) return *v;
  }
  if constexpr (std::is_same_v<T, double>) {
    if (const float* v = std::get_if<float>(&value)) return *v;
  }
  if constexpr (std::is_same_v<T, JavaRef> || std::is_same_v<T, std::string>) {
    if (std::holds_alternative<std::monostate>(value)) return T{};
  }
  throw JavaException(CastMessage(what, JavaTypeName(JavaValue(T{})), value));
}

/// The arguments as a recording keeps them: objects become the text "<ClassName>", so a
/// record of calls never keeps an object alive (the host activity records a Runnable
/// that holds the activity).
JavaArgs ForRecord(const JavaArgs& args);

/// Typed reading of one argument inside a method handler: Arg<int64_t>(args, 0, "vibrate").
template <class T>
T Arg(const JavaArgs& args, std::size_t index, std::string_view method) {
  if (index >= args.size()) {
    throw JavaException(std::string(method) + ": missing argument " + std::to_string(index));
  }
  return FromJava<T>(args[index], method);
}

/// Whether the arguments have exactly these Java types, for choosing an overload.
template <class... T>
bool HasSignature(const JavaArgs& args) {
  if (args.size() != sizeof...(T)) return false;
  std::size_t i = 0;
  return (std::holds_alternative<T>(args[i++]) && ...);
}

}  // namespace engine::android
