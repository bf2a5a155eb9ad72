#pragma once

// The field's own size: every rule and every coordinate of the world lives in it, whatever size
// the window that shows it has.
constexpr unsigned fieldWidth = 1366; // pixels
constexpr unsigned fieldHeight = 768; // pixels
