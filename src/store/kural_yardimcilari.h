#pragma once
// Small helpers shared by the data module's rule files.

#include "dataset.h"

// Preview redraws started by the rules never stop the operation that caused them.
template <typename F>
void sessizce(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

// Holds a flag set for a scope and clears it on leaving, also when the scope fails.
class BayrakTut {
 public:
  explicit BayrakTut(bool& b) : b_(b) { b_ = true; }
  ~BayrakTut() { b_ = false; }
  BayrakTut(const BayrakTut&) = delete;
  BayrakTut& operator=(const BayrakTut&) = delete;

 private:
  bool& b_;
};

// Refresh of another cursor; a closed one has nothing to show.
inline void yenile(Dataset& ds) {
  if (ds.Active()) ds.Refresh();
}
