#pragma once

class Looks;

// The line across the top of a won game played back, beside the buttons: what it is, and that a
// click ends it; once it has played to its end, that it has.
void drawShowBanner(Looks& looks, bool over);
