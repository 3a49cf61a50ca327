// Label sheet runs: how fast sheets stream into a PDF and that memory stays flat with length.
//
//   print_bench                       in-process runs of 100 and 1,000 sheets (3 x 8 A4 labels,
//                                     a Code 128 barcode and three texts each)
//   print_bench make-root DIR N       a program folder with that design and N distinct records
//                                     (used by print_vs_glabels.sh)
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "printing/cikti.h"
#include "printing/seri_calisma.h"
#include "printing/veri_baglantisi.h"
#include "store/datam.h"
#include "store/dizinler.h"

namespace {

// The design every run uses: the A4 sheet of 3 x 8 labels of 60 x 30 mm.
const QVariantMap tasarim{
    {"DIZAYN_ADI", "Raf 3x8"},
    {"Kagit_Boyutu", "A4"},
    {"KAGIT_YONU", "DİKEY"},
    {"Syf_Etiket_Sayisi_Yatayda", 3},
    {"Syf_Etiket_Sayisi_Dikeyde", 8},
    {"Etiketlerin_Arasi_Yatayda", 5},
    {"Etiketlerin_Arasi_Dikeyde", 5},
    {"Sayfa_Kenar_Bosluk_Sol", 5},
    {"Sayfa_Kenar_Bosluk_Ust", 5},
    {"ETIKET_ENI", 60},
    {"ETIKET_BOYU", 30},
    {"BARKOD_ACI", 0},
    {"BAR_BOYU", 45},
    {"BARKOD_SOL_MESAFE", 2},
    {"BARKOD_UST_MESAFE", 4},
    {"BAR_F_NAME", "Arial"},
    {"BAR_F_SIZE", 8},
    {"Yazi_Ekle_1", true},
    {"SOL_1", 2},
    {"UST_1", 1},
    {"F_NAME_1", "Arial"},
    {"F_SIZE_1", 7},
    {"F_BOLD_1", true},
    {"Yazi_Ekle_2", true},
    {"SOL_2", 2},
    {"UST_2", 18},
    {"F_NAME_2", "Arial"},
    {"F_SIZE_2", 7},
    {"F_BOLD_2", true},
    {"Yazi_Ekle_3", true},
    {"SOL_3", 2},
    {"UST_3", 22},
    {"F_NAME_3", "Arial"},
    {"F_SIZE_3", 9},
    {"F_BOLD_3", true},
};

// A program folder with the design and `adet` distinct records (the tables written directly,
// without the screen rules, in batched transactions).
void katalog_kur(const QString& root, int adet, int baski = 1) {
  // Lays out the folder that TData and isyeri_klasoru work in; the inner block ends the TData
  // before the design and records are written through cursors of their own.
  layOutProgramFolder(root);
  {
    TData data(root);
    data.isyeri_klasoru_olustur(QStringLiteral("Veriler"));
    data.aktif.setDatabaseName(veri_dizini());
    data.aktif.Open();
    data.aktif.Insert();
    data.aktif.FieldByName("KODU").setAsString(QStringLiteral("Veriler"));
    data.aktif.Post();
  }
  const QString klasor = isyeri_klasoru(QStringLiteral("Veriler"));
  // Writes the one design record: each key of tasarim is set as a field of the same name, so every
  // key must be a field of bar_dzyn.
  Dataset dz(DatasetId::bar_dzyn);
  dz.setDatabaseName(klasor);
  dz.Open();
  dz.Insert();
  for (auto it = tasarim.begin(); it != tasarim.end(); ++it)
    dz.FieldByName(it.key()).setValue(it.value());
  dz.Post();

  Dataset b(DatasetId::bar_bilgi);
  b.setDatabaseName(klasor);
  b.Open();
  // Groups the posts below into transactions, 2000 at a time, rather than one per record.
  Batch toplu(b, 2000);
  for (int i = 1; i <= adet; ++i) {
    b.Insert();
    // Zero-pads the number to five digits, so record 42 gets "KRT00042"; past 99999 it simply
    // grows, as in "KRT123456", and every number stays distinct.
    b.FieldByName("Numarasi").setAsString(QStringLiteral("KRT%1").arg(i, 5, 10, QLatin1Char('0')));
    b.FieldByName("Formati").setAsString(QStringLiteral("Code 128"));
    // Copies per record; 1 unless make-root is given a fourth argument.
    b.FieldByName("BASKI_ADEDI").setAsInteger(baski);
    b.FieldByName("YAZI_METNI_1").setAsString(QStringLiteral("Firma %1").arg(i % 7));
    b.FieldByName("YAZI_METNI_2").setAsString(QStringLiteral("Urun %1").arg(i));
    b.FieldByName("YAZI_METNI_3").setAsString(QStringLiteral("%1.50 TL").arg(i % 90));
    b.Post();
  }
}

// ru_maxrss is in kilobytes here, hence the division to MB; it is the peak of the whole process,
// so a later run's figure never falls below an earlier one's.
long tepe_bellek_mb() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss / 1024;
}

struct Olcum {
  int sayfa;
  int etiket;
  double saniye;
  qint64 pdfBayt;
  long tepeMb;
};

// Builds sayfa * 24 records, one per label of a 3 x 8 sheet, so 100 sheets means 2,400 records.
Olcum calistir(int sayfa) {
  QTemporaryDir tmp;
  katalog_kur(tmp.path(), sayfa * 24);
  TData data(tmp.path());
  data.tablolari_ac();
  // Puts the design cursor on the only design katalog_kur wrote before its fields are read.
  data.bar_dzyn.First();
  Dataset kayitlar(DatasetId::bar_bilgi);
  kayitlar.setDatabaseName(data.bar_bilgi.DatabaseName());
  kayitlar.Open();

  // Timing starts after the catalogue is built and opened, so only the run and the PDF finish are
  // measured.
  QElapsedTimer t;
  t.start();
  BaskiDurumu d;
  d.liste_modu = true;
  d.topetiket = liste_toplami(kayitlar);
  d.aktifsayi = 24;
  d.ilk_baslangic = 1;
  SayfaGirdisi g;
  g.dizayn = alan_okuyucu(data.bar_dzyn);
  g.detay = alan_okuyucu(data.bar_dzyn_dty);
  TabloKaynagi kaynak(kayitlar, true);
  const EtiketSablonu sablon(g, kaynak);
  const QString pdf = tmp.filePath("run.pdf");
  PdfHedefi hedef(pdf);
  const SeriSonuc s = seri_calistir(sablon, kaynak, d, hedef);
  // Finishes the PDF before its size is read on the next line.
  hedef.bitir();
  return {s.sayfalar, s.etiketler, t.elapsed() / 1000.0, QFileInfo(pdf).size(), tepe_bellek_mb()};
}

}  // namespace

int main(int argc, char** argv) {
  // Uses the offscreen platform unless the caller chose one, so the bench runs without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  // make-root DIR N [copies] only builds the folder and exits without a run.
  if (args.size() >= 3 && args[0] == QLatin1String("make-root")) {
    katalog_kur(args[1], args[2].toInt(), args.size() > 3 ? args[3].toInt() : 1);
    return 0;
  }

  std::printf("in-process list runs into a PDF (3 x 8 A4, Code 128 + 3 texts per label)\n");
  std::printf("%8s %8s %10s %12s %12s %10s\n", "sheets", "labels", "seconds", "sheets/s",
              "PDF bytes", "peak MB");
  long onceki = 0;
  bool duz = true;
  for (int sayfa : {100, 1000}) {
    const Olcum o = calistir(sayfa);
    std::printf("%8d %8d %10.2f %12.1f %12lld %10ld\n", o.sayfa, o.etiket, o.saniye,
                o.sayfa / o.saniye, static_cast<long long>(o.pdfBayt), o.tepeMb);
    // The first run only sets onceki; the second counts as flat when its peak is at most 30 MB
    // above the first, e.g. 120 then 150 MB is flat, 120 then 151 is not.
    if (onceki && o.tepeMb > onceki + 30) duz = false;
    onceki = o.tepeMb;
  }
  // onceki now holds the last run's peak, which is also the process's peak overall.
  std::printf("target: peak memory < 300 MB and flat from 100 to 1,000 sheets: %s\n",
              onceki < 300 && duz ? "met" : "NOT met");
  return 0;
}
