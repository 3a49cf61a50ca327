// kartelon migrate-paradox: an old data folder of Paradox tables converted into the program
// folder's data folder.
#include <QDir>
#include <QFileInfo>

#include "legacy/paradox_donusumu.h"
#include "ortak.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/geri_yukleme.h"
#include "verbs.h"

namespace {

// Usage text shown for help or for an option error.
const char* kullanim =
    "usage: kartelon migrate-paradox --from OLD_DATA_DIR --root DIR\n"
    "Reads the Paradox tables of an old data folder (the shared tables and every company\n"
    "folder), converts them with their record numbers, brings tables of older versions up to\n"
    "date and only then puts the converted folder in place of DIR/DATA. The old files are first\n"
    "copied untouched into DIR/DATA_paradox_<date_time>, with the report of the conversion\n"
    "(records read and written per table, and what could not be read). What DIR/DATA held\n"
    "before is kept in DIR/backups/geri_yukleme_oncesi_<date_time>. OLD_DATA_DIR may be DIR/DATA\n"
    "itself. It refuses to run while the program or another kartelon command has DIR open.\n";

}  // namespace

// The options are parsed inline. --root and --from are checked only when parsing succeeded and no
// help was asked for.
int verb_migrate_paradox(const QStringList& args, QTextStream& out, QTextStream& err) {
  QString root, eski;
  KomutSatiri k;
  k.deger("--root", root).deger("--from", eski);
  QString hata = k.oku(args);
  // A parse error already in hata is kept rather than replaced by a missing-option message.
  if (hata.isEmpty() && !k.yardim()) {
    if (root.isEmpty())
      hata = QStringLiteral("--root is required");
    else if (eski.isEmpty())
      hata = QStringLiteral("--from is required");
  }
  if (const auto cevap = komut_satiri_cevabi("migrate-paradox", hata, k.yardim(),
                                             QString::fromUtf8(kullanim), out, err))
    return *cevap;
  try {
    // The old folder is checked before the root is created, so a bad --from leaves the root
    // untouched.
    if (!QFileInfo(eski).isDir())
      return fiil_hatasi(err, "migrate-paradox",
                         QDir::toNativeSeparators(eski) + QStringLiteral(": folder not found"));
    // A folder with none of the listed tables is refused before anything is created.
    if (!paradox_veri_klasoru_mu(eski))
      return fiil_hatasi(err, "migrate-paradox",
                         QDir::toNativeSeparators(eski) +
                             QStringLiteral(": holds no Paradox table of Kartelon (isyeri.DB, "
                                            "aktif.db, g_ayar.DB, or a company folder's "
                                            "barbilgi.DB, bardzyn.DB, bardzyn_dty.DB)"));
    // mkpath also creates missing parent folders.
    if (!QDir().mkpath(root))
      return fiil_hatasi(err, "migrate-paradox",
                         QStringLiteral("cannot create the folder '%1'").arg(root));
    // The program folder is set first; the hold and the request below then use veri_dizini() and
    // program_dizini().
    program_dizinini_ata(root);
    // The data folder's files are replaced: no program may have it open meanwhile.
    const auto kilit = VeriKilidi::al(veri_dizini(), VeriKilidi::Tur::Tek);
    // An empty result means the hold could not be taken. The message states that nothing was
    // changed.
    if (!kilit)
      return fiil_hatasi(err, "migrate-paradox",
                         QDir::toNativeSeparators(root) +
                             QStringLiteral(" is open in Kartelon (the program or another kartelon "
                                            "command); close it and run the conversion again. "
                                            "Nothing was changed."));
    // Runs while the hold is taken and before the conversion.
    yarim_kalan_geri_yuklemeyi_tamamla(veri_dizini());
    ParadoxDonusumIstegi istek{eski, program_dizini(),
                               terminal_ilerlemesi(err, QStringLiteral("converting"))};
    // The report's text goes to out, followed by the path of its report file.
    const ParadoxDonusumRaporu r = paradox_klasorunu_donustur(istek);
    out << r.metin();
    out << "The report is in " << QDir::toNativeSeparators(r.rapor_dosyasi) << ".\n";
    return 0;
  } catch (const DatabaseError& e) {
    return fiil_hatasi(err, "migrate-paradox", e.message());
  }
}
