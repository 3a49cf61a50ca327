#pragma once

// Starts the windowed program and runs its event loop; returns the exit code.
int kartelon_gui(int argc, char** argv);
