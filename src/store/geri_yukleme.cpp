/*
 * Restores a backup folder into the data folder through a journal, so a restore that is cut off
 * can be completed later. geri_yukle checks every planned table and copies them into
 * .geri_yukleme/yeni, adding fields older versions lack. It syncs the copies and only then writes
 * the journal, which lists the relative paths and the folder that will keep the replaced files.
 * tamamla moves each copy into place, puts the previous file under .geri_yukleme/eski, turns that
 * folder into a backup folder of its own, and removes the journal and working folder. The TData
 * overload closes and reopens the tables around the run.
 */
#include "geri_yukleme.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <vector>

#include "datam.h"
#include "dosya_islemleri.h"
#include "isyeri_kodu.h"
#include "schema.h"
#include "server.h"
#include "tablo_kopyasi.h"
#include "tablo_yukseltme.h"
#include "veri_kilidi.h"

namespace {

const QString calisma_adi = QStringLiteral(".geri_yukleme");
const QString gunluk_adi = QStringLiteral("gunluk");
// The journal's first line; a file that starts with anything else is refused when read.
const QString gunluk_basligi = QStringLiteral("kartelon-geri-yukleme 1");
const QString ayrilan_oneki = QStringLiteral("geri_yukleme_oncesi_");
const QString sablon_adi = QStringLiteral("freedb");

struct Parca {
  QString goreli;  // "isyeri.DB" or "<code>/barbilgi.DB"
  const TableDef* def;
};

struct Gunluk {
  // ayrilan is where the previous files end up; dosyalar are the relative paths in plan order.
  QString ayrilan;
  QStringList dosyalar;
};

QString yerli(const QString& yol) {
  return QDir::toNativeSeparators(yol);
}

// With true this gives the shared tables, with false the per-company tables.
std::vector<const TableDef*> tablolar(bool ortak) {
  std::vector<const TableDef*> t;
  for (const TableDef& def : tables())
    if (def.shared == ortak) t.push_back(&def);
  return t;
}

// A company folder of a backup: a plain code (never the template folder) holding a company table.
bool isyeri_klasoru_mu(const QDir& yedek, const QString& ad) {
  // The template folder name is compared ignoring case, so "FREEDB" is excluded too.
  if (!isyeri_kodu_gecerli(ad) || ad.compare(sablon_adi, Qt::CaseInsensitive) == 0) return false;
  for (const TableDef* def : tablolar(false))
    if (QFileInfo(yedek.filePath(ad + QLatin1Char('/') + def->fileName)).isFile()) return true;
  return false;
}

QStringList isyeri_klasorleri(const QDir& yedek) {
  QStringList kodlar;
  for (const QString& ad : yedek.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    if (isyeri_klasoru_mu(yedek, ad)) kodlar << ad;
  return kodlar;
}

bool ortak_tablo_var(const QDir& yedek) {
  for (const TableDef* def : tablolar(true))
    if (QFileInfo(yedek.filePath(def->fileName)).isFile()) return true;
  return false;
}

// A folder is as old as its newest table. A backup named by its date was taken that day: its
// tables tell the time when they were written that day, else (copied since) only the day counts.
QDateTime yedek_tarihi(const QDir& yedek, bool& sadece_gun) {
  QDateTime en_yeni;
  QDirIterator it(yedek.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    // Only files named like a table count, in any sub-folder; other files do not change the date.
    if (findTable(it.fileName()) && it.fileInfo().lastModified() > en_yeni)
      en_yeni = it.fileInfo().lastModified();
  }
  const QString ad = yedek.dirName();
  const QDate gun = QDate::fromString(ad, QStringLiteral("yyyyMMdd"));
  // A folder named as a valid yyyyMMdd date whose newest table was written on another day gives
  // the start of the named day, with sadece_gun set. If the newest table is from that same day,
  // its full time is kept.
  sadece_gun = ad.size() == 8 && gun.isValid() && en_yeni.date() != gun;
  return sadece_gun ? gun.startOfDay() : en_yeni;
}

std::vector<Parca> plan_yap(const QDir& yedek, const QString& isyeri, QStringList& isyerleri,
                            bool& ortak) {
  std::vector<Parca> plan;
  // An empty code plans the shared tables and every company folder found. With S shared tables, C
  // company tables and k companies, the plan has S + k·C parts, shared ones first.
  ortak = isyeri.isEmpty();
  if (ortak) {
    for (const TableDef* def : tablolar(true)) plan.push_back({def->fileName, def});
    isyerleri = isyeri_klasorleri(yedek);
  } else {
    // A single-company restore needs a valid code and that company's folder in the backup; either
    // failure refuses with one reason.
    if (!isyeri_kodu_gecerli(isyeri))
      throw GeriYuklemeReddi({QStringLiteral("'%1' is not a company code").arg(isyeri)});
    if (!QFileInfo(yedek.filePath(isyeri)).isDir())
      throw GeriYuklemeReddi({QStringLiteral("%1: the backup holds no folder of company '%2'")
                                  .arg(yerli(yedek.path()), isyeri)});
    isyerleri = QStringList{isyeri};
  }
  for (const QString& kodu : isyerleri)
    for (const TableDef* def : tablolar(false))
      plan.push_back({kodu + QLatin1Char('/') + def->fileName, def});
  return plan;
}

// A journal path has at most two parts, "code/file". A part that is empty, ".", "..", or contains
// a backslash is refused, which also excludes a leading '/'.
bool guvenli_goreli(const QString& goreli) {
  const QStringList parcalar = goreli.split(QLatin1Char('/'));
  if (parcalar.isEmpty() || parcalar.size() > 2) return false;
  for (const QString& p : parcalar)
    if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..") ||
        p.contains(QLatin1Char('\\')))
      return false;
  return true;
}

// The journal is written to gunluk.yeni, synced, renamed over gunluk and the folder synced. So
// gunluk is either absent or complete, and yarim_kalan_geri_yuklemeyi_tamamla relies on that to
// tell a cut-off copy from a restore that must finish.
void gunluk_yaz(const QDir& calisma, const Gunluk& g) {
  QStringList satirlar{gunluk_basligi, QStringLiteral("oncesi\t") + g.ayrilan};
  for (const QString& d : g.dosyalar) satirlar << QStringLiteral("dosya\t") + d;
  const QByteArray metin = (satirlar.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
  const QString gecici = calisma.filePath(gunluk_adi + QStringLiteral(".yeni"));
  {
    QFile f(gecici);
    // The data is flushed before diske_yaz reopens the file by path; the file closes at the end of
    // the block.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(metin) != metin.size() ||
        !f.flush())
      throw DatabaseError(
          QStringLiteral("Cannot write %1: %2").arg(yerli(gecici), f.errorString()));
  }
  diske_yaz(gecici);
  yeniden_adlandir(gecici, calisma.filePath(gunluk_adi));
  diske_yaz(calisma.path());
}

Gunluk gunluk_oku(const QString& yol) {
  QFile f(yol);
  if (!f.open(QIODevice::ReadOnly))
    throw DatabaseError(QStringLiteral("Cannot read %1: %2").arg(yerli(yol), f.errorString()));
  // Lines are split on '\n', and the blank last line left by the final newline is skipped below.
  const QStringList satirlar = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  if (satirlar.value(0) != gunluk_basligi)
    throw DatabaseError(QStringLiteral("%1: not a restore journal").arg(yerli(yol)));
  Gunluk g;
  for (const QString& s : satirlar.mid(1)) {
    if (s.isEmpty()) continue;
    const QString anahtar = s.section(QLatin1Char('\t'), 0, 0);
    const QString deger = s.section(QLatin1Char('\t'), 1);
    if (anahtar == QLatin1String("oncesi")) {
      g.ayrilan = deger;
    } else if (anahtar == QLatin1String("dosya") && guvenli_goreli(deger)) {
      g.dosyalar << deger;
    } else {
      throw DatabaseError(QStringLiteral("%1: unreadable line '%2'").arg(yerli(yol), s));
    }
  }
  return g;
}

QString ust_klasor(const QString& yol) {
  return QFileInfo(yol).absolutePath();
}

// True as soon as any file exists, hidden or in a sub-folder; a tree of empty folders counts as
// empty.
bool dosya_iceriyor(const QString& klasor) {
  QDirIterator it(klasor, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  return it.hasNext();
}

// Files are copied first, then sub-folders recursively. dosyayi_kopyala syncs each file, and the
// folder's entries are synced last.
void klasoru_kopyala(const QString& kaynak, const QString& hedef) {
  klasor_olustur(hedef);
  const QDir k(kaynak), h(hedef);
  for (const QString& ad : k.entryList(QDir::Files | QDir::Hidden))
    dosyayi_kopyala(k.filePath(ad), h.filePath(ad));
  for (const QString& ad : k.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
    klasoru_kopyala(k.filePath(ad), h.filePath(ad));
  diske_yaz(hedef);
}

// The previous files become a backup folder of their own.
void ayir(const QString& eski, const QString& ayrilan) {
  if (!QFileInfo(eski).isDir()) return;
  // The previous files are discarded instead of kept when no name was given, when the name already
  // exists, or when eski holds no file. The existing-name case is also how a rerun ends after the
  // copy path had already renamed gecici into place.
  if (ayrilan.isEmpty() || QFileInfo::exists(ayrilan) || !dosya_iceriyor(eski)) {
    QDir(eski).removeRecursively();
    return;
  }
  klasor_olustur(ust_klasor(ayrilan));
  // The rename fails, for example, when ayrilan lies on another file system than the data folder.
  try {
    yeniden_adlandir(eski, ayrilan);
  } catch (const DatabaseError&) {
    // Another file system: a whole copy under a working name, then the name.
    const QString gecici = ayrilan + QStringLiteral(".kopyalaniyor");
    // A working copy left by a cut-off earlier attempt is removed before copying again.
    QDir(gecici).removeRecursively();
    klasoru_kopyala(eski, gecici);
    yeniden_adlandir(gecici, ayrilan);
    QDir(eski).removeRecursively();
  }
  // The parent folder is synced so the new entry for ayrilan is durable.
  diske_yaz(ust_klasor(ayrilan));
}

// Every step after the journal: each can be repeated and each can be told done from the files.
void tamamla(const QString& veri, const Gunluk& g,
             const std::function<void(GeriYuklemeAdimi, int, int)>& adim) {
  const QDir calisma(QDir(veri).filePath(calisma_adi));
  const QDir v(veri);
  const QString yeni_kok = calisma.filePath(QStringLiteral("yeni"));
  const QString eski_kok = calisma.filePath(QStringLiteral("eski"));
  const int toplam = int(g.dosyalar.size());
  QStringList klasorler{veri};
  for (int i = 0; i < toplam; ++i) {
    const QString& goreli = g.dosyalar[i];
    const QString yeni = QDir(yeni_kok).filePath(goreli);
    const QString simdiki = v.filePath(goreli);
    const QString eski = QDir(eski_kok).filePath(goreli);
    // A missing new copy means this file was moved in by an earlier run, so the move is skipped;
    // this is what makes a rerun repeat nothing.
    if (QFileInfo::exists(yeni)) {
      klasor_olustur(ust_klasor(simdiki));
      klasor_olustur(ust_klasor(eski));
      // A journal left beside the current file belongs to it, never to the restored one.
      const QString gunluk = simdiki + QStringLiteral("-journal");
      if (QFileInfo::exists(gunluk)) {
        // Only the first journal moved aside is kept with eski; a later one is deleted.
        if (!QFileInfo::exists(eski + QStringLiteral("-journal")))
          yeniden_adlandir(gunluk, eski + QStringLiteral("-journal"));
        else
          QFile::remove(gunluk);
      }
      // eski receives the current file only once; if eski already holds one, the current file is
      // simply replaced by the rename below.
      if (QFileInfo::exists(simdiki) && !QFileInfo::exists(eski)) yeniden_adlandir(simdiki, eski);
      yeniden_adlandir(yeni, simdiki);
    }
    // Each folder that received a file is collected once, the data folder included, for a single
    // sync each.
    if (!klasorler.contains(ust_klasor(simdiki))) klasorler << ust_klasor(simdiki);
    if (adim) adim(GeriYuklemeAdimi::Yerlestiriliyor, i + 1, toplam);
  }
  // The moved-in files are made durable before the previous ones leave eski.
  for (const QString& k : klasorler) diske_yaz(k);
  ayir(eski_kok, g.ayrilan);
  if (adim) adim(GeriYuklemeAdimi::Ayrildi, toplam, toplam);
  // The journal is removed only after every step, so an interruption earlier runs tamamla again on
  // the next start.
  QFile::remove(calisma.filePath(gunluk_adi));
  diske_yaz(calisma.path());
  QDir(calisma.path()).removeRecursively();
}

QString ayirma_klasoru(const QString& yer) {
  // The name comes from the current time; if it is taken, _2, _3 and so on are tried until one is
  // free.
  const QString taban = QDir(yer).filePath(
      ayrilan_oneki + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
  QString ad = taban;
  for (int i = 2; QFileInfo::exists(ad); ++i) ad = taban + QStringLiteral("_%1").arg(i);
  return ad;
}

// A field that versions since added to the table: the start-up's upgrade steps add it to a
// table without it, so a backup of an older version lacks it. Any other missing field is damage.
bool sonradan_eklenen_alan(const TableDef& def, const QString& alan) {
  // Only add statements count, matched by table and field name ignoring case across the 407 and
  // 408 upgrade lists.
  const auto iceriyor = [&](const std::vector<AlanIfadesi>& ifadeler) {
    for (const AlanIfadesi& i : ifadeler)
      if (i.ekle && i.tablo.compare(def.name, Qt::CaseInsensitive) == 0 &&
          i.alan.compare(alan, Qt::CaseInsensitive) == 0)
        return true;
    return false;
  };
  const Ifadeler408& g = ifadeler_408();
  return iceriyor(ifadeler_407()) || iceriyor(g.a) || iceriyor(g.b1) || iceriyor(g.b2) ||
         iceriyor(g.c);
}

// Before the restore counts as done: every folder a file moves into or out of can be written.
QStringList yazilamayan_klasorler(const QString& veri, const QStringList& isyerleri) {
  QStringList sorunlar;
  QStringList klasorler{veri};
  for (const QString& k : isyerleri)
    if (QFileInfo(QDir(veri).filePath(k)).isDir()) klasorler << QDir(veri).filePath(k);
  for (const QString& k : klasorler)
    if (!QFileInfo(k).isWritable())
      sorunlar << yerli(k) + QStringLiteral(": ") +
                      yazma_hatasi_nedeni(k, QStringLiteral("not writable"));
  return sorunlar;
}

}  // namespace

// The message is a heading line followed by one line per problem.
GeriYuklemeReddi::GeriYuklemeReddi(const QStringList& s)
    : DatabaseError(QStringLiteral("The backup cannot be restored:\n") + s.join(QLatin1Char('\n'))),
      sorunlar(s) {}

VeriKlasoruKullanimda::VeriKlasoruKullanimda(const QStringList& t)
    : DatabaseError(QStringLiteral("Veri klasörü şu anda başka bir programda açık: ") +
                    t.join(QStringLiteral(", ")) +
                    QStringLiteral(".\rO programı kapatıp geri yüklemeyi yeniden deneyiniz. "
                                   "Verilerinizde hiçbir değişiklik yapılmadı.")),
      tutanlar(t) {}

std::optional<YedekIcerigi> yedek_icerigi(const QString& klasor) {
  const QDir yedek(klasor);
  // A folder is no backup if it is missing or holds neither a shared table nor a company folder;
  // both give nullopt.
  if (!yedek.exists()) return std::nullopt;
  YedekIcerigi i;
  i.ortak_tablolar = ortak_tablo_var(yedek);
  i.isyerleri = isyeri_klasorleri(yedek);
  if (!i.ortak_tablolar && i.isyerleri.isEmpty()) return std::nullopt;
  i.tarih = yedek_tarihi(yedek, i.sadece_gun);
  return i;
}

int geri_yukleme_ilerlemesi(GeriYuklemeAdimi adim, int sira, int toplam) {
  // Progress runs over three passes of toplam steps: checking, copying, then placing. With 10
  // parts, copying part 4 gives 14 of 30; Onaylandi and Ayrildi both give 30, and min keeps the
  // result from going above that.
  const int gecis = adim == GeriYuklemeAdimi::Denetleniyor   ? 0
                    : adim == GeriYuklemeAdimi::Kopyalaniyor ? 1
                                                             : 2;
  return std::min(gecis * toplam + sira, 3 * toplam);
}

bool geri_yukleme_oncesi_mi(const QString& klasor) {
  // Only the prefix of the folder's own name is checked.
  return QFileInfo(klasor).fileName().startsWith(ayrilan_oneki);
}

GeriYuklemeRaporu geri_yukle(const GeriYuklemeIstegi& istek) {
  // A cut-off restore is completed first, so the working folder never holds two restores.
  yarim_kalan_geri_yuklemeyi_tamamla(istek.veri_dizini);
  // Files put back into a folder that works on a server would not reach its catalogue.
  if (const auto sunucu = folderServer(istek.veri_dizini))
    throw GeriYuklemeReddi({QStringLiteral("%1: the catalogue is on the server %2; a backup is "
                                           "not restored into this folder")
                                .arg(yerli(istek.veri_dizini), sunucu->text())});
  const QDir yedek(istek.yedek);
  if (istek.yedek.isEmpty() || !yedek.exists())
    throw GeriYuklemeReddi({yerli(istek.yedek) + QStringLiteral(": folder not found")});
  // Both paths are compared after canonicalisation, so a backup reached through a link to the data
  // folder is refused as well.
  if (QFileInfo(istek.yedek).canonicalFilePath() ==
      QFileInfo(istek.veri_dizini).canonicalFilePath())
    throw GeriYuklemeReddi({yerli(istek.yedek) + QStringLiteral(": this is the data folder")});

  GeriYuklemeRaporu rapor;
  const std::vector<Parca> plan =
      plan_yap(yedek, istek.isyeri, rapor.isyerleri, rapor.ortak_tablolar);
  const int toplam = int(plan.size());
  QStringList sorunlar;
  // Fields that tables of an older version lack are added to the copies, as the start-up adds
  // them to the tables in use; everything else the checks find refuses the backup.
  std::vector<QStringList> eksikler(plan.size());
  for (int i = 0; i < toplam; ++i) {
    if (istek.adim) istek.adim(GeriYuklemeAdimi::Denetleniyor, i + 1, toplam);
    const QString dosya = yedek.filePath(plan[i].goreli);
    QStringList eksik;
    // Problems from all tables are gathered before refusing, so the user sees the full list at
    // once.
    sorunlar << tabloyu_denetle(dosya, *plan[i].def, &eksik);
    for (const QString& alan : eksik) {
      if (sonradan_eklenen_alan(*plan[i].def, alan))
        eksikler[i] << alan;
      else
        sorunlar << yerli(dosya) + QStringLiteral(": Field '%1' not found").arg(alan);
    }
  }
  sorunlar << yazilamayan_klasorler(istek.veri_dizini, rapor.isyerleri);
  // The refusal comes before the working folder exists, so the data folder is untouched.
  if (!sorunlar.isEmpty()) throw GeriYuklemeReddi(sorunlar);
  rapor.yedek_tarihi = yedek_tarihi(yedek, rapor.sadece_gun);

  const QDir calisma(QDir(istek.veri_dizini).filePath(calisma_adi));
  Gunluk gunluk;
  // The folder for the previous files is named now and written into the journal, so a completion
  // after a restart uses the same name.
  gunluk.ayrilan = ayirma_klasoru(istek.ayirma_yeri);
  try {
    const QDir yeni(calisma.filePath(QStringLiteral("yeni")));
    klasor_olustur(yeni.path());
    for (int i = 0; i < toplam; ++i) {
      const QString hedef = yeni.filePath(plan[i].goreli);
      klasor_olustur(ust_klasor(hedef));
      tabloyu_kopyala(yedek.filePath(plan[i].goreli), hedef, true);
      if (!eksikler[i].isEmpty()) {
        eksik_alanlari_ekle(hedef, *plan[i].def, eksikler[i]);
        // The copy is checked again after the fields are added; any problem left aborts before the
        // journal is written.
        const QStringList kalan = tabloyu_denetle(hedef, *plan[i].def);
        if (!kalan.isEmpty()) throw DatabaseError(kalan.join(QStringLiteral("; ")));
        rapor.yukseltilen << plan[i].goreli;
      }
      gunluk.dosyalar << plan[i].goreli;
      if (istek.adim) istek.adim(GeriYuklemeAdimi::Kopyalaniyor, i + 1, toplam);
    }
    // The copies and their folders are synced before the journal, so the journal never lists a
    // copy that is not on disk.
    for (const QString& kodu : rapor.isyerleri) diske_yaz(yeni.filePath(kodu));
    diske_yaz(yeni.path());
    gunluk_yaz(calisma, gunluk);
  } catch (const DatabaseError& e) {
    // Not yet done: nothing of the data folder was touched.
    QDir(calisma.path()).removeRecursively();
    throw DatabaseError(e.message() + QStringLiteral("; nothing was changed"));
  }
  if (istek.adim) istek.adim(GeriYuklemeAdimi::Onaylandi, toplam, toplam);
  try {
    // From here on the journal exists; after a failure it stays, and the next start finishes the
    // moves.
    tamamla(istek.veri_dizini, gunluk, istek.adim);
  } catch (const DatabaseError& e) {
    throw DatabaseError(e.message() +
                        QStringLiteral("; the restore is recorded and is completed when the "
                                       "program starts next"));
  }
  // The folder is reported only if ayir kept it rather than discarding the previous files.
  if (QFileInfo(gunluk.ayrilan).isDir()) rapor.ayrilan_klasor = gunluk.ayrilan;
  return rapor;
}

GeriYuklemeRaporu geri_yukle(TData& d, const GeriYuklemeIstegi& istek) {
  // Another program on the folder would go on with the old tables and fail on its next save.
  const std::shared_ptr<void> tek = VeriKilidi::tek_kullanim(istek.veri_dizini);
  if (!tek) throw VeriKlasoruKullanimda(veri_klasorunu_tutanlar(istek.veri_dizini));
  bool acikti = false;
  // The tables are reopened afterwards only if any dataset was open before.
  for (Dataset* ds : d.datasets()) acikti = acikti || ds->Active();
  d.tablolari_kapat();
  GeriYuklemeRaporu rapor;
  try {
    rapor = geri_yukle(istek);
  } catch (...) {
    // After any failure the tables are reopened before rethrowing, so the program goes on with the
    // tables as they were.
    if (acikti) d.tablolari_ac();
    throw;
  }
  if (acikti) {
    try {
      d.tablolari_ac();
    } catch (const DatabaseError& e) {
      // The restore is already complete here, so a failure to reopen goes into the report instead
      // of being thrown.
      rapor.yeniden_acma_hatasi = e.message();
    }
  }
  return rapor;
}

void yarim_kalan_geri_yuklemeyi_tamamla(const QString& veri_dizini) {
  const QDir calisma(QDir(veri_dizini).filePath(calisma_adi));
  // No working folder means no restore is pending.
  if (!calisma.exists()) return;
  const QString gunluk = calisma.filePath(gunluk_adi);
  if (!QFileInfo::exists(gunluk)) {
    // Cut off before its list was written: the data folder was never touched.
    QDir(calisma.path()).removeRecursively();
    return;
  }
  tamamla(veri_dizini, gunluk_oku(gunluk), {});
}

QString yedek_tarihi_metni(const QDateTime& tarih, bool sadece_gun) {
  // An invalid time, as from a backup with no table file, shows the "unknown" text.
  if (!tarih.isValid()) return QStringLiteral("bilinmiyor");
  return tarih.toString(sadece_gun ? QStringLiteral("dd.MM.yyyy")
                                   : QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString geri_yukleme_ozeti(const GeriYuklemeRaporu& r) {
  QString ne;
  // There are three wordings: shared tables only, shared tables with every company, or a single
  // company.
  if (r.ortak_tablolar && r.isyerleri.isEmpty())
    ne = QStringLiteral("Ortak tablolar (işyerleri, aktif işyeri, genel ayarlar)");
  else if (r.ortak_tablolar)
    ne = QStringLiteral(
             "Tüm veriler: ortak tablolar (işyerleri, aktif işyeri, genel ayarlar) ve %1 "
             "işyeri (%2)")
             .arg(r.isyerleri.size())
             .arg(r.isyerleri.join(QStringLiteral(", ")));
  else
    ne = QStringLiteral("İşyeri: %1").arg(r.isyerleri.join(QStringLiteral(", ")));
  QString metin = QStringLiteral("Geri Yükleme Tamamlandı.\r\r") +
                  QStringLiteral("Geri yüklenen: ") + ne + QStringLiteral("\r") +
                  QStringLiteral("Yedeğin tarihi: ") +
                  yedek_tarihi_metni(r.yedek_tarihi, r.sadece_gun);
  if (!r.yukseltilen.isEmpty())
    metin += QStringLiteral(
                 "\r\rYedek, programın eski bir sürümünden; şu tablolar bu sürüme "
                 "yükseltildi: ") +
             r.yukseltilen.join(QStringLiteral(", "));
  if (!r.ayrilan_klasor.isEmpty())
    metin += QStringLiteral(
                 "\r\rÖnceki verileriniz bu klasörde saklandı; geri yüklemeyi geri "
                 "almak için bu klasörü geri yükleyebilirsiniz:\r") +
             yerli(r.ayrilan_klasor);
  return metin;
}
