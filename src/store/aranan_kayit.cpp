/*
 * Locates the chosen number in bar_bilgi, and on a miss refreshes it and tries once more.
 */
#include "aranan_kayit.h"

#include "datam.h"

bool aranan_kayda_git(TData& data) {
  const QString no = QStringLiteral("AUTO_BARBILGI_NO");
  Dataset& bb = data.bar_bilgi;
  Dataset& arama = data.bar_bilgi_arama;
  if (!bb.Active() || !arama.Active() || arama.IsEmpty()) return false;
  const QVariant secilen = arama.FieldByName(no).Value();
  if (bb.Locate(no, secilen)) return true;
  bb.Refresh();
  return bb.Locate(no, secilen);
}
