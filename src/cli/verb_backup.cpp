// kartelon backup: the backup engine of the program, from the data folder into a dated folder.
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "i18n/mesajlar.h"
#include "ortak.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/geri_yukleme.h"
#include "store/yedekleme.h"
#include "verbs.h"

namespace {

// The same text is printed for --help and after every option error.
const char* kullanim =
    "usage: kartelon backup --root DIR [--to DIR] [--all | --company CODE]\n"
    "Copies the shared tables and the company folders of DIR/DATA into a folder named by\n"
    "today's date (YYYYMMDD) under the backup folder: --to, else the one set in the program\n"
    "(\"YEDEKLENECEKDIZIN\"). --all takes every company, --company CODE one company; without\n"
    "either, the program's setting decides (all companies, or the active one). A backup of the\n"
    "same day is overwritten. Prints the folder it wrote.\n";

struct Secenekler {
  QString root, hedef, isyeri;
  bool tumu = false, yardim = false;
};

// When help is asked for, parsing returns before the required-option checks, so "--help" alone
// succeeds.
QString ayristir(const QStringList& args, Secenekler& s) {
  KomutSatiri k;
  k.deger("--root", s.root)
      .deger("--to", s.hedef)
      .deger("--company", s.isyeri)
      .bayrak("--all", s.tumu);
  if (const QString hata = k.oku(args); !hata.isEmpty()) return hata;
  s.yardim = k.yardim();
  if (s.yardim) return {};
  if (s.root.isEmpty()) return QStringLiteral("--root is required");
  // A named company and every company cannot both be the scope.
  if (s.tumu && !s.isyeri.isEmpty())
    return QStringLiteral("--all and --company exclude each other");
  return {};
}

// Files copied, on standard error when it is a terminal.
class TerminalIlerlemesi final : public YedekIlerlemesi {
 public:
  explicit TerminalIlerlemesi(std::function<void(int, int)> goster) : goster_(std::move(goster)) {}
  // Status and title texts are dropped, and only the file count is drawn.
  void durum_yaz(const QString&) override {}
  void baslik_yaz(const QString&) override {}
  // Each new maximum starts the count again from zero.
  void en_cok(int adet) override {
    en_cok_ = adet;
    yapilan_ = 0;
  }
  void ilerle() override {
    ++yapilan_;
    // The total shown is never below the count. With a maximum of 0 and three files, the line
    // reads 3/3.
    goster_(yapilan_, std::max(en_cok_, yapilan_));
  }
  void bitti() override {}

 private:
  std::function<void(int, int)> goster_;
  int en_cok_ = 0, yapilan_ = 0;
};

int hata(QTextStream& err, const QString& metin) {
  return fiil_hatasi(err, "backup", metin);
}

}  // namespace

int verb_backup(const QStringList& args, QTextStream& out, QTextStream& err) {
  Secenekler s;
  const QString secenekHatasi = ayristir(args, s);
  if (const auto cevap = komut_satiri_cevabi("backup", secenekHatasi, s.yardim,
                                             QString::fromUtf8(kullanim), out, err))
    return *cevap;
  try {
    program_dizinini_ata(s.root);
    // This check is needed because veri_klasorunu_tut accepts a missing root without taking a
    // lock.
    if (!QFileInfo(veri_dizini()).isDir())
      return hata(err,
                  mesaj(2438) + QStringLiteral(": ") + QDir::toNativeSeparators(veri_dizini()));
    std::unique_ptr<VeriKilidi> kilit;
    if (!veri_klasorunu_tut(s.root, "backup", err, kilit)) return 1;
    // This runs under the lock and before TData opens any table.
    yarim_kalan_geri_yuklemeyi_tamamla(veri_dizini());
    TData data(s.root);
    // The tables are opened as isyerini_hazirla opens them, but no active company is chosen, since
    // the scope comes from the options or the setting.
    for (Dataset* ds : {&data.isyeri, &data.g_ayar, &data.aktif}) {
      ds->setDatabaseName(veri_dizini());
      ds->Open();
    }
    YedekKapsami kapsam;
    if (s.tumu) kapsam.tur = YedekKapsami::Tur::Tumu;
    if (!s.isyeri.isEmpty()) {
      if (!data.isyeri.Locate(QStringLiteral("KODU"), s.isyeri, true))
        return hata(err, QStringLiteral("no company with the code '%1'").arg(s.isyeri));
      // The scope takes the code as stored in the located record rather than the text as typed.
      kapsam = {YedekKapsami::Tur::Isyeri,
                data.isyeri.FieldByName(QStringLiteral("KODU")).AsString()};
    }
    QString hedef = s.hedef;
    // The target is chosen in this order: --to, then the program's setting, then yedek_klasoru().
    if (hedef.isEmpty() && !data.g_ayar.IsEmpty())
      hedef = data.g_ayar.FieldByName(QStringLiteral("YEDEKLENECEKDIZIN")).AsString();
    if (hedef.isEmpty()) hedef = yedek_klasoru();

    std::unique_ptr<TerminalIlerlemesi> ilerleme;
    if (auto goster = terminal_ilerlemesi(err, QStringLiteral("backing up")))
      ilerleme = std::make_unique<TerminalIlerlemesi>(std::move(goster));
    // The engine reports to it only during this backup.
    struct Kayit {
      // Kayit is declared after ilerleme, so it is destroyed first. The engine's pointer is
      // cleared on every return and exception before the progress object goes away.
      explicit Kayit(YedekIlerlemesi* i) { yedekleme_ortami().ilerleme = i; }
      ~Kayit() { yedekleme_ortami().ilerleme = nullptr; }
    } kayit(ilerleme.get());
    const YedekSonucu sonuc = yedekle(data, veri_dizini(), hedef, kapsam);
    if (sonuc.durum == YedekSonucu::Durum::Iptal) return hata(err, QStringLiteral("cancelled"));
    if (!sonuc.tamam()) {
      QString neden = sonuc.hata;
      // A carriage return would send the terminal cursor back over the message, so each one
      // becomes a line break.
      neden.replace(QLatin1Char('\r'), QLatin1Char('\n'));
      return hata(err, QStringLiteral("failed: ") + neden);
    }
    // Only the folder goes to standard output; errors and progress go to standard error.
    out << QDir::toNativeSeparators(sonuc.klasor) << '\n';
    return 0;
  } catch (const DatabaseError& e) {
    return hata(err, e.message());
  }
}
