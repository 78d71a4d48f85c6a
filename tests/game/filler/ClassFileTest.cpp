/*
 * Checks the class-file parser, its validation and its graph functions, on the real data file and
 * on small texts written here. The data-file tests share one parse made before the first of them
 * runs, and only read it: they confirm that it parses and validates, then compare its additions,
 * chains, fields and movers with fixed figures. The parameterized cases each feed in a faulty text
 * and look for a piece of the error it must cause, and the last test measures chains and a cycle
 * on a few hand-written classes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/filler/ClassFile.h"

namespace fillergen {
namespace {

// Every family member once it is written out: the generated stand-ins go.
constexpr std::size_t kFamilySize = 250;

class DataFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(FILLER_CLASSES_FILE);
    ASSERT_TRUE(in) << FILLER_CLASSES_FILE;
    // The error list is created inside the argument, so it exists before the parser writes to it
    // and stays readable by the tests afterwards.
    file_ = new ClassFile(ParseClassFile(in, *(errors_ = new std::vector<std::string>)));
  }
  // Deleting a null pointer does nothing, so this also holds when the file could not be opened and
  // neither object was made.
  static void TearDownTestSuite() {
    delete file_;
    delete errors_;
  }
  static std::size_t WrittenOut() {
    std::size_t n = 0;
    // The negated flag adds 1 for a class with a body and 0 for one that is only declared.
    for (const ClassDef& c : file_->classes) n += !c.external;
    return n;
  }
  // Owned by the suite from set-up to tear-down; a test that changed either object would affect
  // those run after it.
  static ClassFile* file_;
  static std::vector<std::string>* errors_;
};
ClassFile* DataFile::file_ = nullptr;
std::vector<std::string>* DataFile::errors_ = nullptr;

// One entry per line, both for failure output and for the substring search in RejectsBadFile; an
// empty list gives empty text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST_F(DataFile, ParsesAndEveryReferenceResolves) {
  EXPECT_TRUE(errors_->empty()) << Joined(*errors_);
  std::vector<std::string> problems = Validate(*file_);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST_F(DataFile, EveryClassAddedOrCalledIsDefined) {
  for (const ClassDef& c : file_->classes) {
    for (const auto& message : c.on) {
      for (const Addition& a : message) {
        const ClassDef* added = file_->Find(a.added);
        // Fatal, because the pointer is dereferenced for the calls below.
        ASSERT_NE(added, nullptr) << c.name << " adds " << a.added;
        for (const Call& call : a.calls) {
          EXPECT_TRUE(added->MethodResult(call.method).has_value())
              << c.name << " calls " << a.added << "." << call.method;
        }
      }
    }
  }
}

TEST_F(DataFile, NoClassAddsItselfOrOneClassTwiceInAMessage) {
  for (const ClassDef& c : file_->classes) {
    for (int m = 0; m < kMessageCount; ++m) {
      // A fresh set for each message, so a class may be added again by another message of the same
      // class.
      std::set<std::string> seen;
      for (const Addition& a : c.on[m]) {
        EXPECT_NE(a.added, c.name) << "line " << a.line;
        EXPECT_TRUE(seen.insert(a.added).second) << c.name << " line " << a.line;
      }
      EXPECT_LE(c.on[m].size(), 4u) << c.name << " " << MessageKeyword(Message(m));
    }
  }
}

// On an active object an addition runs the added component's created and enabled messages at once,
// so a cycle among these would never end.
TEST_F(DataFile, CreatedAndEnabledAdditionsFormNoCycle) {
  std::vector<std::string> cycle = FindCreatedEnabledCycle(*file_);
  EXPECT_TRUE(cycle.empty()) << Joined(cycle);
}

TEST_F(DataFile, LongestCreatedEnabledChainIs37ClassesOnceTheFamilyIsWhole) {
  std::string start;
  int longest = LongestCreatedEnabledChain(*file_, &start);
  RecordProperty("longest_chain", longest);
  RecordProperty("chain_start", start);
  // The exact length and start hold only when no class is merely declared; until then the figures
  // serve as bounds.
  if (WrittenOut() == kFamilySize) {
    EXPECT_EQ(longest, 37) << "from " << start;
    EXPECT_EQ(start, "AeroplaneTeamerCapturedBattleItemManager");
  } else {
    // Declared-only classes add nothing yet, so the chains can only be shorter.
    EXPECT_LE(longest, 37) << "from " << start;
    // The length counts classes, so 2 means that at least one class adds another when created or
    // enabled.
    EXPECT_GE(longest, 2);
  }
}

// Figures the family is known by; a slip in the data file shows in one of them.
TEST_F(DataFile, HoldsTheWholeFamily) {
  ASSERT_EQ(file_->classes.size(), kFamilySize);
  EXPECT_EQ(WrittenOut(), kFamilySize);
  // Being a set, it counts a class that adds the same other class in several messages as one pair.
  std::set<std::pair<std::string, std::string>> pairs;
  std::set<std::string> added, addsNothing;
  std::size_t movers = 0;
  for (const ClassDef& c : file_->classes) {
    movers += c.movers.size();
    bool adds = false;
    for (const auto& message : c.on) {
      for (const Addition& a : message) {
        pairs.insert({c.name, a.added});
        added.insert(a.added);
        adds = true;
      }
    }
    if (!adds) addsNothing.insert(c.name);
  }
  EXPECT_EQ(pairs.size(), 6158u);
  EXPECT_EQ(movers, 1710u);
  EXPECT_EQ(addsNothing, std::set<std::string>{"PropsForMissionAeroplane"});
  // The set holds distinct names, so 9 left over means that 241 of the 250 classes are added
  // somewhere.
  EXPECT_EQ(kFamilySize - added.size(), 9u);  // classes that no class adds
  // Had every created and enabled message run to its end.
  EXPECT_EQ(CreatedEnabledAdditions(*file_, "AeroplaneTeamerCapturedBattleItemManager"),
            2043437481u);
}

TEST_F(DataFile, ClassesHaveTheFamilyShape) {
  std::size_t partSix = 0;
  for (const ClassDef& c : file_->classes) {
    if (c.external) continue;
    partSix += c.part == 6;
    EXPECT_GE(c.fields.size(), 32u) << c.name;
    EXPECT_LE(c.fields.size(), 52u) << c.name;
    // Stays true from the first reference field on, so value fields must all come first: int,
    // Image, int would fail at the third.
    bool references = false;
    for (const Field& f : c.fields) {
      if (!f.isValue) references = true;
      EXPECT_FALSE(references && f.isValue)
          << c.name << ": value field " << f.name << " after a reference field";
    }
    for (const Mover& m : c.movers) {
      Kind k = c.FindField(m.element)->kind;
      EXPECT_TRUE(k == Kind::Text || k == Kind::Image || k == Kind::Button)
          << c.name << "." << m.name;
    }
  }
  EXPECT_EQ(partSix, 32u);
  EXPECT_EQ(file_->classes.size(), file_->index.size());
}

// The checks the generator relies on, each shown on a small file.
struct BadFile {
  const char* text;
  // Matched anywhere in the joined messages, so the wording around it is free to change.
  const char* error;
};
class RejectsBadFile : public ::testing::TestWithParam<BadFile> {};

// A class that the bad files add and call.
constexpr const char* kTarget = "class B 6\nfield n int\nfield img Image\nstamp s n=1 img\nend\n";

TEST_P(RejectsBadFile, WithItsLine) {
  std::istringstream in(std::string(kTarget) + GetParam().text);
  std::vector<std::string> errors;
  ClassFile f = ParseClassFile(in, errors);
  // Validation runs only on a text that parsed without errors, so a case may expect an error from
  // either stage.
  if (errors.empty()) errors = Validate(f);
  EXPECT_NE(Joined(errors).find(GetParam().error), std::string::npos) << Joined(errors);
}

// Each text follows kTarget, whose class B has a single method s taking an Image. So "B t>x" fails
// because there is no t, and "B s>x" fails when x is a Text. The two "on gui" lines show that
// additions written on separate lines still belong to one message.
INSTANTIATE_TEST_SUITE_P(
    Checks, RejectsBadFile,
    ::testing::Values(
        BadFile{"class A 6\nfield x Image\non created A\nend\n", "A adds itself"},
        BadFile{"class A 6\nfield x Image\non created C\nend\n", "adds C, which is not defined"},
        BadFile{"class A 6\nfield x Image\non frame B t>x\nend\n",
                "calls B.t, which is not defined"},
        BadFile{"class A 6\nfield x Text\non frame B s>x\nend\n", "not a field of that kind"},
        BadFile{"class A 6\nfield x Image\non gui B s>- \non gui B s>-\nend\n",
                "twice in one message"},
        BadFile{"class A 6\nfield n bool\nfield x Image\nstamp s n=3 x\nend\n",
                "does not fit bool"},
        BadFile{"class A 6\nfield n text\nfield x Image\nstamp s n=word x\nend\n",
                "does not fit text"},
        BadFile{"class A 6\nfield x Image\nmover m - x - A{ L(1,2,3)\nend\n", "unbalanced"},
        BadFile{"class A 6\nfield x Image\nmover m - x - L(1,2,300)\nend\n", "bad step"},
        BadFile{"class A 6\nfield x Image\nmover m - x child:x R\nend\n", "lookup must be"},
        BadFile{"class A 6\nfield x Text\nmover m - x child:3 L(1,2,3) R Z? P\nend\n",
                "a Text is looked up on the root"},
        BadFile{"class A 6\nfield x Image\nmover m - x root L(1,2,3) R Z? P\nend\n",
                "an Image or a Button on a child"},
        BadFile{"class A 6\nfield x Canvas\nmover m - x - L(1,2,3) R Z? P\nend\n",
                "movers move a Text, Image or Button"},
        BadFile{"class A 6\nfield x Image\nmover m - x - L(1,2,3) Z? P\nend\n", "opening run"},
        BadFile{"class A 6\nfield x Image\nmover m - x - L(1,2,3) R P\nend\n",
                "one or two early returns"},
        BadFile{"class A 6\nfield x Image\nmover m - x - R R A? Z? P\nend\n", "Z? comes once"},
        BadFile{"class A 6\nfield x Image\nmover m - x - R R Z? A? A? P\nend\n",
                "one or two early returns"},
        BadFile{"class A 6\nfield x Image\nmover m - x - R R Z{ P } A? P\nend\n", "out of order"},
        BadFile{"class A 6\nfield x Image\nmover m - x - A{ A{ R } } Z? P\nend\n", "holds one L"},
        BadFile{"class A 6\nfield x Image\nmover m - x - A{ R R R R R } Z? P\nend\n",
                "one to four plain steps"},
        BadFile{"class A 6\nfield x Image\nmover m - x - R P Z? P P P\nend\n", "three P"},
        BadFile{"class A 6\nfield x Image\nstamp Update - x\nend\n", "member name Update is taken"},
        BadFile{"class A 6\nfield x Image\nstamp getx - x\nend\n", "member name getx is taken"},
        BadFile{"class A 6\nfield x Image\n", "has no 'end'"},
        BadFile{"field x Image\n", "outside a class"}));

TEST(ClassGraph, FindsACycleAndMeasuresChains) {
  // A adds B when created and B adds C when enabled, so the chain runs through both kinds of
  // message; D hangs on a frame message only.
  const char* chain =
      "class A 6\nfield x Image\non created B\nend\n"
      "class B 6\nfield x Image\non enabled C\non frame D\nend\n"
      "class C 6\nfield x Image\nend\n"
      "extern D 7\nend\n";
  std::istringstream in(chain);
  std::vector<std::string> errors;
  ClassFile f = ParseClassFile(in, errors);
  ASSERT_TRUE(errors.empty()) << Joined(errors);
  EXPECT_TRUE(FindCreatedEnabledCycle(f).empty());
  std::string start;
  EXPECT_EQ(LongestCreatedEnabledChain(f, &start),
            3);  // A, B, C: the frame addition is not counted
  EXPECT_EQ(start, "A");

  // E adds F when created and F adds E when enabled, a cycle that neither message forms alone. The
  // result repeats its first class at the end, giving E, F, E.
  std::istringstream looped(std::string(chain) + "class E 6\nfield x Image\non created F\nend\n" +
                            "class F 6\nfield x Image\non enabled E\nend\n");
  f = ParseClassFile(looped, errors);
  std::vector<std::string> cycle = FindCreatedEnabledCycle(f);
  EXPECT_EQ(cycle, (std::vector<std::string>{"E", "F", "E"}));
}

}  // namespace
}  // namespace fillergen
