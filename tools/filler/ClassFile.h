#pragma once
/// The filler class data file (game/filler/classes.txt) in memory: a parser, the checks
/// that every reference in it resolves, and the graph queries the tests ask of it.
/// Shared by the generator (build time) and the tests; it knows nothing of the engine.
#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fillergen {

enum class ValueType { Text, Int, Bool, Double, Float };
/// Reference kinds a filler field can name.
enum class Kind { Collider, Text, Canvas, Slider, Camera, Animation, Image, Button, ScrollRect };

struct Field {
  std::string name;
  bool isValue = true;
  ValueType valueType = ValueType::Int;  // when isValue
  Kind kind = Kind::Text;                // when a reference
};

/// What a constant setter or mover assigns first; an empty field means nothing.
struct Assign {
  std::string field;
  std::string constant;  // as written: 12, true, "word"
};

struct Stamp {
  std::string name;
  Assign sets;
  std::string returns;
  int line = 0;
};

/// One token of a mover's steps. Ops: 'L' 'W' (with x y z), 'R', 'P', guards 'a' (A?) and
/// 'z' (Z?), blocks 'A' (A{) and 'Z' (Z{) closed by '}'.
struct StepToken {
  char op = 'R';
  int x = 0, y = 0, z = 0;
};

enum class LookupKind { None, Root, Child };

struct Mover {
  std::string name;
  Assign sets;
  std::string element;
  LookupKind lookup = LookupKind::None;
  int child = 0;
  std::vector<StepToken> steps;
  int line = 0;
};

struct Call {
  std::string method;
  std::string target;  // own reference field; empty when the result is dropped
};

struct Addition {
  std::string added;
  std::vector<Call> calls;
  int line = 0;
};

enum Message {
  kCreated,
  kEnabled,
  kReset,
  kFirstFrame,
  kPhysics,
  kFrame,
  kLateFrame,
  kGui,
  kDisabled,
  kDestroyed,
  kMessageCount
};
/// Data-file keyword of a message ("created", "firstframe", ...).
const char* MessageKeyword(Message message);

/// A method of a class that is only declared (an extern record): what the classes of
/// the file call on it.
enum class UseKind { Stamp, Mover, LookupMover };
struct Use {
  std::string method;
  UseKind kind = UseKind::Stamp;
  Kind returns = Kind::Text;
  int line = 0;
};

struct ClassDef {
  std::string name;
  int part = 0;
  bool external = false;  // declared only: its uses are known, its body is not
  std::vector<Field> fields;
  std::vector<Stamp> stamps;
  std::vector<Mover> movers;
  std::array<std::vector<Addition>, kMessageCount> on;
  std::vector<Use> uses;
  int line = 0;

  const Field* FindField(const std::string& field) const;
  /// Result kind of a method of this class that takes no argument (stamp, mover, use).
  std::optional<Kind> MethodResult(const std::string& method) const;
};

struct ClassFile {
  std::vector<ClassDef> classes;
  std::map<std::string, std::size_t> index;

  const ClassDef* Find(const std::string& name) const;
};

/// Parses the file; syntax errors go to errors as "line N: ...".
ClassFile ParseClassFile(std::istream& in, std::vector<std::string>& errors);
/// Cross-reference checks: every field, method and class named resolves, constants fit
/// their fields, results fit the fields they are stored into, no name clashes.
std::vector<std::string> Validate(const ClassFile& file);

/// Classes that the created and enabled messages of `cls` add (each once).
std::vector<std::string> CreatedEnabledAdds(const ClassDef& cls);
/// A chain of created + enabled additions that comes back to a class already on it,
/// as the list of classes; empty when there is none.
std::vector<std::string> FindCreatedEnabledCycle(const ClassFile& file);
/// Longest chain of created + enabled additions, counted in classes (a class that adds
/// nothing is a chain of 1). Requires no cycle.
int LongestCreatedEnabledChain(const ClassFile& file, std::string* start = nullptr);

/// Components that attaching one `start` to an active object would add if every created
/// and enabled message ran to its end, counting every repeat (the family's worst case;
/// in a scene, failing movers end messages much earlier). Requires no cycle.
std::uint64_t CreatedEnabledAdditions(const ClassFile& file, const std::string& start);

/// The same steps with a block that closes the mover written as its guard (A{ X } at the
/// very end runs X exactly when A? X would), repeatedly: Z{ A{ L } } ends as Z? A? L.
std::vector<StepToken> FinalBlocksAsGuards(std::vector<StepToken> steps);
/// Steps as the data file writes them ("L(1,2,3) A{ R P } Z? P"); with coordinates false,
/// L and W without their vectors ("L A{ R P } Z? P").
std::string StepsText(const std::vector<StepToken>& steps, bool coordinates = true);

/// Every mover's steps have one shape (final blocks read as guards): an opening run of two
/// to four plain steps (L W R P), absent only when a block follows; up to two A-blocks,
/// each of one to four plain steps or of a single A-block around one L; one or two early
/// returns, Z? at most once and first, A? at most twice; a closing run of one to four plain
/// steps. At most six L / W and three P in all.
struct MoverShape {
  std::string form;     // "O B Z C": O opening run, B block, Z / A early returns, C closing
  std::string problem;  // empty when the steps have the shape
};
MoverShape ShapeOf(const Mover& mover);

const char* KindName(Kind kind);
const char* ValueTypeName(ValueType type);

}  // namespace fillergen
