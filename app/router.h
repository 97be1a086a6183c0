#pragma once
// The page router: turns a page code into the next page.
void routePage(int pageCode);
