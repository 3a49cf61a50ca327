/*
 * Keeps two registries, one of window openers and one of per-object dialog openers, each a map
 * from the enum value to a std::function. Registering again replaces the earlier opener, and
 * opening calls a copy of it.
 */
#include "pencere_kayitlari.h"

#include <map>

namespace {
// A function-local static is built on first use, so registrations from other files' static
// initialisers find it ready.
std::map<Pencere, PencereAcici>& kayitlar() {
  static std::map<Pencere, PencereAcici> k;
  return k;
}
std::map<NesnePenceresi, NesnePenceresiAcici>& nesne_kayitlari() {
  static std::map<NesnePenceresi, NesnePenceresiAcici> k;
  return k;
}
}  // namespace

void pencere_kaydet(Pencere p, PencereAcici acici) {
  kayitlar()[p] = std::move(acici);
}

bool pencere_var(Pencere p) {
  auto it = kayitlar().find(p);
  return it != kayitlar().end() && it->second;
}

bool pencere_ac(Pencere p, QWidget* sahip) {
  if (!pencere_var(p)) return false;
  // A copy: the opener may re-register while it runs.
  PencereAcici acici = kayitlar()[p];
  acici(sahip);
  return true;
}

void nesne_penceresi_kaydet(NesnePenceresi p, NesnePenceresiAcici acici) {
  nesne_kayitlari()[p] = std::move(acici);
}

bool nesne_penceresi_ac(NesnePenceresi p, QWidget* sahip, int slot) {
  auto it = nesne_kayitlari().find(p);
  if (it == nesne_kayitlari().end() || !it->second) return false;
  NesnePenceresiAcici acici = it->second;
  acici(sahip, slot);
  return true;
}
