// kartelon restore: puts a backup folder back into the data folder, all or nothing.
#include <QDir>
#include <QFileInfo>

#include "ortak.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/geri_yukleme.h"
#include "verbs.h"

namespace {

// The help text handed to komut_satiri_cevabi, which prints it for help or after an option error;
// it is kept as UTF-8 and turned into a QString with QString::fromUtf8 where it is used.
const char* kullanim =
    "usage: kartelon restore --root DIR --from BACKUP_FOLDER [--company CODE]\n"
    "Checks every table of the backup (it opens, passes the integrity check and has every field\n"
    "the program reads) and only then replaces the shared tables and every company folder the\n"
    "backup holds, or with --company only that company's folder. The data it replaces is kept\n"
    "in DIR/backups/geri_yukleme_oncesi_<date_time>; restoring that folder undoes the restore.\n"
    "It refuses to run while the program or another kartelon command has DIR open.\n";

// The parsed options: root is the program folder, yedek the backup folder and isyeri the optional
// company code, which is handed to the restore request unchanged and may be empty.
struct Secenekler {
  QString root, yedek, isyeri;
  bool yardim = false;
};

// Returns an error sentence, or an empty string when the options can be used. Help is checked
// before the required options, so `--help` on its own returns no error.
QString ayristir(const QStringList& args, Secenekler& s) {
  KomutSatiri k;
  k.deger("--root", s.root).deger("--from", s.yedek).deger("--company", s.isyeri);
  if (const QString hata = k.oku(args); !hata.isEmpty()) return hata;
  s.yardim = k.yardim();
  if (s.yardim) return {};
  if (s.root.isEmpty()) return QStringLiteral("--root is required");
  if (s.yedek.isEmpty()) return QStringLiteral("--from is required");
  return {};
}

// Builds the "what was restored" phrase. For example, shared tables plus companies A and B give
// "the shared tables and 2 companies (A, B)", and one company gives "1 company (A)". With neither,
// the result is an empty string.
QString ne_geri_yuklendi(const GeriYuklemeRaporu& r) {
  QStringList parcalar;
  if (r.ortak_tablolar) parcalar << QStringLiteral("the shared tables");
  if (!r.isyerleri.isEmpty())
    parcalar << QStringLiteral("%1 %2 (%3)")
                    .arg(r.isyerleri.size())
                    .arg(r.isyerleri.size() == 1 ? "company" : "companies")
                    .arg(r.isyerleri.join(QStringLiteral(", ")));
  return parcalar.join(QStringLiteral(" and "));
}

// The holders of the folder's lock, as the windows name them but in the verbs' language.
QString tutanlar_metni(const QString& veri) {
  QStringList adlar;
  for (const VeriKilidi::Tutan& t : VeriKilidi::tutanlar(veri)) {
    const QString verb = t.argumanlar.value(0);
    // Non-kartelon programs are quoted by name. A kartelon holder whose first argument is missing
    // or starts with '-' is called the program itself; otherwise it is named by its verb, e.g.
    // "'kartelon backup' (pid 123)".
    QString ad = t.program != QLatin1String("kartelon") ? QStringLiteral("'%1'").arg(t.program)
                 : verb.isEmpty() || verb.startsWith(QLatin1Char('-'))
                     ? QStringLiteral("the Kartelon program")
                     : QStringLiteral("'kartelon %1'").arg(verb);
    adlar << ad + QStringLiteral(" (pid %1)").arg(t.pid);
  }
  // When no holder can be listed, a general name is used so the sentence still reads.
  return adlar.isEmpty() ? QStringLiteral("Kartelon (the program or another kartelon command)")
                         : adlar.join(QStringLiteral(", "));
}

}  // namespace

int verb_restore(const QStringList& args, QTextStream& out, QTextStream& err) {
  Secenekler s;
  const QString secenekHatasi = ayristir(args, s);
  // An exit code comes back only when the verb must stop (help was asked or the options are
  // wrong); otherwise the restore goes on.
  if (const auto cevap = komut_satiri_cevabi("restore", secenekHatasi, s.yardim,
                                             QString::fromUtf8(kullanim), out, err))
    return *cevap;
  try {
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // stops here.
    if (!QDir().mkpath(s.root)) {
      err << "kartelon restore: cannot create the folder '" << s.root << "'\n";
      return 1;
    }
    // Set before veri_dizini() and yedek_klasoru() are used below for the lock and the request.
    program_dizinini_ata(s.root);
    // Replacing files under a program that has them open would pull its tables from under it.
    const auto kilit = VeriKilidi::tek_kullanim(veri_dizini());
    // The lock is taken before anything is written, so refusing here really leaves the folder
    // unchanged, as the message says.
    if (!kilit) {
      err << "kartelon restore: " << QDir::toNativeSeparators(s.root) << " is open in "
          << tutanlar_metni(veri_dizini())
          << "; close it and run the restore again. Nothing was changed.\n";
      return 1;
    }
    // Also finishes a restore that was cut off; a new computer gets its folders first.
    layOutProgramFolder(s.root);
    // Made absolute so the report and the printed undo command name the backup by its full path.
    const QString yedek = QFileInfo(s.yedek).absoluteFilePath();
    // The last field, the progress callback, stays empty unless terminal_ilerlemesi gives a
    // display to draw on.
    GeriYuklemeIstegi istek{yedek, veri_dizini(), yedek_klasoru(), s.isyeri, {}};
    if (auto goster = terminal_ilerlemesi(err, QStringLiteral("restoring")))
      istek.adim = [goster](GeriYuklemeAdimi adim, int sira, int toplam) {
        goster(geri_yukleme_ilerlemesi(adim, sira, toplam), 3 * toplam);
      };
    // geri_yukle throws GeriYuklemeReddi with its list of problems when the backup fails the
    // checks, and DatabaseError for other store failures; both are caught below and give exit code
    // 1.
    const GeriYuklemeRaporu r = geri_yukle(istek);
    out << "Restored " << ne_geri_yuklendi(r) << " from the backup of "
        << yedek_tarihi_metni(r.yedek_tarihi, r.sadece_gun) << " ("
        << QDir::toNativeSeparators(yedek) << ").\n";
    if (!r.yukseltilen.isEmpty())
      out << "Tables of an older version brought up to date: "
          << r.yukseltilen.join(QStringLiteral(", ")) << ".\n";
    // With no set-aside folder there is nothing to undo, so no undo command is printed. When one
    // is printed, it repeats --company so the undo covers the same scope as the restore.
    if (!r.ayrilan_klasor.isEmpty()) {
      out << "The data it replaced is kept in " << QDir::toNativeSeparators(r.ayrilan_klasor)
          << "; to undo: kartelon restore --root " << s.root << " --from "
          << QDir::toNativeSeparators(r.ayrilan_klasor);
      if (!s.isyeri.isEmpty()) out << " --company " << s.isyeri;
      out << '\n';
    }
    return 0;
  } catch (const GeriYuklemeReddi& e) {
    err << "kartelon restore: the backup cannot be restored; nothing was changed:\n";
    for (const QString& sorun : e.sorunlar) err << "  " << sorun << '\n';
    return 1;
  } catch (const DatabaseError& e) {
    err << "kartelon restore: " << e.message() << '\n';
    return 1;
  }
}
