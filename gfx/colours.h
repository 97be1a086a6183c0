#pragma once
// The club colour tables (index 1-15; 920 is a second name of 9) and their GL helpers.
// Components are asked for one at a time: 1 red, 2 green, 3 blue, 0-255.

class lag;

int getClubColour(int index, int component);
int getHoverColour(int index, int component);
int getListColour(int component, int index);
int getNeutralColour(int component);
float getTextLevel(int index);
void setClubColour(int index);
// The GL colour of the club's kit (opaque); nothing for a null club.
void applyKitColour(const lag* club);
