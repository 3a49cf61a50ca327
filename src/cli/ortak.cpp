/*
 * Holds the command-line plumbing the verbs share. KomutSatiri collects option descriptions
 * through chained calls, each a name plus a receiver function. oku then walks the arguments once
 * and hands each value to its receiver. komut_satiri_cevabi turns the resulting error text and
 * help flag into an exit code or lets the verb go on. isyerini_hazirla and veri_klasorunu_tut
 * prepare the tables and the data-folder lock before a verb works. ilerleme_satiri and
 * terminal_ilerlemesi draw a progress line that overwrites itself on a terminal.
 */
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

// The target is captured by reference, so it must outlive the call to oku. This receiver never
// reports an error.
KomutSatiri& KomutSatiri::deger(const char* ad, QString& hedef) {
  return deger(ad, [&hedef](const QString& v) {
    hedef = v;
    return QString();
  });
}

KomutSatiri& KomutSatiri::deger(const char* ad, std::optional<QString>& hedef) {
  return deger(ad, [&hedef](const QString& v) {
    hedef = v;
    return QString();
  });
}

KomutSatiri& KomutSatiri::deger(const char* ad, Alici al) {
  secenekler_.push_back({QString::fromLatin1(ad), false, std::move(al)});
  return *this;
}

// The option name is copied into the receiver for its range message. The target is written only
// when the value is in range.
KomutSatiri& KomutSatiri::tamsayi(const char* ad, int enAz, int enCok, int& hedef) {
  const QString adi = QString::fromLatin1(ad);
  return deger(ad, [adi, enAz, enCok, &hedef](const QString& v) {
    return tamsayi_degeri(adi, v, enAz, enCok, hedef);
  });
}

KomutSatiri& KomutSatiri::bayrak(const char* ad, bool& hedef) {
  // The true marks a flag, so oku calls this receiver without consuming the next argument.
  secenekler_.push_back({QString::fromLatin1(ad), true, [&hedef](const QString&) {
                           hedef = true;
                           return QString();
                         }});
  return *this;
}

KomutSatiri& KomutSatiri::numarali(const char* on, const char* son, int enCok,
                                   std::function<void(int, const QString&)> al) {
  aileler_.push_back({QString::fromLatin1(on), QString::fromLatin1(son), enCok, std::move(al)});
  return *this;
}

KomutSatiri& KomutSatiri::sunucu() {
  // The address is parsed while the arguments are read. A valid one is handed to
  // setCatalogueServer at once, and a bad one stops oku with parse's reason.
  return deger("--server", [](const QString& metin) {
    QString neden;
    const std::optional<ServerAddress> adres = ServerAddress::parse(metin, &neden);
    if (!adres) return QStringLiteral("--server: ") + neden;
    setCatalogueServer(adres);
    return QString();
  });
}

QString KomutSatiri::oku(const QStringList& args) {
  for (int i = 0; i < args.size(); ++i) {
    const QString& sec = args[i];
    // --help may stand anywhere, and reading goes on after it, so later options are still checked
    // and can still give an error.
    if (sec == QLatin1String("--help") || sec == QLatin1String("-h")) {
      yardim_ = true;
      continue;
    }
    // Values are consumed right after their option, so any other bare word here is unexpected.
    if (!sec.startsWith(QLatin1String("--"))) return QStringLiteral("unexpected '%1'").arg(sec);
    // An exact option name is tried before the numbered families.
    const auto bulunan = std::find_if(secenekler_.begin(), secenekler_.end(),
                                      [&](const Secenek& s) { return s.ad == sec; });
    std::function<QString(const QString&)> al;
    if (bulunan != secenekler_.end()) {
      if (bulunan->bayrak) {
        bulunan->al(QString());
        continue;
      }
      al = bulunan->al;
    } else {
      for (const Aile& a : aileler_) {
        // The size test requires at least one character between prefix and suffix. For example,
        // "--text-col" is no member of the on "--text", son "-col" family.
        if (!sec.startsWith(a.on) || !sec.endsWith(a.son) ||
            sec.size() <= a.on.size() + a.son.size())
          continue;
        bool ok = false;
        // With on "--text" and son "-col", the argument "--text3-col" leaves "3" between them, so
        // n = 3.
        const int n = sec.mid(a.on.size(), sec.size() - a.on.size() - a.son.size()).toInt(&ok);
        // Only the plain digits: --text01 or --text+1 is no member of the family.
        if (!ok || n < 1 || n > a.enCok ||
            QString::number(n).size() != sec.size() - a.on.size() - a.son.size())
          continue;
        // Family receivers cannot report errors, so the wrapper always answers with an empty text.
        al = [n, f = a.al](const QString& v) {
          f(n, v);
          return QString();
        };
        break;
      }
    }
    if (!al) return QStringLiteral("unknown option '%1'").arg(sec);
    // A value option given as the last argument has nothing to read.
    if (i + 1 >= args.size()) return QStringLiteral("%1 needs a value").arg(sec);
    // ++i consumes the value, so the loop does not read it as an option, even when it starts with
    // "--".
    if (const QString hata = al(args[++i]); !hata.isEmpty()) return hata;
  }
  return {};
}

QString tamsayi_degeri(const QString& secenek, const QString& metin, int enAz, int enCok,
                       int& hedef) {
  bool ok = false;
  // Reading as 64-bit lets out-of-range input fail the range test instead of wrapping. For
  // example, "3000000000" is refused even when enCok is INT_MAX.
  const qlonglong n = metin.trimmed().toLongLong(&ok);
  if (!ok || n < enAz || n > enCok) {
    const QString aralik = enCok == INT_MAX ? QStringLiteral("from %1 on").arg(enAz)
                                            : QStringLiteral("from %1 to %2").arg(enAz).arg(enCok);
    return QStringLiteral("%1 must be a whole number %2, not '%3'").arg(secenek, aralik, metin);
  }
  hedef = static_cast<int>(n);
  return {};
}

std::optional<int> komut_satiri_cevabi(const char* fiil, const QString& hata, bool yardim,
                                       const QString& kullanim, QTextStream& out,
                                       QTextStream& err) {
  // An error takes precedence over --help.
  if (!hata.isEmpty()) {
    err << "kartelon " << fiil << ": " << hata << "\n\n" << kullanim;
    return 2;
  }
  if (yardim) {
    out << kullanim;
    return 0;
  }
  return std::nullopt;
}

int fiil_hatasi(QTextStream& err, const char* fiil, const QString& metin) {
  err << "kartelon " << fiil << ": " << metin << '\n';
  return 1;
}

void isyerini_hazirla(TData& data) {
  // The three shared tables are opened on the data folder before any of them is read.
  for (Dataset* ds : {&data.isyeri, &data.g_ayar, &data.aktif}) {
    ds->setDatabaseName(veri_dizini());
    ds->Open();
  }
  Dataset& isyeri = data.isyeri;
  const QString no = QStringLiteral("AUTO_ISYERINO");
  // An empty company table gets one default company, which is then written as the active one.
  if (isyeri.IsEmpty()) {
    isyeri.Insert();
    isyeri.FieldByName(QStringLiteral("KODU")).setAsString(QStringLiteral("Veriler"));
    isyeri.FieldByName(QStringLiteral("ADI")).setAsString(QStringLiteral("İşyeri Adı"));
    isyeri.Post();
    data.aktif_isyerini_yaz();
    return;
  }
  // No active record counts as number 0, and 0 never matches below.
  const qint64 aktif_no = data.aktif.IsEmpty()
                              ? 0
                              : data.aktif.FieldByName(QStringLiteral("AKTIFISYERINO")).AsInteger();
  if (aktif_no != 0 && isyeri.Locate(no, aktif_no)) return;
  // With no stored active company found, a single company is taken as active, and several are an
  // error.
  if (isyeri.RecordCount() != 1)
    throw DatabaseError(QStringLiteral(
        "no active company: start the program once and choose the company to work in"));
  isyeri.First();
  data.aktif_isyerini_yaz();
}

bool veri_klasorunu_tut(const QString& root, const char* fiil, QTextStream& err,
                        std::unique_ptr<VeriKilidi>& kilit) {
  // A missing root returns true and leaves kilit null.
  if (!QFileInfo(root).isDir()) return true;
  // The root is set before veri_dizini is read for the lock.
  program_dizinini_ata(root);
  // A null lock is reported as a running restore, and the caller is expected to stop with exit 1.
  kilit = VeriKilidi::al(veri_dizini(), VeriKilidi::Tur::Ortak);
  if (kilit) return true;
  err << "kartelon " << fiil << ": a restore is running on " << QDir::toNativeSeparators(root)
      << "; run this again once it has finished\n";
  return false;
}

namespace {

// 0:07, 4:42, 1:02:03
QString sure(qint64 saniye) {
  const auto iki = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  // For example, 3723 seconds give "1:02:03" and 282 seconds give "4:42". Minutes and seconds are
  // zero-padded by iki, but hours and the minutes of short times are not.
  if (saniye >= 3600)
    return QStringLiteral("%1:%2:%3")
        .arg(saniye / 3600)
        .arg(iki(saniye / 60 % 60), iki(saniye % 60));
  return QStringLiteral("%1:%2").arg(saniye / 60).arg(iki(saniye % 60));
}

}  // namespace

QString ilerleme_satiri(const QString& ne, int yapilan, int toplam, qint64 gecenMs) {
  // 100LL keeps 100*yapilan from overflowing int. A zero total shows as 100%.
  const int yuzde = toplam > 0 ? static_cast<int>(100LL * yapilan / toplam) : 100;
  QString satir = QStringLiteral("%1 %2/%3 (%4%)").arg(ne).arg(yapilan).arg(toplam).arg(yuzde);
  // Rate and time are left out until something is done and some time has passed.
  if (yapilan <= 0 || gecenMs <= 0) return satir;
  const double hiz = 1000.0 * yapilan / gecenMs;
  // Rates of 10 or more are rounded to whole numbers. Lower ones keep one decimal, as in "2.5/s".
  satir += hiz >= 10 ? QStringLiteral(", %1/s").arg(qRound64(hiz))
                     : QStringLiteral(", %1/s").arg(hiz, 0, 'f', 1);
  // At the end, the elapsed time is rounded to the nearest second.
  if (yapilan >= toplam)
    return satir + QStringLiteral(", took %1").arg(sure((gecenMs + 500) / 1000));
  // The remaining time is extrapolated from the average so far. For 1200 of 100000 after 16000 ms,
  // the rate is 75/s and 98800 × 13.33 ms ≈ 1317333 ms, rounded up to 1318 s, which shows as
  // "21:58 left".
  const qint64 kalanMs = static_cast<qint64>((toplam - yapilan) * (double(gecenMs) / yapilan));
  return satir + QStringLiteral(", %1 left").arg(sure((kalanMs + 999) / 1000));
}

std::function<void(int, int)> terminal_ilerlemesi(QTextStream& err, const QString& ne) {
  // Callers test the empty function to decide whether to report at all.
  if (isatty(STDERR_FILENO) == 0) return {};
  // The timer is held by shared_ptr, so every copy of the returned function measures from the same
  // start.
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
    // After the closing line, the width is reset, since the cursor has moved to a new line.
    genislik = son ? 0 : static_cast<int>(satir.size());
    if (son) err << '\n';
    err.flush();
  };
}

// karar is captured by reference and is set by tekrar_secenegi only for a recognised word.
std::function<QString(const QString&)> tekrar_secenegi_alici(TekrarKarari& karar) {
  return [&karar](const QString& v) {
    return tekrar_secenegi(v, karar)
               ? QString()
               : QStringLiteral("--duplicates must be add, skip or refuse; not '%1'").arg(v);
  };
}
