#pragma once

class Game;

// Loses the play-through once ATP is at or below 0; it stays lost whatever ATP does later.
void testGameOver(Game& game);

// Covers the frame with the game-over image when lost, otherwise with the won image when won.
// The world behind goes on.
void drawEndImage(Game& game);
