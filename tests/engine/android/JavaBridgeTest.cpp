/*
 * Checks the bridge that stands in for Java objects: methods, static fields and constructors are
 * looked up by string name, and arguments and results are converted to the C++ types the caller
 * asks for. Counter and Listener are small objects made here for the instance and proxy tests.
 * Class definitions are registered by name for as long as their C++ object lives, so the scopes in
 * the tests matter.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/android/AndroidPlatform.h"
#include "engine/android/JavaObject.h"
#include "tests/engine/android/ApiLevel.h"

using namespace engine::android;

namespace {

class Counter : public JavaObject {
 public:
  Counter() : JavaObject("test.Counter") {
    // The handler keeps the raw object pointer, so it is valid only while this Counter exists. The
    // running total is returned as int64_t, the type callers have to name.
    Define("add", [this](const JavaArgs& args) -> JavaValue {
      total_ += Arg<int64_t>(args, 0, "add");
      return total_;
    });
    Define("name", [](const JavaArgs&) -> JavaValue { return std::string("counter"); });
  }

 private:
  int64_t total_ = 0;
};

// A proxy with one handled method. It keeps the received values public so that a test can compare
// them.
class Listener : public JavaProxy {
 public:
  Listener() : JavaProxy("test.IListener") {
    Handle("onValue", [this](const JavaArgs& args) {
      values.push_back(Arg<std::string>(args, 0, "onValue"));
    });
  }
  std::vector<std::string> values;
};

}  // namespace

TEST(JavaBridge, InstanceCallsReturnTypedValues) {
  auto counter = std::make_shared<Counter>();
  EXPECT_EQ(counter->Call<int64_t>("add", int64_t{5}), 5);
  // A Java int argument widens where a long is read.
  EXPECT_EQ(counter->Call<int64_t>("add", 2), 7);
  EXPECT_EQ(counter->Call<std::string>("name"), "counter");
}

TEST(JavaBridge, MisuseThrowsJavaExceptions) {
  auto counter = std::make_shared<Counter>();
  EXPECT_THROW(counter->Call<void>("missing"), JavaException);
  // The method returns a string, and a result of another type is refused, not converted.
  EXPECT_THROW(counter->Call<bool>("name"), JavaException);
  EXPECT_THROW(counter->Call<int64_t>("add", std::string("x")), JavaException);
  EXPECT_THROW(counter->Call<int64_t>("add"), JavaException);
  EXPECT_THROW(JavaClass("no.such.Class").CallStatic<void>("x"), JavaException);
  try {
    counter->Call<bool>("name");
  } catch (const JavaException& e) {
    // The message has to name class and method, since a call by string gives the compiler nothing
    // to check.
    EXPECT_NE(std::string(e.what()).find("test.Counter.name"), std::string::npos);
  }
}

TEST(JavaBridge, StaticMethodsFieldsAndConstructorsByName) {
  {
    JavaClassDefinition def("test.Statics");
    def.DefineStatic("twice", [](const JavaArgs& args) -> JavaValue {
      return 2 * Arg<int32_t>(args, 0, "twice");
    });
    def.SetStaticField("LIMIT", int32_t{12});
    def.DefineConstructor([](const JavaArgs&) { return std::make_shared<Counter>(); });
    // The handle finds its class by name at each use. It is made once here, yet it reads 12, then
    // 99 while the newer definition lives, then 12 again.
    JavaClass cls("test.Statics");
    EXPECT_TRUE(JavaClass::Exists("test.Statics"));
    EXPECT_EQ(cls.CallStatic<int32_t>("twice", 21), 42);
    EXPECT_EQ(cls.GetStatic<int32_t>("LIMIT"), 12);
    EXPECT_THROW(cls.GetStatic<int32_t>("OTHER"), JavaException);
    JavaRef made = cls.New();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->ClassName(), "test.Counter");
    {
      // A second definition of the same name hides the first until it is destroyed at the end of
      // this block.
      JavaClassDefinition newer("test.Statics");
      newer.SetStaticField("LIMIT", int32_t{99});
      EXPECT_EQ(cls.GetStatic<int32_t>("LIMIT"), 99);
    }
    EXPECT_EQ(cls.GetStatic<int32_t>("LIMIT"), 12);
  }
  EXPECT_FALSE(JavaClass::Exists("test.Statics"));
}

TEST(JavaBridge, ProxyDispatchesByMethodNameAndIgnoresUnhandled) {
  auto listener = std::make_shared<Listener>();
  JavaRef asJava = listener;
  EXPECT_TRUE(asJava->IsInstanceOf("test.IListener"));
  asJava->Call<void>("onValue", "a");
  // A proxy accepts a method it has no handler for, whereas a call to a missing method on a plain
  // object throws.
  EXPECT_NO_THROW(asJava->Invoke("onOther", {}));
  EXPECT_EQ(listener->values, std::vector<std::string>{"a"});
  bool ran = false;
  MakeRunnable([&] { ran = true; })->Call<void>("run");
  EXPECT_TRUE(ran);
}

TEST(JavaBridge, PlatformProvidesHashMapAndVibrationEffectByApiLevel) {
  {
    AndroidPlatform platform(Api(26));
    JavaRef map = JavaClass("java.util.HashMap").New();
    map->Call<void>("put", "k", "v");
    EXPECT_EQ(map->Call<std::string>("get", "k"), "v");
    EXPECT_EQ(map->Call<int32_t>("size"), 1);
    EXPECT_TRUE(JavaClass::Exists("android.os.VibrationEffect"));
    // The level follows the first '-' of the description, as Android reports it.
    std::string os = platform.OperatingSystem();
    // Three characters are taken so that the space after the level is checked too: "26 " would not
    // match a level of 260.
    EXPECT_EQ(os.substr(os.find('-') + 1, 3), "26 ");
  }
  // The API 26 platform is gone by now. Classes are found by name alone, so its VibrationEffect
  // would still be visible if it lived on.
  AndroidPlatform old(Api(25));
  EXPECT_FALSE(JavaClass::Exists("android.os.VibrationEffect"));
}
