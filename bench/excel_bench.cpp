// Excel export and import of 100,000 barcode records: the export must take under 3 s and the
// import of the exported workbook under 5 s, each under 300 MB peak (the peak is reset before
// each phase).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "excel/excel_hatasi.h"
#include "excel/excelden_al.h"
#include "excel/excele_gonder.h"
#include "store/barkod_kurallari.h"
#include "store/datam.h"
#include "store/dizinler.h"
#include "store/toplu_barkod_ekleme.h"

namespace {

constexpr int adet = 100000;

// Peak resident set size in MB, from /proc/self/status (VmHWM).
double tepe_bellek_mb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& satir : f.readAll().split('\n'))
    if (satir.startsWith("VmHWM:"))
      return satir.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return -1;
}

// Starts a new peak from the current resident size (Linux: "5" to clear_refs).
void tepeyi_sifirla() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// A program folder with the company "Veriler" open.
struct Katalog {
  QTemporaryDir tmp;
  std::unique_ptr<TData> data;
  Katalog() {
    layOutProgramFolder(tmp.path());
    data = std::make_unique<TData>(tmp.path());
    data->isyeri_klasoru_olustur(QStringLiteral("Veriler"));
    data->aktif.setDatabaseName(veri_dizini());
    data->aktif.Open();
    data->aktif.Insert();
    data->aktif.FieldByName(QStringLiteral("KODU")).setAsString(QStringLiteral("Veriler"));
    data->aktif.Post();
    data->tablolari_ac();
  }
};

bool rapor(const char* ne, int n, double sn, double mb, double hedef_sn) {
  const bool ok = n == adet && sn < hedef_sn && mb < 300.0;
  std::printf("%s: %d records in %.2f s, peak %.1f MB (target < %.0f s, < 300 MB) %s\n", ne, n, sn,
              mb, hedef_sn, ok ? "PASS" : "FAIL");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dosyalar;
  const QString yol = dosyalar.filePath(QStringLiteral("liste.xlsx"));
  bool gecti = true;
  try {
    {
      // Records as a shop keeps them: EAN 13 numbers, product texts with Turkish letters.
      Katalog k;
      using K = TopluBarkodEkleyici;
      K ekleyici(*k.data);
      std::vector<QVariant> kayit(K::AlanSayisi);
      for (int i = 0; i < adet; ++i) {
        kayit[K::Numarasi] = ean13_tamamla(QString::number(869000000000LL + i));
        kayit[K::Formati] = QStringLiteral("EAN 13");
        kayit[K::Yazi1] = QStringLiteral("Ürün çeşidi %1 - İstanbul şubesi").arg(i);
        kayit[K::Yazi1 + 1] = QStringLiteral("%1,90 TL").arg(i % 500);
        kayit[K::Yazi1 + 2] = QStringLiteral("Raf %1").arg(i % 40);
        kayit[K::BaskiAdedi] = 1 + i % 5;
        ekleyici.ekle(kayit);
      }
      ekleyici.bitir();

      tepeyi_sifirla();
      QElapsedTimer t;
      t.start();
      const int n = excele_gonder(k.data->bar_bilgi, yol, dizayn_yazi_adlari(*k.data), true);
      gecti = rapor("export", n, t.elapsed() / 1000.0, tepe_bellek_mb(), 3.0) && gecti;
    }
    {
      Katalog k;
      ExcelGirisAyarlari a;
      a.ilk_satir = 4;
      a.numara_sutunu = QStringLiteral("A");
      for (int n = 0; n < 3; ++n) a.yazi_sutunlari[n] = QString(QLatin1Char('B' + n));
      a.format_sutunu = QStringLiteral("L");
      a.adet_sutunu = QStringLiteral("M");
      tepeyi_sifirla();
      QElapsedTimer t;
      t.start();
      const ExcelGirisSonucu r = excelden_al(*k.data, yol, a);
      gecti = rapor("import", r.eklenen, t.elapsed() / 1000.0, tepe_bellek_mb(), 5.0) && gecti;
    }
  } catch (const ExcelHatasi& e) {
    std::printf("failed: %s\n", qPrintable(e.metin()));
    gecti = false;
  }
  std::printf("%s\n", gecti ? "PASS" : "FAIL");
  return gecti ? 0 : 1;
}
