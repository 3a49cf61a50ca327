#include "ortak.h"

#include <unistd.h>

#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"

void isyerini_hazirla(TData& data) {
  for (Dataset* ds : {&data.isyeri, &data.g_ayar, &data.aktif}) {
    ds->setDatabaseName(veri_dizini());
    ds->Open();
  }
  Dataset& isyeri = data.isyeri;
  const QString no = QStringLiteral("AUTO_ISYERINO");
  if (isyeri.IsEmpty()) {
    isyeri.Insert();
    isyeri.FieldByName(QStringLiteral("KODU")).setAsString(QStringLiteral("Veriler"));
    isyeri.FieldByName(QStringLiteral("ADI")).setAsString(QStringLiteral("İşyeri Adı"));
    isyeri.Post();
    data.aktif_isyerini_yaz();
    return;
  }
  const qint64 aktif_no = data.aktif.IsEmpty()
                              ? 0
                              : data.aktif.FieldByName(QStringLiteral("AKTIFISYERINO")).AsInteger();
  if (aktif_no != 0 && isyeri.Locate(no, aktif_no)) return;
  if (isyeri.RecordCount() != 1)
    throw DatabaseError(QStringLiteral(
        "no active company: start the program once and choose the company to work in"));
  isyeri.First();
  data.aktif_isyerini_yaz();
}

std::function<void(int, int)> terminal_ilerlemesi(QTextStream& err, const QString& ne) {
  if (isatty(STDERR_FILENO) == 0) return {};
  return [&err, ne, son = -1](int yapilan, int toplam) mutable {
    const int yuzde = toplam > 0 ? static_cast<int>(100LL * yapilan / toplam) : 100;
    if (yuzde == son) return;
    son = yuzde;
    err << '\r' << ne << ' ' << yapilan << '/' << toplam << " (" << yuzde << "%)";
    if (yapilan >= toplam) err << '\n';
    err.flush();
  };
}
