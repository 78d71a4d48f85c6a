/*
 * Implements calls to Java objects and classes by name. An object finds its handler in its own
 * method table; a JavaClass goes through Lookup to the newest JavaClassDefinition registered under
 * its name. Definitions enter the shared registry on construction and leave it on destruction.
 * Handlers run on the calling thread with no lock held here, and a missing class, method, field or
 * constructor becomes a JavaException, except that proxies ignore unknown methods.
 */
#include "engine/android/JavaObject.h"

#include <algorithm>
#include <map>

namespace engine::android {
namespace {

struct ClassRegistry {
  std::mutex mutex;
  // The newest definition of a name is the live one; an older one comes back when the
  // newer goes (a test's platform inside a running application's).
  std::map<std::string, std::vector<const JavaClassDefinition*>, std::less<>> classes;
};

// Built on first use, so a definition with static storage can register during start-up, and the
// registry, finished first, is destroyed after it.
ClassRegistry& Registry() {
  static ClassRegistry registry;
  return registry;
}

// The lock covers only the search, so a handler may look up or define classes itself without
// deadlock. The registry does not own the definition, so its provider must keep it alive until
// calls through the reference are done.
const JavaClassDefinition& Lookup(const std::string& name) {
  ClassRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(name);
  if (it == r.classes.end() || it->second.empty()) {
    throw JavaException("ClassNotFoundException: " + name);
  }
  return *it->second.back();
}

}  // namespace

// The names stand in the order of JavaValue's alternatives, since index() picks one; a new
// alternative needs its name at the same position.
std::string_view JavaTypeName(const JavaValue& value) {
  static constexpr std::string_view kNames[] = {"null",   "boolean", "int",    "long",
                                                "float",  "double",  "String", "String[]",
                                                "long[]", "int[]",   "Object"};
  return kNames[value.index()];
}

std::string CastMessage(std::string_view what, std::string_view wanted, const JavaValue& value) {
  return "ClassCastException: " + std::string(what) + " gave " + std::string(JavaTypeName(value)) +
         ", expected " + std::string(wanted);
}

JavaArgs ForRecord(const JavaArgs& args) {
  JavaArgs out = args;
  for (JavaValue& v : out) {
    if (const JavaRef* ref = std::get_if<JavaRef>(&v)) {
      // The text is complete before the assignment destroys the JavaRef that `ref` points to.
      v = *ref ? "<" + (*ref)->ClassName() + ">" : std::string("<null>");
    }
  }
  return out;
}

JavaObject::JavaObject(std::string className) : className_(std::move(className)) {}

bool JavaObject::IsInstanceOf(std::string_view name) const {
  return name == className_ ||
         std::find(interfaces_.begin(), interfaces_.end(), name) != interfaces_.end();
}

// The table is read without a lock, which works only because Define is limited to construction.
JavaValue JavaObject::Invoke(const std::string& method, const JavaArgs& args) {
  auto it = methods_.find(method);
  if (it == methods_.end()) {
    if (ignoreUndefined_) return {};
    throw JavaException("NoSuchMethodError: " + className_ + "." + method);
  }
  return it->second(args);
}

bool JavaObject::HasMethod(const std::string& method) const {
  return methods_.count(method) > 0;
}

void JavaObject::Define(std::string method, JavaMethod handler) {
  methods_[std::move(method)] = std::move(handler);
}

void JavaObject::AddInterface(std::string interfaceName) {
  interfaces_.push_back(std::move(interfaceName));
}

JavaProxy::JavaProxy(std::string interfaceName)
    : JavaObject("$Proxy:" + interfaceName), interfaceName_(interfaceName) {
  AddInterface(std::move(interfaceName));
  IgnoreUndefinedMethods();
}

void JavaProxy::Handle(std::string method, std::function<void(const JavaArgs&)> handler) {
  Define(std::move(method), [handler = std::move(handler)](const JavaArgs& args) {
    handler(args);
    return JavaValue{};
  });
}

namespace {
class Runnable : public JavaProxy {
 public:
  explicit Runnable(std::function<void()> work) : JavaProxy("java.lang.Runnable") {
    Handle("run", [work = std::move(work)](const JavaArgs&) {
      // Calling an empty std::function would throw std::bad_function_call.
      if (work) work();
    });
  }
};
}  // namespace

JavaRef MakeRunnable(std::function<void()> work) {
  return std::make_shared<Runnable>(std::move(work));
}

JavaClassDefinition::JavaClassDefinition(std::string name) : name_(std::move(name)) {
  ClassRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  r.classes[name_].push_back(this);
}

JavaClassDefinition::~JavaClassDefinition() {
  ClassRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(name_);
  if (it == r.classes.end()) return;
  // Removed by address, not from the back, as definitions may go in any order: with A then B
  // registered, A going first leaves B live, and B going first brings A back.
  std::erase(it->second, this);
  if (it->second.empty()) r.classes.erase(it);
}

void JavaClassDefinition::DefineStatic(std::string method, JavaMethod handler) {
  statics_[std::move(method)] = std::move(handler);
}

void JavaClassDefinition::SetStaticField(std::string field, JavaValue value) {
  // Locked, unlike the method table, so that a field can be set while other threads read it.
  std::lock_guard lock(fieldsMutex_);
  fields_[std::move(field)] = std::move(value);
}

void JavaClassDefinition::DefineConstructor(std::function<JavaRef(const JavaArgs&)> constructor) {
  constructor_ = std::move(constructor);
}

JavaValue JavaClassDefinition::InvokeStatic(const std::string& method, const JavaArgs& args) const {
  auto it = statics_.find(method);
  if (it == statics_.end()) throw JavaException("NoSuchMethodError: " + name_ + "." + method);
  return it->second(args);
}

JavaValue JavaClassDefinition::GetStatic(const std::string& field) const {
  std::lock_guard lock(fieldsMutex_);
  auto it = fields_.find(field);
  if (it == fields_.end()) throw JavaException("NoSuchFieldError: " + name_ + "." + field);
  return it->second;
}

JavaRef JavaClassDefinition::Construct(const JavaArgs& args) const {
  if (!constructor_) throw JavaException("InstantiationException: " + name_);
  return constructor_(args);
}

// Tells only about this moment: the class may go before the next call.
bool JavaClass::Exists(const std::string& name) {
  ClassRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(name);
  return it != r.classes.end() && !it->second.empty();
}

// Because the lookup happens here and not in the constructor, a JavaClass may be made before its
// definition exists, and one kept past a change of definition uses whichever is live now.
JavaValue JavaClass::InvokeStatic(const std::string& method, const JavaArgs& args) const {
  return Lookup(name_).InvokeStatic(method, args);
}

JavaValue JavaClass::GetStaticValue(const std::string& field) const {
  return Lookup(name_).GetStatic(field);
}

JavaRef JavaClass::Construct(const JavaArgs& args) const {
  return Lookup(name_).Construct(args);
}

}  // namespace engine::android
