#pragma once

class Game;

// Wins the play-through once the boss's life is at or below 0; it stays won, and play goes on.
void testWon(Game& game);

// Loses the play-through once ATP is at or below 0; it stays lost whatever ATP does later.
void testGameOver(Game& game);

// Covers the frame with the game-over image when lost, otherwise with the won image when won,
// and shows the best score below the image's panel ("New best!" too when this play-through's
// lost score set it). The world behind goes on.
void drawEndImage(Game& game);
