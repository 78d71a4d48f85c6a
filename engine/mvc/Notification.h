#pragma once
/// Notification: what the hub delivers. A name, an optional body of any type and an
/// optional type text. Handlers receive it by const reference for the length of the call;
/// copy it to keep it.
///
/// The body is a std::any: sender and handler agree on its exact type (a float sent is
/// read as float, not double). The typed readers say what went wrong when they disagree:
///
///   int id = note.BodyAs<int>();                 // throws when missing or not an int
///   bool pass = note.BodyOr(true);               // no body -> true
///   if (auto* args = note.BodyIf<CoinAnimArg>()) // nullptr when absent or another type
///   float diamonds = note.BodyNumber<float>().value_or(0);  // any arithmetic body
#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Errors.h"

namespace engine {

/// A body read as a type it does not hold.
class BodyTypeError : public std::logic_error {
 public:
  explicit BodyTypeError(const std::string& what) : std::logic_error(what) {}
};

namespace detail {
/// Readable (demangled) name of a type, for messages.
std::string TypeName(const std::type_info& type);
void WarnBodyType(const std::string& notification, const std::type_info& wanted,
                  const std::type_info& held);
}  // namespace detail

class Notification {
 public:
  /// A string literal body is kept as std::string, so it reads as BodyAs<std::string>().
  explicit Notification(std::string name, std::any body = {}, std::string type = {})
      : name_(std::move(name)), body_(std::move(body)), type_(std::move(type)) {
    if (const char* const* text = std::any_cast<const char*>(&body_)) {
      body_ = std::string(*text ? *text : "");
    } else if (char* const* mutableText = std::any_cast<char*>(&body_)) {
      body_ = std::string(*mutableText ? *mutableText : "");
    }
  }

  const std::string& Name() const { return name_; }
  /// Empty unless the sender gave one.
  const std::string& Type() const { return type_; }
  const std::any& Body() const { return body_; }
  bool HasBody() const { return body_.has_value(); }

  template <class T>
  bool BodyIs() const {
    return std::any_cast<T>(&body_) != nullptr;
  }

  /// The body, or nullptr when there is none or it holds another type.
  template <class T>
  const T* BodyIf() const {
    return std::any_cast<T>(&body_);
  }

  /// The body; NullReference when there is none, BodyTypeError (naming both types) when
  /// it holds another type.
  template <class T>
  const T& BodyAs() const {
    if (const T* body = std::any_cast<T>(&body_)) return *body;
    if (!body_.has_value()) {
      throw NullReference("notification \"" + name_ + "\" has no body (wanted " +
                          detail::TypeName(typeid(T)) + ")");
    }
    throw BodyTypeError("notification \"" + name_ + "\" carries " + detail::TypeName(body_.type()) +
                        ", not " + detail::TypeName(typeid(T)));
  }

  /// The body, or `fallback` when there is none. A body of another type also gives the
  /// fallback, with a warning naming both types.
  template <class T>
  T BodyOr(T fallback) const {
    if (const T* body = std::any_cast<T>(&body_)) return *body;
    if (body_.has_value()) detail::WarnBodyType(name_, typeid(T), body_.type());
    return fallback;
  }

  /// An arithmetic body of any built-in type (int, float, double, long, bool ...)
  /// converted to T; empty when there is no body or it is not a number.
  template <class T>
  std::optional<T> BodyNumber() const {
    static_assert(std::is_arithmetic_v<T>, "BodyNumber reads numbers only");
    return NumberAs<T, int, float, double, long, long long, unsigned, unsigned long,
                    unsigned long long, short, unsigned short, signed char, unsigned char, char,
                    bool>();
  }

 private:
  template <class T, class... Held>
  std::optional<T> NumberAs() const {
    std::optional<T> result;
    (static_cast<void>(!result && TryNumber<T, Held>(result)), ...);
    return result;
  }
  template <class T, class Held>
  bool TryNumber(std::optional<T>& result) const {
    if (const Held* body = std::any_cast<Held>(&body_)) result = static_cast<T>(*body);
    return result.has_value();
  }

  std::string name_;
  std::any body_;
  std::string type_;
};

}  // namespace engine
