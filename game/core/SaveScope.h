#pragma once
/// SaveScope: one durable save of the shared store (engine::KeyValueStore::Shared()) for a
/// step that writes several keys. Scopes nest; only the outermost one saves, when it ends,
/// so a purchase that pays, places an aircraft and advances its price is made durable in
/// one commit, whichever of its parts open scopes of their own.
///
/// An outermost scope left by an exception does not save (and logs an error): the step is
/// half done, and the last durable state, from before it, is the sound one to find after a
/// crash. The store still holds the writes in memory; the next completed save carries them.
/// Main thread only.
class SaveScope {
 public:
  SaveScope();
  ~SaveScope();
  SaveScope(const SaveScope&) = delete;
  SaveScope& operator=(const SaveScope&) = delete;

  /// Whether a scope is open: a save now waits for the outermost one to end.
  static bool IsOpen() { return depth_ > 0; }

 private:
  static inline int depth_ = 0;
  int uncaught_;  // exceptions already in flight when the scope began
};
