#include "odaktaki_tablo.h"

#include <QWidget>

#include "ui/widgets/bound_controls.h"
#include "ui/widgets/data_source.h"

Dataset& odaktaki_tablo(QWidget* pencere, Dataset& varsayilan) {
  for (QWidget* w = pencere ? pencere->focusWidget() : nullptr; w && w != pencere;
       w = w->parentWidget())
    if (auto* b = dynamic_cast<BoundControl*>(w); b && b->source()) return b->source()->dataset();
  return varsayilan;
}
