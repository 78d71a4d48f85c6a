// The movers of classes.txt against what their class descriptions fix (mover_steps.txt):
// the steps, or where those are open, whether they re-point; and the family's count of
// mover forms. An edit of classes.txt that strays from either fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/filler/ClassesTxt.h"
#include "tools/filler/ClassFile.h"

namespace fillergen {
namespace {

const Mover* FindMover(const std::string& cls, const std::string& name) {
  const ClassDef* c = ClassesTxt().Find(cls);
  if (!c) return nullptr;
  for (const Mover& m : c->movers) {
    if (m.name == name) return &m;
  }
  return nullptr;
}

struct Fixed {
  std::string lookup;
  std::vector<std::string> steps;  // or the single word repoints / keeps
  int line = 0;
};

// (class, mover) -> what its description fixes.
std::map<std::pair<std::string, std::string>, Fixed> ReadFixed() {
  std::ifstream in(FILLER_MOVER_STEPS_FILE);
  EXPECT_TRUE(in) << FILLER_MOVER_STEPS_FILE;
  std::map<std::pair<std::string, std::string>, Fixed> fixed;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string cls, mover;
    Fixed f;
    f.line = n;
    words >> cls >> mover >> f.lookup;
    for (std::string w; words >> w;) f.steps.push_back(w);
    EXPECT_FALSE(f.steps.empty()) << "mover_steps.txt line " << n;
    EXPECT_TRUE(fixed.emplace(std::make_pair(cls, mover), f).second)
        << "mover_steps.txt line " << n << ": " << cls << "." << mover << " twice";
  }
  return fixed;
}

std::string LookupText(const Mover& m) {
  switch (m.lookup) {
    case LookupKind::None:
      return "-";
    case LookupKind::Root:
      return "root";
    case LookupKind::Child:
      return "child:" + std::to_string(m.child);
  }
  return "?";
}

// The fixed steps as a one-mover file, so that they parse as classes.txt does; a bare L or
// W (vector open) becomes L(0,0,0) and `vectors` false.
std::vector<StepToken> ParseFixed(const std::vector<std::string>& words, bool* vectors) {
  std::string text;
  *vectors = true;
  for (const std::string& w : words) {
    bool open = w == "L" || w == "W";
    *vectors = *vectors && !open;
    text += (text.empty() ? "" : " ") + (open ? w + "(0,0,0)" : w);
  }
  std::istringstream one("class X 6\nfield e Image\nmover m - e - " + text + "\nend\n");
  std::vector<std::string> errors;
  ClassFile parsed = ParseClassFile(one, errors);
  EXPECT_TRUE(errors.empty()) << text;
  return errors.empty() ? parsed.classes[0].movers[0].steps : std::vector<StepToken>{};
}

TEST(MoverSteps, EveryMoverHasWhatItsClassFixes) {
  const auto fixed = ReadFixed();
  std::size_t movers = 0, stated = 0;
  for (const ClassDef& c : ClassesTxt().classes) {
    for (const Mover& m : c.movers) {
      ++movers;
      auto it = fixed.find({c.name, m.name});
      if (it == fixed.end()) {
        ADD_FAILURE() << c.name << "." << m.name << " is not in mover_steps.txt";
        continue;
      }
      const Fixed& f = it->second;
      SCOPED_TRACE(c.name + "." + m.name + ", classes.txt line " + std::to_string(m.line) +
                   ", mover_steps.txt line " + std::to_string(f.line));
      EXPECT_EQ(LookupText(m), f.lookup);
      bool repoints = false;
      for (const StepToken& t : m.steps) repoints = repoints || t.op == 'P';
      if (f.steps == std::vector<std::string>{"repoints"}) {
        EXPECT_TRUE(repoints);
        continue;
      }
      if (f.steps == std::vector<std::string>{"keeps"}) {
        EXPECT_FALSE(repoints);
        continue;
      }
      ++stated;
      bool vectors = true;
      std::vector<StepToken> wanted = ParseFixed(f.steps, &vectors);
      // A block that ends the steps and its guard are the same steps.
      EXPECT_EQ(StepsText(FinalBlocksAsGuards(m.steps), vectors),
                StepsText(FinalBlocksAsGuards(wanted), vectors))
          << "classes.txt has " << StepsText(m.steps);
    }
  }
  EXPECT_EQ(movers, fixed.size());
  EXPECT_EQ(movers, 1710u);
  EXPECT_EQ(stated, 1361u);  // the others' steps are left open
}

// Movers whose steps are open, but of which their description fixes one trait.
enum class Trait {
  ParentTestedTwiceAroundOneL,   // holds A{ A{ L(...) } }
  RepointsOnlyUnderActiveParent  // every P runs only after an active-parent test held
};
struct Pinned {
  const char* cls;
  const char* mover;
  Trait trait;
};

bool HasTrait(const Mover& m, Trait trait) {
  const std::vector<StepToken>& t = m.steps;
  if (trait == Trait::ParentTestedTwiceAroundOneL) {
    for (std::size_t i = 0; i + 4 < t.size(); ++i) {
      if (t[i].op == 'A' && t[i + 1].op == 'A' && t[i + 2].op == 'L' && t[i + 3].op == '}' &&
          t[i + 4].op == '}') {
        return true;
      }
    }
    return false;
  }
  // Blocks opened so far, and whether each is an active-parent block; an A? guard
  // covers everything after it.
  std::vector<bool> open;
  bool afterGuard = false;
  for (const StepToken& s : t) {
    if (s.op == 'A' || s.op == 'Z') open.push_back(s.op == 'A');
    if (s.op == '}') open.pop_back();
    if (s.op == 'a') afterGuard = true;
    if (s.op == 'P') {
      bool covered = afterGuard;
      for (bool active : open) covered = covered || active;
      if (!covered) return false;
    }
  }
  return true;
}

TEST(MoverSteps, OpenMoversKeepTheTraitsTheirClassesFix) {
  const Pinned pinned[] = {
      {"AeroplaneCopyFilter", "vedioTypeAeroplane", Trait::ParentTestedTwiceAroundOneL},
      {"AeroplaneCompensationRegenerationer", "initVersionInit",
       Trait::RepointsOnlyUnderActiveParent},
      {"AeroplaneBattleValue", "curGoldAeroplane", Trait::RepointsOnlyUnderActiveParent},
      {"AeroplaneCommonConfigInitItem", "DoshowVedio", Trait::RepointsOnlyUnderActiveParent},
  };
  for (const Pinned& p : pinned) {
    const Mover* m = FindMover(p.cls, p.mover);
    ASSERT_NE(m, nullptr) << p.cls << "." << p.mover;
    EXPECT_TRUE(HasTrait(*m, p.trait)) << p.cls << "." << p.mover << ": " << StepsText(m->steps);
  }
}

TEST(MoverSteps, TraitChecksTellTheFormsApart) {
  auto mover = [](const std::string& steps) {
    std::istringstream in("class X 6\nfield e Image\nmover m - e - " + steps + "\nend\n");
    std::vector<std::string> errors;
    ClassFile f = ParseClassFile(in, errors);
    EXPECT_TRUE(errors.empty()) << steps;
    return f.classes[0].movers[0];
  };
  EXPECT_TRUE(HasTrait(mover("A{ A{ L(1,2,3) } } Z? R P"), Trait::ParentTestedTwiceAroundOneL));
  EXPECT_FALSE(HasTrait(mover("A{ L(1,2,3) } Z? R P"), Trait::ParentTestedTwiceAroundOneL));
  EXPECT_FALSE(HasTrait(mover("Z{ A{ L(1,2,3) } }"), Trait::ParentTestedTwiceAroundOneL));
  const Trait only = Trait::RepointsOnlyUnderActiveParent;
  EXPECT_TRUE(HasTrait(mover("A{ W(1,1,1) R P } Z? L(1,1,1) R"), only));
  EXPECT_TRUE(HasTrait(mover("L(1,1,1) R A? A? L(1,1,1) P"), only));
  EXPECT_FALSE(HasTrait(mover("A{ W(1,1,1) R } Z? L(1,1,1) R P"), only));  // P after Z? only
  EXPECT_FALSE(HasTrait(mover("L(1,1,1) P Z? R"), only));
}

// How often each form occurs over the whole family (the final block of a mover read as
// its guard): O opening run, B active-parent block, Z zero return, A inactive-parent
// return, C closing run.
TEST(MoverSteps, FormsOccurAsTheFamilyCountsThem) {
  const std::map<std::string, std::size_t> family = {
      {"O Z C", 493},    {"O B Z C", 466}, {"O A C", 440},   {"B B Z C", 60},
      {"O B Z A C", 60}, {"B A C", 48},    {"B Z C", 48},    {"O Z A C", 41},
      {"O A A C", 41},   {"B Z A C", 5},   {"B B Z A C", 4}, {"B A A C", 4}};
  std::map<std::string, std::size_t> counted;
  for (const ClassDef& c : ClassesTxt().classes) {
    for (const Mover& m : c.movers) {
      MoverShape shape = ShapeOf(m);
      EXPECT_EQ(shape.problem, "") << c.name << "." << m.name;
      ++counted[shape.form];
    }
  }
  EXPECT_EQ(counted, family);
}

}  // namespace
}  // namespace fillergen
