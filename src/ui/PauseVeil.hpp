#pragma once

class Looks;

// Covers the whole field with a translucent veil that says "Paused" and "Click to play on".
// Drawn over the world and its texts.
void drawPauseVeil(Looks& looks);
