/*
 * Turns the line-based class list into ClassDef records, checks them, and answers questions about
 * which classes add which. ParseClassFile works line by line and keeps going after an error, so
 * one run can report many. Validate comes second, once all classes are indexed, because a record
 * may name a class that is defined further down. ShapeOf, which Validate calls for each mover,
 * tests the steps after FinalBlocksAsGuards has rewritten their end. The queries at the bottom
 * walk the additions of the created and enabled messages; the two that measure chains need a graph
 * in which FindCreatedEnabledCycle finds no loop.
 */
#include "tools/filler/ClassFile.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <sstream>

namespace fillergen {
namespace {

// The order must match the Message enum: MessageKeyword indexes this table by enum value, and the
// parser uses the position of a matching word as the message number.
constexpr const char* kMessageKeywords[kMessageCount] = {
    "created", "enabled",   "reset", "firstframe", "physics",
    "frame",   "lateframe", "gui",   "disabled",   "destroyed"};

// Names of the behaviour base that a generated method must not take.
const std::set<std::string> kReserved = {"Awake",
                                         "OnEnable",
                                         "Reset",
                                         "Start",
                                         "FixedUpdate",
                                         "Update",
                                         "LateUpdate",
                                         "OnGUI",
                                         "OnDisable",
                                         "OnDestroy",
                                         "OnApplicationPause",
                                         "OnApplicationFocus",
                                         "OnApplicationQuit",
                                         "Enabled",
                                         "SetEnabled",
                                         "IsActiveAndEnabled",
                                         "StartRoutine",
                                         "StopRoutine",
                                         "StopAllRoutines",
                                         "GetGameObject",
                                         "GetTransform",
                                         "Tag",
                                         "CompareTag",
                                         "GetComponent",
                                         "IsDestroying",
                                         "Name",
                                         "SetName",
                                         "InstanceId"};

// Matching is case-sensitive, which keeps the value type text apart from the reference kind Text
// that ParseKind accepts.
std::optional<ValueType> ParseValueType(const std::string& s) {
  if (s == "text") return ValueType::Text;
  if (s == "int") return ValueType::Int;
  if (s == "bool") return ValueType::Bool;
  if (s == "double") return ValueType::Double;
  if (s == "float") return ValueType::Float;
  return std::nullopt;
}

std::optional<Kind> ParseKind(const std::string& s) {
  static const std::map<std::string, Kind> kinds = {
      {"Collider", Kind::Collider}, {"Text", Kind::Text},     {"Canvas", Kind::Canvas},
      {"Slider", Kind::Slider},     {"Camera", Kind::Camera}, {"Animation", Kind::Animation},
      {"Image", Kind::Image},       {"Button", Kind::Button}, {"ScrollRect", Kind::ScrollRect}};
  auto it = kinds.find(s);
  if (it == kinds.end()) return std::nullopt;
  return it->second;
}

bool IsIdentifier(const std::string& s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// The nine-digit limit lets callers pass the text to std::stoi without a range check: 999999999
// fits in a 32-bit int, while some ten-digit numbers do not. Signs and decimal points are refused
// too.
bool IsWholeNumber(const std::string& s) {
  return !s.empty() && s.size() <= 9 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Splits at the first '=', so coins=12 gives field coins and constant 12. A lone - gives an empty
// Assign, which CheckAssign accepts as nothing to set. An empty constant passes here and is
// refused by CheckAssign, which knows the type of the field.
std::optional<Assign> ParseAssign(const std::string& s) {
  if (s == "-") return Assign{};
  auto eq = s.find('=');
  if (eq == std::string::npos || eq == 0) return std::nullopt;
  return Assign{s.substr(0, eq), s.substr(eq + 1)};
}

// "L(1,2,3)" and friends.
std::optional<StepToken> ParseStep(const std::string& s) {
  StepToken t;
  if (s == "R" || s == "P" || s == "}") {
    t.op = s[0];
    return t;
  }
  if (s == "A?") return StepToken{'a'};
  if (s == "Z?") return StepToken{'z'};
  if (s == "A{") return StepToken{'A'};
  if (s == "Z{") return StepToken{'Z'};
  if (s.size() >= 8 && (s[0] == 'L' || s[0] == 'W') && s[1] == '(' && s.back() == ')') {
    t.op = s[0];
    // Drops the two leading characters and the closing bracket: L(1,2,3) leaves 1,2,3, which the
    // stream splits into three words once the commas are blanks.
    std::string body = s.substr(2, s.size() - 3);
    std::replace(body.begin(), body.end(), ',', ' ');
    std::istringstream in(body);
    std::string a, b, c, extra;
    // The read into extra must fail, otherwise the fourth number of L(1,2,3,4) would be ignored.
    // The digit checks come before std::stoi because it throws on text it cannot convert.
    if (!(in >> a >> b >> c) || (in >> extra) || !IsWholeNumber(a) || !IsWholeNumber(b) ||
        !IsWholeNumber(c)) {
      return std::nullopt;
    }
    t.x = std::stoi(a);
    t.y = std::stoi(b);
    t.z = std::stoi(c);
    if (t.x > 99 || t.y > 99 || t.z > 99) return std::nullopt;
    return t;
  }
  return std::nullopt;
}

std::string At(int line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

}  // namespace

const char* MessageKeyword(Message message) {
  return kMessageKeywords[message];
}

const char* KindName(Kind kind) {
  static const char* names[] = {"Collider",  "Text",  "Canvas", "Slider",    "Camera",
                                "Animation", "Image", "Button", "ScrollRect"};
  return names[static_cast<int>(kind)];
}

const char* ValueTypeName(ValueType type) {
  static const char* names[] = {"text", "int", "bool", "double", "float"};
  return names[static_cast<int>(type)];
}

const Field* ClassDef::FindField(const std::string& field) const {
  for (const Field& f : fields) {
    if (f.name == field) return &f;
  }
  return nullptr;
}

// Stamps and movers do not store a kind; it comes from the reference field they name, while a use
// carries its own. The first name match decides: if its field is missing or is a value field, the
// answer is empty, and Validate then reports a call to that method as not defined.
std::optional<Kind> ClassDef::MethodResult(const std::string& method) const {
  for (const Stamp& s : stamps) {
    if (s.name == method) {
      const Field* f = FindField(s.returns);
      if (f && !f->isValue) return f->kind;
      return std::nullopt;
    }
  }
  for (const Mover& m : movers) {
    if (m.name == method) {
      const Field* f = FindField(m.element);
      if (f && !f->isValue) return f->kind;
      return std::nullopt;
    }
  }
  for (const Use& u : uses) {
    if (u.method == method) return u.returns;
  }
  return std::nullopt;
}

const ClassDef* ClassFile::Find(const std::string& name) const {
  auto it = index.find(name);
  return it == index.end() ? nullptr : &classes[it->second];
}

// cur is the class that is open between its header and its end record, and null elsewhere. Most
// bad records are reported and dropped, so the result can be incomplete whenever errors has grown.
ClassFile ParseClassFile(std::istream& in, std::vector<std::string>& errors) {
  ClassFile file;
  ClassDef* cur = nullptr;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    std::istringstream words(text);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty() || w[0][0] == '#') continue;
    const std::string& rec = w[0];
    if (rec == "class" || rec == "extern") {
      if (cur) errors.push_back(At(line, "'" + rec + "' inside class " + cur->name));
      if (w.size() != 3 || !IsIdentifier(w[1]) || !IsWholeNumber(w[2])) {
        errors.push_back(At(line, "expected '" + rec + " <Name> <part>'"));
        // With no class open, the records under a broken header are reported as outside a class
        // instead of joining the previous one.
        cur = nullptr;
        continue;
      }
      if (file.index.count(w[1])) {
        errors.push_back(At(line, "class " + w[1] + " defined twice"));
      }
      file.index[w[1]] = file.classes.size();
      file.classes.push_back(ClassDef{});
      // push_back may move the elements of the vector, so cur is taken afresh after it. No other
      // code here adds a class while cur is in use.
      cur = &file.classes.back();
      cur->name = w[1];
      cur->part = std::stoi(w[2]);
      cur->external = rec == "extern";
      cur->line = line;
      continue;
    }
    if (!cur) {
      errors.push_back(At(line, "'" + rec + "' outside a class"));
      continue;
    }
    if (rec == "end") {
      if (w.size() != 1) errors.push_back(At(line, "'end' takes nothing"));
      cur = nullptr;
    } else if (rec == "uses" && cur->external) {
      Use u;
      u.line = line;
      // A wrong word count leaves k empty. The condition below tests k first, so w[1] and w[2] are
      // not read on a line that is too short.
      std::optional<Kind> k = w.size() == 4 ? ParseKind(w[3]) : std::nullopt;
      if (!k || !IsIdentifier(w[1]) || (w[2] != "stamp" && w[2] != "mover" && w[2] != "mover+")) {
        errors.push_back(At(line, "expected 'uses <method> stamp|mover|mover+ <Kind>'"));
        continue;
      }
      u.method = w[1];
      u.kind = w[2] == "stamp"   ? UseKind::Stamp
               : w[2] == "mover" ? UseKind::Mover
                                 : UseKind::LookupMover;
      u.returns = *k;
      cur->uses.push_back(u);
    } else if (cur->external) {
      errors.push_back(At(line, "extern class " + cur->name + " holds only 'uses' records"));
    } else if (rec == "field") {
      Field f;
      if (w.size() != 3 || !IsIdentifier(w[1])) {
        errors.push_back(At(line, "expected 'field <name> <type>'"));
        continue;
      }
      f.name = w[1];
      if (auto vt = ParseValueType(w[2])) {
        f.valueType = *vt;
      } else if (auto k = ParseKind(w[2])) {
        f.isValue = false;
        f.kind = *k;
      } else {
        errors.push_back(At(line, "unknown field type " + w[2]));
        continue;
      }
      cur->fields.push_back(f);
    } else if (rec == "stamp") {
      std::optional<Assign> a = w.size() == 4 ? ParseAssign(w[2]) : std::nullopt;
      if (!a || !IsIdentifier(w[1])) {
        errors.push_back(At(line, "expected 'stamp <method> <field>=<constant>|- <returns>'"));
        continue;
      }
      // The name of the returned field is stored unchecked, because its field record may still
      // follow. Validate resolves it when the class is complete.
      cur->stamps.push_back(Stamp{w[1], *a, w[3], line});
    } else if (rec == "mover") {
      std::optional<Assign> a = w.size() >= 5 ? ParseAssign(w[2]) : std::nullopt;
      if (!a || !IsIdentifier(w[1])) {
        errors.push_back(
            At(line, "expected 'mover <method> <field>=<constant>|- <element> <lookup> <steps>'"));
        continue;
      }
      Mover m;
      m.name = w[1];
      m.sets = *a;
      m.element = w[3];
      m.line = line;
      if (w[4] == "root") {
        m.lookup = LookupKind::Root;
      } else if (w[4].rfind("child:", 0) == 0 && IsWholeNumber(w[4].substr(6)) &&
                 std::stoi(w[4].substr(6)) <= 99) {
        m.lookup = LookupKind::Child;
        m.child = std::stoi(w[4].substr(6));
      } else if (w[4] != "-") {
        errors.push_back(At(line, "lookup must be -, root or child:<n>, not " + w[4]));
      }
      // Counts open blocks. A } with nothing open takes depth to -1 and stops the loop, and a
      // block left open ends above 0; the test after the loop reports both as unbalanced.
      int depth = 0;
      for (std::size_t i = 5; i < w.size(); ++i) {
        auto step = ParseStep(w[i]);
        if (!step) {
          errors.push_back(At(line, "bad step " + w[i]));
          break;
        }
        if (step->op == 'A' || step->op == 'Z') ++depth;
        if (step->op == '}' && --depth < 0) break;
        m.steps.push_back(*step);
      }
      if (depth != 0) errors.push_back(At(line, "unbalanced braces in " + m.name));
      cur->movers.push_back(std::move(m));
    } else if (rec == "on") {
      int msg = -1;
      for (int i = 0; w.size() >= 3 && i < kMessageCount; ++i) {
        if (w[1] == kMessageKeywords[i]) msg = i;
      }
      if (msg < 0 || !IsIdentifier(w[2])) {
        errors.push_back(At(line, "expected 'on <message> <Class> <method>><field>|- ...'"));
        continue;
      }
      Addition add{w[2], {}, line};
      for (std::size_t i = 3; i < w.size(); ++i) {
        // Splits make>icon into method make and target icon. A target of - becomes an empty
        // string, the mark for a dropped result. A bad call is skipped without losing the others
        // on the line.
        auto gt = w[i].find('>');
        if (gt == std::string::npos || gt == 0) {
          errors.push_back(At(line, "bad call " + w[i]));
          continue;
        }
        std::string target = w[i].substr(gt + 1);
        add.calls.push_back(Call{w[i].substr(0, gt), target == "-" ? "" : target});
      }
      cur->on[msg].push_back(std::move(add));
    } else {
      errors.push_back(At(line, "unknown record '" + rec + "'"));
    }
  }
  if (cur) errors.push_back(At(line, "class " + cur->name + " has no 'end'"));
  return file;
}

namespace {

void CheckAssign(const ClassDef& c, const Assign& a, int line, const std::string& method,
                 std::vector<std::string>& errors) {
  if (a.field.empty()) return;
  const Field* f = c.FindField(a.field);
  if (!f || !f->isValue) {
    errors.push_back(At(line, c.name + "." + method + " sets " + a.field +
                                  ", which is not a value field of the class"));
    return;
  }
  const std::string& k = a.constant;
  bool ok = false;
  switch (f->valueType) {
    case ValueType::Text:
      // The first quote or backslash after the opening quote must be the final character, so a
      // text holds no escapes and no inner quotes. "ab" has length 4 and the search finds index 3,
      // which passes; "a"b" has length 5 and the search finds index 2, which fails.
      ok = k.size() >= 2 && k.front() == '"' && k.back() == '"' &&
           k.find_first_of("\"\\", 1) == k.size() - 1;
      break;
    case ValueType::Bool:
      ok = k == "true" || k == "false";
      break;
    default:
      // Int, Double and Float share this rule, so 1.5 or -3 does not fit even a Double field.
      ok = IsWholeNumber(k);
  }
  if (!ok) {
    errors.push_back(At(line, c.name + "." + method + ": constant " + k + " does not fit " +
                                  ValueTypeName(f->valueType) + " field " + a.field));
  }
}

}  // namespace

// Each round turns the last closing brace and its opener into one guard, which shortens the list
// by a token and so ends the loop. Z{ A{ L } } becomes Z? A{ L } and then Z? A? L. A block with a
// plain step after it stays as it is.
std::vector<StepToken> FinalBlocksAsGuards(std::vector<StepToken> steps) {
  while (!steps.empty() && steps.back().op == '}') {
    int depth = 0;
    std::size_t open = steps.size();
    // Walks back to the opener of the last brace: depth rises on } and falls on an opener,
    // reaching 0 at the match. Without a match, the final decrement wraps open to the largest
    // value, which the range test after the loop catches.
    while (open-- > 0) {
      char op = steps[open].op;
      if (op == '}') ++depth;
      if ((op == 'A' || op == 'Z') && --depth == 0) break;
    }
    if (open >= steps.size()) break;  // unbalanced: the parser reports it
    steps[open].op = steps[open].op == 'A' ? 'a' : 'z';
    steps.pop_back();
  }
  return steps;
}

std::string StepsText(const std::vector<StepToken>& steps, bool coordinates) {
  std::string out;
  for (const StepToken& t : steps) {
    if (!out.empty()) out += ' ';
    switch (t.op) {
      case 'L':
      case 'W':
        out += t.op;
        if (coordinates) {
          out += "(" + std::to_string(t.x) + "," + std::to_string(t.y) + "," + std::to_string(t.z) +
                 ")";
        }
        break;
      case 'a':
        out += "A?";
        break;
      case 'z':
        out += "Z?";
        break;
      case 'A':
        out += "A{";
        break;
      case 'Z':
        out += "Z{";
        break;
      default:
        out += t.op;
    }
  }
  return out;
}

MoverShape ShapeOf(const Mover& mover) {
  // The rewrite lets a mover that ends in a block meet the rule for early returns: L R Z{ A{ P } }
  // is read as L R Z? A? P and gets the form O Z A C.
  const std::vector<StepToken> t = FinalBlocksAsGuards(mover.steps);
  auto plain = [&](std::size_t i) {
    return i < t.size() && (t[i].op == 'L' || t[i].op == 'W' || t[i].op == 'R' || t[i].op == 'P');
  };
  MoverShape shape;
  auto fail = [&](const std::string& why) {
    if (shape.problem.empty()) shape.problem = why;
  };
  auto add = [&](char part) {
    if (!shape.form.empty()) shape.form += ' ';
    shape.form += part;
  };
  std::size_t i = 0;
  while (plain(i)) ++i;
  const std::size_t opening = i;
  if (opening > 0) add('O');
  int blocks = 0;
  // Only A blocks are taken here. A Z block at this level that does not close the mover stops the
  // scan and ends in the out-of-order problem below.
  while (i < t.size() && t[i].op == 'A') {
    ++blocks;
    add('B');
    std::size_t from = ++i;
    if (i < t.size() && t[i].op == 'A') {  // A{ A{ L } }: the test twice in a row
      // i stands on the inner A, so the next three tokens must be L } }. Adding 4 steps past the
      // second brace, and the pair counts as one block.
      if (!(i + 3 < t.size() && t[i + 1].op == 'L' && t[i + 2].op == '}' && t[i + 3].op == '}')) {
        fail("a block that holds a block holds one L in it and nothing else");
        return shape;
      }
      i += 4;
      continue;
    }
    while (plain(i)) ++i;
    if (i - from < 1 || i - from > 4 || i >= t.size() || t[i].op != '}') {
      fail("a block holds one to four plain steps");
      return shape;
    }
    ++i;
  }
  int zero = 0, inactive = 0;
  while (i < t.size() && (t[i].op == 'z' || t[i].op == 'a')) {
    if (t[i].op == 'z') {
      if (zero++ > 0 || inactive > 0) fail("Z? comes once, before any A?");
    } else {
      ++inactive;
    }
    add(t[i].op == 'z' ? 'Z' : 'A');
    ++i;
  }
  const std::size_t from = i;
  while (plain(i)) ++i;
  if (i > from) add('C');
  if (i < t.size()) {
    fail("a block or test out of order");
    return shape;
  }
  if (opening == 0 ? blocks == 0 : (opening < 2 || opening > 4)) {
    fail("the opening run has two to four plain steps, or none before a block");
  }
  if (blocks > 2) fail("more than two blocks");
  if (zero + inactive < 1 || zero + inactive > 2 || inactive > 2) {
    fail("one or two early returns");
  }
  if (i - from < 1 || i - from > 4) fail("the closing run has one to four plain steps");
  int moves = 0, repoints = 0;
  for (const StepToken& s : mover.steps) {
    moves += s.op == 'L' || s.op == 'W';
    repoints += s.op == 'P';
  }
  if (moves > 6) fail("more than six L / W steps");
  if (repoints > 3) fail("more than three P steps");
  return shape;
}

std::vector<std::string> Validate(const ClassFile& file) {
  std::vector<std::string> errors;
  for (const ClassDef& c : file.classes) {
    std::set<std::string> members;
    auto member = [&](const std::string& name, int line) {
      if (kReserved.count(name) || !members.insert(name).second) {
        errors.push_back(At(line, c.name + ": member name " + name + " is taken"));
      }
    };
    for (const Use& u : c.uses) member(u.method, u.line);
    // A field coin claims coin, getcoin and, if it holds a value, setcoin, so a stamp named
    // getcoin would clash. Field keeps no line number, so the clash is reported at the line of the
    // class.
    for (const Field& f : c.fields) {
      member(f.name, c.line);
      member("get" + f.name, c.line);
      if (f.isValue) member("set" + f.name, c.line);
    }
    for (const Stamp& s : c.stamps) {
      member(s.name, s.line);
      CheckAssign(c, s.sets, s.line, s.name, errors);
      const Field* r = c.FindField(s.returns);
      if (!r || r->isValue) {
        errors.push_back(At(s.line, c.name + "." + s.name + " returns " + s.returns +
                                        ", which is not a reference field"));
      }
    }
    for (const Mover& m : c.movers) {
      member(m.name, m.line);
      CheckAssign(c, m.sets, m.line, m.name, errors);
      const Field* e = c.FindField(m.element);
      // Reports at most one problem per element: that it is no reference field, then that its kind
      // cannot move, then that the lookup does not suit it. In the last test the two comparisons
      // must agree: a Text with child:2 gives false and true, which differ, so it is reported. A
      // lookup of - skips that test.
      if (!e || e->isValue) {
        errors.push_back(At(m.line, c.name + "." + m.name + " moves " + m.element +
                                        ", which is not a reference field"));
      } else if (e->kind != Kind::Text && e->kind != Kind::Image && e->kind != Kind::Button) {
        errors.push_back(At(m.line, c.name + "." + m.name + " moves a " + KindName(e->kind) +
                                        "; movers move a Text, Image or Button"));
      } else if (m.lookup != LookupKind::None &&
                 (m.lookup == LookupKind::Root) != (e->kind == Kind::Text)) {
        errors.push_back(At(m.line, c.name + "." + m.name +
                                        ": a Text is looked up on the root, an Image or a "
                                        "Button on a child"));
      }
      if (std::string why = ShapeOf(m).problem; !why.empty()) {
        errors.push_back(At(m.line, c.name + "." + m.name + " steps: " + why));
      }
    }
    for (int msg = 0; msg < kMessageCount; ++msg) {
      // Starts empty for each message: a class may be added once in created and again in enabled,
      // but not twice in one of them.
      std::set<std::string> added;
      for (const Addition& a : c.on[msg]) {
        if (a.added == c.name) {
          errors.push_back(At(a.line, c.name + " adds itself"));
        }
        if (!added.insert(a.added).second) {
          errors.push_back(At(a.line, c.name + " adds " + a.added + " twice in one message"));
        }
        const ClassDef* other = file.Find(a.added);
        if (!other) {
          errors.push_back(At(a.line, c.name + " adds " + a.added + ", which is not defined"));
          continue;
        }
        for (const Call& call : a.calls) {
          std::optional<Kind> result = other->MethodResult(call.method);
          if (!result) {
            errors.push_back(At(a.line, c.name + " calls " + a.added + "." + call.method +
                                            ", which is not defined"));
            continue;
          }
          if (call.target.empty()) continue;
          const Field* t = c.FindField(call.target);
          if (!t || t->isValue || t->kind != *result) {
            errors.push_back(At(a.line, c.name + " stores " + a.added + "." + call.method + " (" +
                                            KindName(*result) + ") into " + call.target +
                                            ", which is not a field of that kind"));
          }
        }
      }
    }
  }
  return errors;
}

std::vector<std::string> CreatedEnabledAdds(const ClassDef& cls) {
  std::vector<std::string> out;
  for (Message m : {kCreated, kEnabled}) {
    for (const Addition& a : cls.on[m]) {
      if (std::find(out.begin(), out.end(), a.added) == out.end()) out.push_back(a.added);
    }
  }
  return out;
}

std::vector<std::string> FindCreatedEnabledCycle(const ClassFile& file) {
  // Depth-first search with colours; the grey path is the chain being added.
  std::vector<int> colour(file.classes.size(), 0);
  std::vector<std::string> path, cycle;
  // Colour 0 is unvisited, 1 is on the current path and 2 is finished with no cycle below it.
  // Meeting a 1 closes the loop: with path A, B, C and C adding B, the result is B, C, B. Finished
  // classes are not entered again, which keeps the search short when many classes share additions.
  std::function<bool(std::size_t)> visit = [&](std::size_t i) {
    colour[i] = 1;
    path.push_back(file.classes[i].name);
    for (const std::string& next : CreatedEnabledAdds(file.classes[i])) {
      auto it = file.index.find(next);
      if (it == file.index.end()) continue;
      if (colour[it->second] == 1) {
        auto from = std::find(path.begin(), path.end(), next);
        cycle.assign(from, path.end());
        cycle.push_back(next);
        return true;
      }
      if (colour[it->second] == 0 && visit(it->second)) return true;
    }
    path.pop_back();
    colour[i] = 2;
    return false;
  };
  for (std::size_t i = 0; i < file.classes.size(); ++i) {
    if (colour[i] == 0 && visit(i)) return cycle;
  }
  return {};
}

int LongestCreatedEnabledChain(const ClassFile& file, std::string* start) {
  std::vector<int> memo(file.classes.size(), 0);
  std::function<int(std::size_t)> depth = [&](std::size_t i) {
    // 0 means not computed yet, which works because a finished depth is at least 1. On a cycle the
    // entry would still be 0 when the walk came back to it, and the recursion would not end.
    if (memo[i]) return memo[i];
    int best = 0;
    for (const std::string& next : CreatedEnabledAdds(file.classes[i])) {
      auto it = file.index.find(next);
      if (it != file.index.end()) best = std::max(best, depth(it->second));
    }
    return memo[i] = best + 1;
  };
  int best = 0;
  for (std::size_t i = 0; i < file.classes.size(); ++i) {
    int d = depth(i);
    if (d > best) {
      best = d;
      if (start) *start = file.classes[i].name;
    }
  }
  return best;
}

std::uint64_t CreatedEnabledAdditions(const ClassFile& file, const std::string& start) {
  std::map<std::string, std::uint64_t> memo;
  std::function<std::uint64_t(const std::string&)> count = [&](const std::string& name) {
    // Being in the map marks a finished count, since 0 is a valid total here. Without the memo, a
    // class reached by many paths would be counted again for each path.
    if (auto it = memo.find(name); it != memo.end()) return it->second;
    std::uint64_t total = 0;
    if (const ClassDef* c = file.Find(name)) {
      for (Message m : {kCreated, kEnabled}) {
        // Reads the additions directly because CreatedEnabledAdds would drop the repeats. If A
        // adds B in both messages and B adds C once, then C counts 0, B counts 1 and A counts (1 +
        // 1) + (1 + 1) = 4. A name that is not in the file still counts as one addition with
        // nothing below it.
        for (const Addition& a : c->on[m]) total += 1 + count(a.added);
      }
    }
    return memo[name] = total;
  };
  return count(start);
}

}  // namespace fillergen
