#pragma once
// Wires the main window to the data module: its start-up and activation handlers, the windows
// they open, the session lock, and what the application's error handler may do.

class Tbar_menu_F;
class TData;

void ana_pencereyi_bagla(Tbar_menu_F& ana, TData& d);
