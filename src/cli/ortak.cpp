#include "ortak.h"

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "store/datam.h"
#include "store/dizinler.h"
#include "store/errors.h"
#include "store/server.h"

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

bool veri_klasorunu_tut(const QString& root, const char* fiil, QTextStream& err,
                        std::unique_ptr<VeriKilidi>& kilit) {
  if (!QFileInfo(root).isDir()) return true;
  program_dizinini_ata(root);
  kilit = VeriKilidi::al(veri_dizini(), VeriKilidi::Tur::Ortak);
  if (kilit) return true;
  err << "kartelon " << fiil << ": a restore is running on " << QDir::toNativeSeparators(root)
      << "; run this again once it has finished\n";
  return false;
}

QString sunucu_secenegi(QStringList& args) {
  const QString ad = QStringLiteral("--server");
  for (int i = 0; i < args.size(); ++i) {
    QString deger;
    if (args[i] == ad) {
      if (i + 1 >= args.size()) return QStringLiteral("--server needs a server address");
      deger = args[i + 1];
      args.remove(i, 2);
    } else if (args[i].startsWith(ad + QLatin1Char('='))) {
      deger = args[i].mid(ad.size() + 1);
      args.remove(i);
    } else {
      continue;
    }
    QString neden;
    const std::optional<ServerAddress> sunucu = ServerAddress::parse(deger, &neden);
    if (!sunucu) return QStringLiteral("--server: ") + neden;
    setCatalogueServer(sunucu);
    return {};
  }
  return {};
}

namespace {

// 0:07, 4:42, 1:02:03
QString sure(qint64 saniye) {
  const auto iki = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  if (saniye >= 3600)
    return QStringLiteral("%1:%2:%3")
        .arg(saniye / 3600)
        .arg(iki(saniye / 60 % 60), iki(saniye % 60));
  return QStringLiteral("%1:%2").arg(saniye / 60).arg(iki(saniye % 60));
}

}  // namespace

QString ilerleme_satiri(const QString& ne, int yapilan, int toplam, qint64 gecenMs) {
  const int yuzde = toplam > 0 ? static_cast<int>(100LL * yapilan / toplam) : 100;
  QString satir = QStringLiteral("%1 %2/%3 (%4%)").arg(ne).arg(yapilan).arg(toplam).arg(yuzde);
  if (yapilan <= 0 || gecenMs <= 0) return satir;
  const double hiz = 1000.0 * yapilan / gecenMs;
  satir += hiz >= 10 ? QStringLiteral(", %1/s").arg(qRound64(hiz))
                     : QStringLiteral(", %1/s").arg(hiz, 0, 'f', 1);
  if (yapilan >= toplam)
    return satir + QStringLiteral(", took %1").arg(sure((gecenMs + 500) / 1000));
  const qint64 kalanMs = static_cast<qint64>((toplam - yapilan) * (double(gecenMs) / yapilan));
  return satir + QStringLiteral(", %1 left").arg(sure((kalanMs + 999) / 1000));
}

std::function<void(int, int)> terminal_ilerlemesi(QTextStream& err, const QString& ne) {
  if (isatty(STDERR_FILENO) == 0) return {};
  auto saat = std::make_shared<QElapsedTimer>();
  saat->start();
  return [&err, ne, saat, sonCizim = qint64(-1), genislik = 0, bitti = false](int yapilan,
                                                                              int toplam) mutable {
    const bool son = yapilan >= toplam;
    if (son && bitti) return;  // the closing line is drawn once
    bitti = son;
    const qint64 simdi = saat->elapsed();
    // A terminal redrawn for every record would slow the work it reports.
    if (!son && sonCizim >= 0 && simdi - sonCizim < 200) return;
    sonCizim = simdi;
    const QString satir = ilerleme_satiri(ne, yapilan, toplam, simdi);
    // Blanks over the rest of a longer line drawn before.
    err << '\r' << satir << QString(std::max<int>(0, genislik - satir.size()), QLatin1Char(' '));
    genislik = son ? 0 : static_cast<int>(satir.size());
    if (son) err << '\n';
    err.flush();
  };
}
