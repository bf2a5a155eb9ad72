#pragma once

// How a play-through ended: the player closed the window, asked for another play-through, or it
// could not be set up (an image missing, a recording it could not play back).
enum class Outcome { Quit, Restart, SetupFailed };
