#pragma once
// One key as pages and widgets receive it: a virtual-key or character code with the modifier
// state. The arrow keys and Insert share their codes with the typed characters '%', '&', '\'',
// '(' and '-', so the event says which of the two it came from.

struct keyEvent {
    int code = 0;
    bool shift = false;
    bool ctrl = false;
    bool navigation = false;  // an arrow key or Insert, not a typed character
};
