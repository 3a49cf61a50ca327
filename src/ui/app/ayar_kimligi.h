#pragma once
// The names the user settings are stored under.

// Sets the organisation and program names of the user settings; settings an earlier version left
// under Qt's "Unknown Organization" are taken over once.
void ayar_kimligini_ata();
