#pragma once

// What stands between the player and the world, one at a time: nothing, the pause veil, the
// guide, or the won game the guide offers, played back. It decides where input goes, and whether
// time moves the world.
enum class Overlay { None, Paused, Guide, WonGame };
