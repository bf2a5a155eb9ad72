#pragma once

class Game;

// Covers the whole field with a translucent veil that says "Paused" and "Click to play on".
// Drawn last, over everything else.
void drawPauseVeil(Game& game);
