#pragma once

class DataStore;
struct Screens;

// Connects the screens created at start-up: the main menu's doors, every
// section's exits and the star map's host. The one place where a screen is
// handed to another.
void wireScreens(const Screens& screens, DataStore& store);
