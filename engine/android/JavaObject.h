#pragma once
/// The Java bridge: Java objects and classes by name, with instance and static calls
/// that return typed values, and interface proxies that hand Java's calls to C++.
///
/// A JavaObject is a Java-side object: its methods are handlers by name (one handler
/// per name; a handler that has overloads looks at the argument types). Platform
/// stand-ins (the host activity, the vibrator, the ad SDK) define their methods in their
/// constructors; the method table is fixed after that, so calls may come from any thread
/// and each handler guards its own state.
///
/// A JavaProxy is a C++ object that implements a Java interface by name: Java (the SDK
/// worker, the UI thread) calls its methods through the same Call path, on its own
/// thread.
///
///   JavaClass sdk("com.example.Sdk");
///   bool loaded = sdk.CallStatic<bool>("isLoaded", id);
///   activity->Call<void>("runOnUiThread", MakeRunnable([] { ... }));
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/android/JavaValue.h"

namespace engine::android {

using JavaMethod = std::function<JavaValue(const JavaArgs&)>;

class JavaObject {
 public:
  explicit JavaObject(std::string className);
  virtual ~JavaObject() = default;
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;

  const std::string& ClassName() const { return className_; }
  /// Whether the object is of the class or implements the interface of that name.
  bool IsInstanceOf(std::string_view name) const;

  /// Instance call; R is the expected Java result type (void ignores it). Throws
  /// JavaException for a missing method or a result of another type.
  template <class R = void, class... A>
  R Call(const std::string& method, A&&... args) {
    return FromJava<R>(Invoke(method, JavaArgs{ToJava(std::forward<A>(args))...}),
                       className_ + "." + method);
  }
  /// Untyped call.
  JavaValue Invoke(const std::string& method, const JavaArgs& args);
  bool HasMethod(const std::string& method) const;

 protected:
  /// Defines or replaces a method. Call only while constructing the object.
  void Define(std::string method, JavaMethod handler);
  void AddInterface(std::string interfaceName);
  /// Calls of undefined methods return null instead of throwing (interface proxies).
  void IgnoreUndefinedMethods() { ignoreUndefined_ = true; }

 private:
  bool ignoreUndefined_ = false;
  std::string className_;
  std::vector<std::string> interfaces_;
  std::unordered_map<std::string, JavaMethod> methods_;
};

/// A C++ implementation of a Java interface, passed to Java where it expects a listener.
/// Derive and Handle each callback by its Java method name in the constructor; a call
/// of a method that was not handled does nothing and returns null, as a Java default
/// method would.
class JavaProxy : public JavaObject {
 public:
  explicit JavaProxy(std::string interfaceName);
  const std::string& InterfaceName() const { return interfaceName_; }

 protected:
  /// Callbacks have no result.
  void Handle(std::string method, std::function<void(const JavaArgs&)> handler);

 private:
  std::string interfaceName_;
};

/// A "java.lang.Runnable" whose run() calls `work`.
JavaRef MakeRunnable(std::function<void()> work);

/// The static side of a Java class, defined by whoever provides the class (a platform
/// stand-in). Registered under its name while it lives; lookups by name go through
/// JavaClass. A newer definition of a name hides an older one until it goes. Define
/// everything before other threads can reach the class.
class JavaClassDefinition {
 public:
  explicit JavaClassDefinition(std::string name);
  ~JavaClassDefinition();
  JavaClassDefinition(const JavaClassDefinition&) = delete;
  JavaClassDefinition& operator=(const JavaClassDefinition&) = delete;

  const std::string& Name() const { return name_; }
  void DefineStatic(std::string method, JavaMethod handler);
  void SetStaticField(std::string field, JavaValue value);
  /// new ClassName(args...); without one the class cannot be constructed.
  void DefineConstructor(std::function<JavaRef(const JavaArgs&)> constructor);

  JavaValue InvokeStatic(const std::string& method, const JavaArgs& args) const;
  JavaValue GetStatic(const std::string& field) const;
  JavaRef Construct(const JavaArgs& args) const;

 private:
  std::string name_;
  std::unordered_map<std::string, JavaMethod> statics_;
  mutable std::mutex fieldsMutex_;
  std::unordered_map<std::string, JavaValue> fields_;
  std::function<JavaRef(const JavaArgs&)> constructor_;
};

/// A Java class looked up by its full name ("android.os.VibrationEffect"). Each call
/// looks the class up anew and throws JavaException ("ClassNotFoundException") when no
/// definition of that name is registered.
class JavaClass {
 public:
  explicit JavaClass(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  /// Whether a class of this name is registered now.
  static bool Exists(const std::string& name);

  template <class R = void, class... A>
  R CallStatic(const std::string& method, A&&... args) const {
    return FromJava<R>(InvokeStatic(method, JavaArgs{ToJava(std::forward<A>(args))...}),
                       name_ + "." + method);
  }
  template <class R>
  R GetStatic(const std::string& field) const {
    return FromJava<R>(GetStaticValue(field), name_ + "." + field);
  }
  /// new Name(args...).
  template <class... A>
  JavaRef New(A&&... args) const {
    return Construct(JavaArgs{ToJava(std::forward<A>(args))...});
  }

  JavaValue InvokeStatic(const std::string& method, const JavaArgs& args) const;
  JavaValue GetStaticValue(const std::string& field) const;
  JavaRef Construct(const JavaArgs& args) const;

 private:
  std::string name_;
};

}  // namespace engine::android
