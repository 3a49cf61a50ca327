#pragma once
// Windows of other features plug in here, so the main window and the start-up can open them
// without including them. A feature registers its opener once (usually from a static
// initialiser or from the program entry); until then the command does nothing.

#include <functional>

class QWidget;

enum class Pencere {
  bar_kart,          // label card
  rbc_lst,           // barcode list
  bar_arama,         // barcode search
  dzyn_ara,          // design search (moves bar_dzyn2; sets dizayn_secildi)
  y_ayar,            // backup settings
  oto_ydk,           // automatic backup
  geri_yukle,        // restore from a backup (sets veriler_geri_yuklendi when it restored)
  s_ayar,            // password settings (behind the password prompt when it is active)
  sifre,             // password prompt (user control)
  oturum,            // close or open the session
  lang_sec,          // language choice
  yazici_ayar,       // printer settings
  program_hakkinda,  // about box
};

// Shows the window modally over `sahip` and returns when it closed.
using PencereAcici = std::function<void(QWidget* sahip)>;

void pencere_kaydet(Pencere p, PencereAcici acici);
bool pencere_var(Pencere p);
// Opens the registered window; returns false when none is registered.
bool pencere_ac(Pencere p, QWidget* sahip);

// The dialogs of one label object, told which object by its slot number (their tag).
enum class NesnePenceresi {
  bar_dzyn_detay,  // text settings: slots 1-10 and 21
  rsm_dzyn_detay,  // picture, shape and symbol settings: slots 31-40
  bar_sys,         // extra settings of the label (date and time): slot 21
};
using NesnePenceresiAcici = std::function<void(QWidget* sahip, int slot)>;
void nesne_penceresi_kaydet(NesnePenceresi p, NesnePenceresiAcici acici);
// Opens the registered dialog for `slot`; returns false when none is registered.
bool nesne_penceresi_ac(NesnePenceresi p, QWidget* sahip, int slot);
