#pragma once

class DataStore;
struct Screens;

// Connects the screens as each is made: the main menu's doors, every
// section's exits and the star map's host. The one place where a screen is
// handed to another. Called before any screen is made.
void wireScreens(Screens& screens, DataStore& store);
