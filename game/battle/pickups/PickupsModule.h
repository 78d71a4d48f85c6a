#pragma once
/// The pickups' part of the game (GameModule): the layout types of the ten pickups, by
/// class name, with sprRenderer and rigidbodyItem (node paths), angle and velocity.
struct GameModule;

const GameModule& BattlePickupsModule();
