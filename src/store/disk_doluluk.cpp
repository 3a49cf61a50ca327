/*
 * Decides whether the drive of the data folder or of the backup folder is more than 95 per cent
 * full, and builds the warning text for it. Sizes come from the DiskKaynagi passed in and are
 * turned into a whole-number fill rate by doluluk_orani. disk_doluluk_metni then appends one
 * section per full drive; a backup folder on the data folder's drive is not counted twice.
 */
#include "disk_doluluk.h"

#include <QDir>
#include <QStorageInfo>

namespace {

const QString giris = QStringLiteral(
    "****** ÖNEMLİ BİLGİLENDİRME *****\r\rBİLGİSAYARINIZDA DİSK ALANINIZ ÇOK DOLU !!!\r\rBU "
    "DURUM, PROGRAMINIZIN DÜZGÜN ÇALIŞMAMASINA\r\r ve VERİ KAYIPLARINA NEDEN OLABİLİR !!!\r");
const QString cizgi = QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - - - - - - - - ");
const QString yildizlar =
    QStringLiteral("*  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  ");
constexpr int sinir = 95;
constexpr qint64 megabayt = 1024 * 1024;

QString surucu_adi(const DiskDurumu& d) {
  return QDir::toNativeSeparators(d.kok);
}

}  // namespace

std::optional<DiskDurumu> sistem_disk_durumu(const QString& klasor) {
  // A blank folder counts as unreadable.
  if (klasor.trimmed().isEmpty()) return std::nullopt;
  const QStorageInfo disk(klasor);
  if (!disk.isValid() || !disk.isReady()) return std::nullopt;
  return DiskDurumu{disk.rootPath(), disk.bytesTotal(), disk.bytesFree()};
}

std::optional<int> doluluk_orani(const DiskDurumu& d) {
  // Both figures are cut to whole megabytes before the rate is taken: 1000 MB with 30 MB free
  // gives 970 * 100 / 1000 = 97, which is over the limit of 95.
  const qint64 boyut = d.boyut / 1024 / 1024;
  const qint64 bos = d.bos / 1024 / 1024;
  if (boyut <= 0) return std::nullopt;
  return int((boyut - bos) * 100 / boyut);
}

std::optional<DiskUyarisi> disk_doluluk_metni(const QString& veri_klasoru,
                                              const QString& yedek_klasoru,
                                              const DiskKaynagi& kaynak) {
  // Any figure that cannot be read ends the check without a word.
  const auto program = kaynak(veri_klasoru);
  if (!program) return std::nullopt;
  const auto program_orani = doluluk_orani(*program);
  if (!program_orani) return std::nullopt;
  QString metin = giris + QStringLiteral("\r") + cizgi + QStringLiteral("\r");
  const bool program_dolu = *program_orani > sinir;
  if (program_dolu)
    metin += QStringLiteral("Programın ÇALIŞTIĞI disk biriminde;") + QStringLiteral("\r\r") +
             QStringLiteral("Bilgisayarım > ") + surucu_adi(*program) +
             QStringLiteral(" Diski Doluluk Durumu: %") + QString::number(*program_orani) +
             QStringLiteral("\r");

  // The backup drive is read even when the data drive is fine, and an unreadable one drops the
  // whole warning.
  const auto yedek = kaynak(yedek_klasoru);
  if (!yedek) return std::nullopt;
  // Drives are the same when their mount roots match; then only the data drive's section is shown.
  const bool ayni_disk = yedek->kok == program->kok;
  bool yedek_dolu = false;
  if (!ayni_disk) {
    const auto yedek_orani = doluluk_orani(*yedek);
    if (!yedek_orani) return std::nullopt;
    yedek_dolu = *yedek_orani > sinir;
    if (yedek_dolu)
      metin += QStringLiteral("\r\r") + yildizlar + QStringLiteral("\r") +
               QStringLiteral("Programın YEDEKLENDİĞİ disk biriminde;") + QStringLiteral("\r\r") +
               QStringLiteral("Bilgisayar > ") + surucu_adi(*yedek) +
               QStringLiteral(" Diski Doluluk Durumu: %") + QString::number(*yedek_orani) +
               QStringLiteral("\r");
  }
  metin += QStringLiteral("\r") + cizgi + QStringLiteral("\r\r") +
           QStringLiteral("(Lütfen İşletme Yöneticinizi konuyla ilgili acilen bilgilendiriniz") +
           QStringLiteral("\r") +
           QStringLiteral("ve bilgisayarınızdaki gereksiz dosyaları kaldırıp diskte yer açınız.)");

  // The text is assembled first and thrown away here when no drive passed the limit.
  if (!program_dolu && !yedek_dolu) return std::nullopt;
  // The question is asked when the data drive is full and also holds the backups, or when the
  // backup drive is full. A full data drive with a separate backup drive that is not full gets a
  // plain notice.
  if (ayni_disk || yedek_dolu) {
    metin += QStringLiteral("\r") + cizgi + QStringLiteral("\r\r") + QStringLiteral("\r") +
             QStringLiteral("Detaylı Teknik Bilgi Almak İster Misiniz ?") + QStringLiteral("\r");
    return DiskUyarisi{metin, true};
  }
  return DiskUyarisi{metin, false};
}
