#pragma once
// The backup windows plug into the window registry (settings, automatic backup, restore) and the
// clean-up advice into the backup engine's disk-space warning. Windows work on the program's data
// module (`Data`) as it is when they open.

void yedekleme_pencerelerini_kaydet();
