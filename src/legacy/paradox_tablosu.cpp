/*
 * Reads a Paradox data table record by record. The constructor checks the raw header itself, lets
 * pxlib parse the fields and header values, and checks the field lengths against the record size.
 * It then opens the file again for raw reads and prepares text decoding. kayit_oku walks the chain
 * of data blocks through blok_oku, holding one whole block in blok_, so records must be asked for
 * in ascending order. Field bytes are decoded by alan_degeri, with text going through metne and
 * memos through memo_oku, which finds the .MB file beside the table the first time a memo needs
 * it. Only the constructor throws ParadoxHatasi; reading reports failures as text instead.
 */
#include "paradox_tablosu.h"

#include <iconv.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTime>
#include <QtEndian>
#include <cerrno>

extern "C" {
#include <paradox.h>
}

namespace {

// Day 1 of the format is 1 January of the year 1 (proleptic Gregorian), Julian day 1721426.
constexpr qint64 gun_sifiri = 1721425;

struct TurAdi {
  int tur;
  const char* ad;
};
// Maps a header type code to its report name; paradox_turu_adi searches this array linearly.
constexpr TurAdi tur_adlari[] = {
    {0x01, "alpha"},    {0x02, "date"},           {0x03, "short"},         {0x04, "long"},
    {0x05, "currency"}, {0x06, "number"},         {0x09, "logical"},       {0x0C, "memo"},
    {0x0D, "binary"},   {0x0E, "formatted memo"}, {0x0F, "OLE"},           {0x10, "graphic"},
    {0x14, "time"},     {0x15, "timestamp"},      {0x16, "autoincrement"}, {0x17, "BCD"},
    {0x18, "bytes"},
};

// The byte length each fixed-size type must have; 0 where the table gives it.
int sabit_uzunluk(int tur) {
  // tamsayi and ondalik read exactly this many bytes, so the constructor rejects a field of these
  // types whose declared length differs; 0 leaves the type to other checks.
  switch (ParadoxTuru(tur)) {
    case ParadoxTuru::Short:
      return 2;
    case ParadoxTuru::Long:
    case ParadoxTuru::Date:
    case ParadoxTuru::Time:
    case ParadoxTuru::AutoInc:
      return 4;
    case ParadoxTuru::Number:
    case ParadoxTuru::Currency:
    case ParadoxTuru::Timestamp:
      return 8;
    case ParadoxTuru::Logical:
      return 1;
    default:
      return 0;
  }
}

// An all-zero field is the format's empty value, so alan_degeri returns an invalid QVariant before
// decoding any type.
bool hep_sifir(const char* p, int n) {
  for (int i = 0; i < n; ++i)
    if (p[i]) return false;
  return true;
}

// Integers are stored big-endian with the sign bit flipped, so they sort as bytes.
qint64 tamsayi(const char* p, int n) {
  quint64 u = 0;
  for (int i = 0; i < n; ++i) u = (u << 8) | quint8(p[i]);
  // Flipping the top bit undoes the stored form; a top bit still set then means negative. For n =
  // 2, bytes 80 05 give 0x8005 ^ 0x8000 = 5, and bytes 7F FB give 0xFFFB, which minus 0x10000 is
  // -5.
  const quint64 isaret = quint64(1) << (8 * n - 1);
  const quint64 v = u ^ isaret;
  return (v & isaret) ? qint64(v) - (qint64(1) << (8 * n)) : qint64(v);
}

// Doubles: big-endian; a positive value has its sign bit flipped, a negative one every bit.
double ondalik(const char* p) {
  quint8 b[8];
  for (int i = 0; i < 8; ++i) b[i] = quint8(p[i]);
  // A stored positive value has its top bit set, so clearing that bit restores it; otherwise every
  // byte is inverted back before the big-endian read.
  if (b[0] & 0x80)
    b[0] &= 0x7F;
  else
    for (quint8& x : b) x = quint8(~x);
  return qFromBigEndian<double>(b);
}

QString yerli(const QString& yol) {
  return QDir::toNativeSeparators(yol);
}

// pxlib's error handler. The constructor passes &belge_->hata as user data, so the last
// non-warning message is kept for the "cannot be read" text.
void hata_topla(pxdoc_t*, int tur, const char* mesaj, void* veri) {
  if (tur == PX_Warning || !veri) return;
  *static_cast<QString*>(veri) = QString::fromLocal8Bit(mesaj);
}

}  // namespace

// If the constructor throws later, this member is still destroyed, and its destructor closes and
// frees the pxlib document only when doc is set.
struct ParadoxTablosu::Belge {
  pxdoc_t* doc = nullptr;
  QString hata;
  ~Belge() {
    if (doc) {
      PX_close(doc);
      PX_delete(doc);
    }
  }
};

struct ParadoxTablosu::Cevirici {
  iconv_t cd = iconv_t(-1);
  ~Cevirici() {
    if (cd != iconv_t(-1)) iconv_close(cd);
  }
};

QString paradox_turu_adi(int tur) {
  for (const TurAdi& t : tur_adlari)
    if (t.tur == tur) return QString::fromLatin1(t.ad);
  // An unknown code is shown in hex, e.g. 0x07 gives "type 0x07".
  return QStringLiteral("type 0x%1").arg(tur, 2, 16, QLatin1Char('0'));
}

bool paradox_tablosu_mu(const QString& yol) {
  QFile f(yol);
  if (!f.open(QIODevice::ReadOnly)) return false;
  // Reads the start of the header as raw little-endian bytes before pxlib sees the file. The table
  // is accepted only when the record size, header size, file type, block size code, version and
  // field count all pass the checks below, and the file is at least as long as the header it
  // declares.
  const QByteArray b = f.read(0x78);
  if (b.size() < 0x58) return false;
  const auto u8 = [&](int i) { return quint8(b[i]); };
  const auto u16 = [&](int i) { return int(u8(i) | (u8(i + 1) << 8)); };
  const int kayit_boyu = u16(0x00), baslik_boyu = u16(0x02), alan_sayisi = u16(0x21);
  const int tur = u8(0x04), blok = u8(0x05), surum = u8(0x39);
  const bool blok_gecerli =
      blok == 1 || blok == 2 || blok == 3 || blok == 4 || blok == 8 || blok == 16 || blok == 32;
  return kayit_boyu > 0 && baslik_boyu >= 0x58 && (tur == 0 || tur == 2) && blok_gecerli &&
         surum >= 3 && surum <= 12 && alan_sayisi > 0 && f.size() >= baslik_boyu;
}

ParadoxTablosu::ParadoxTablosu(const QString& yol)
    : yol_(yol), belge_(std::make_unique<Belge>()), cevirici_(std::make_unique<Cevirici>()) {
  // pxlib trusts the header; only a file whose header is sound is handed to it.
  if (!QFileInfo(yol).isFile())
    throw ParadoxHatasi(yerli(yol) + QStringLiteral(": file not found"));
  if (!paradox_tablosu_mu(yol))
    throw ParadoxHatasi(yerli(yol) + QStringLiteral(": not a Paradox table (its header is not "
                                                    "that of a Paradox data file)"));
  belge_->doc = PX_new3(hata_topla, nullptr, nullptr, nullptr, &belge_->hata);
  if (!belge_->doc) throw ParadoxHatasi(yerli(yol) + QStringLiteral(": out of memory"));
  if (PX_open_file(belge_->doc, QFile::encodeName(yol).constData()) < 0) {
    const QString neden = belge_->hata;
    // The document is freed without PX_close and doc is set to null, so ~Belge does not close a
    // document that never opened.
    PX_delete(belge_->doc);
    belge_->doc = nullptr;
    throw ParadoxHatasi(yerli(yol) + QStringLiteral(": cannot be read (%1)").arg(neden));
  }
  const pxhead_t* h = belge_->doc->px_head;
  if (h->px_encryption)
    throw ParadoxHatasi(yerli(yol) + QStringLiteral(": the table is password protected"));
  const int n = PX_get_num_fields(belge_->doc);
  const pxfield_t* alanlar = PX_get_fields(belge_->doc);
  // konum adds up the lengths in header order to give each field its offset. Fields of 2, 4 and 20
  // bytes sit at 0, 2 and 6, and the record must then be 26 bytes long.
  int konum = 0;
  for (int i = 0; i < n; ++i) {
    ParadoxAlani a{QString::fromLatin1(alanlar[i].px_fname), int(quint8(alanlar[i].px_ftype)),
                   alanlar[i].px_flen, konum};
    const int gereken = sabit_uzunluk(a.tur);
    const bool memo = a.tur == int(ParadoxTuru::Memo) || a.tur == int(ParadoxTuru::FmtMemo) ||
                      a.tur == int(ParadoxTuru::Blob) || a.tur == int(ParadoxTuru::Graphic) ||
                      a.tur == int(ParadoxTuru::Ole);
    // A memo field must hold the 10 trailing bytes that memo_oku reads its pointer and length
    // from.
    if (a.uzunluk <= 0 || (gereken && a.uzunluk != gereken) || (memo && a.uzunluk < 10))
      throw ParadoxHatasi(yerli(yol) + QStringLiteral(": field '%1' (%2) has the impossible "
                                                      "length %3")
                                           .arg(a.ad, paradox_turu_adi(a.tur))
                                           .arg(a.uzunluk));
    konum += a.uzunluk;
    alanlar_.push_back(a);
  }
  kayit_boyu_ = PX_get_recordsize(belge_->doc);
  if (konum != kayit_boyu_)
    throw ParadoxHatasi(yerli(yol) + QStringLiteral(": the fields take %1 bytes, the header "
                                                    "says a record has %2")
                                         .arg(konum)
                                         .arg(kayit_boyu_));
  kayit_sayisi_ = qMax(0, PX_get_num_records(belge_->doc));
  kod_sayfasi_ = h->px_doscodepage;
  son_sayac_ = h->px_autoinc;
  dosya_boyu_ = QFileInfo(yol).size();
  baslik_boyu_ = h->px_headersize;
  // The header gives the block size in kilobytes, so 2 means 2048 bytes. A block must hold its
  // 6-byte head and at least one record.
  blok_boyu_ = qint64(h->px_maxtablesize) * 1024;
  blok_sayisi_ = int(h->px_fileblocks);
  // The chain starts at the header's first block; blok_oku follows it from there.
  sonraki_blok_ = int(h->px_firstblock);
  if (blok_boyu_ < 1024 || blok_boyu_ < 6 + kayit_boyu_)
    throw ParadoxHatasi(yerli(yol) + QStringLiteral(": its blocks of %1 bytes cannot hold a "
                                                    "record of %2")
                                         .arg(blok_boyu_)
                                         .arg(kayit_boyu_));
  veri_dosyasi_.setFileName(yol);
  if (!veri_dosyasi_.open(QIODevice::ReadOnly))
    throw ParadoxHatasi(yerli(yol) + QStringLiteral(": ") + veri_dosyasi_.errorString());

  // Alpha and memo text is in the table's code page; without one, in the product's own.
  kodlama_ = kod_sayfasi_ > 0 ? QStringLiteral("CP%1").arg(kod_sayfasi_) : QStringLiteral("CP1254");
  cevirici_->cd = iconv_open("UTF-8", kodlama_.toLatin1().constData());
  if (cevirici_->cd == iconv_t(-1))
    throw ParadoxHatasi(yerli(yol) +
                        QStringLiteral(": its code page %1 is not known").arg(kod_sayfasi_));
  // A code page of one byte per letter (the Turkish ones are) is read through a table of its 256
  // letters, made once by iconv.
  std::vector<QChar> tablo(256);
  bool tek_bayt = true;
  // Each byte is decoded alone (tablo_ is still empty, so metne uses iconv). The table is kept
  // only when all 256 bytes give exactly one QChar each.
  for (int b = 0; b < 256 && tek_bayt; ++b) {
    const QString harf = metne(QByteArray(1, char(b)));
    tek_bayt = harf.size() == 1;
    if (tek_bayt) tablo[size_t(b)] = harf[0];
  }
  if (tek_bayt) tablo_ = std::move(tablo);
}

ParadoxTablosu::~ParadoxTablosu() = default;

QString ParadoxTablosu::metne(const QByteArray& baytlar) const {
  if (!tablo_.empty()) {
    QString s(baytlar.size(), Qt::Uninitialized);
    QChar* yaz = s.data();
    for (char c : baytlar) *yaz++ = tablo_[quint8(c)];
    return s;
  }
  // The buffer has room for four output bytes per input byte plus four, so the 3-byte replacement
  // character always fits.
  QByteArray cikti(baytlar.size() * 4 + 4, '\0');
  char* girdi = const_cast<char*>(baytlar.constData());
  size_t kalan = size_t(baytlar.size());
  char* yaz = cikti.data();
  size_t yer = size_t(cikti.size());
  // Resets the descriptor's shift state, so nothing left over from the previous value carries
  // over.
  iconv(cevirici_->cd, nullptr, nullptr, nullptr, nullptr);
  while (kalan > 0) {
    if (iconv(cevirici_->cd, &girdi, &kalan, &yaz, &yer) != size_t(-1)) break;
    // Any other error, such as a full output buffer, ends the conversion with what has been
    // written so far.
    if (errno != EILSEQ && errno != EINVAL) break;
    // A byte the code page leaves undefined: the replacement character, then go on.
    const char yerine[] = "\xEF\xBF\xBD";
    // The array also holds its terminating zero, which the c test skips.
    for (char c : yerine)
      if (c && yer > 0) {
        *yaz++ = c;
        --yer;
      }
    // Skips only the offending byte; iconv has already moved girdi past what it converted.
    ++girdi;
    --kalan;
  }
  return QString::fromUtf8(cikti.constData(), int(yaz - cikti.constData()));
}

QVariant ParadoxTablosu::memo_oku(const ParadoxAlani& a, const char* p, QString& sorun) {
  const int onde = a.uzunluk - 10;  // the memo's first bytes are kept in the record
  const quint32 yer = qFromLittleEndian<quint32>(p + onde);
  const quint32 boy = qFromLittleEndian<quint32>(p + onde + 4);
  if (boy == 0) return {};
  // A memo no longer than the bytes kept in the record is read from the record. For a 20-byte
  // field, onde is 10, the pointer sits at offset 10, the length at 14, and a memo of up to 10
  // bytes needs no .MB file.
  if (boy <= quint32(onde)) return metne(QByteArray(p, int(boy)));
  // The .MB file is looked for once, by a case-insensitive name match. If it is missing, every
  // later memo reports that without searching again.
  if (!mb_arandi_) {
    mb_arandi_ = true;
    const QFileInfo fi(yol_);
    const QDir klasor = fi.dir();
    for (const QString& ad : klasor.entryList(QDir::Files))
      if (ad.compare(fi.completeBaseName() + QStringLiteral(".MB"), Qt::CaseInsensitive) == 0) {
        auto f = std::make_unique<QFile>(klasor.filePath(ad));
        if (f->open(QIODevice::ReadOnly)) mb_ = std::move(f);
        break;
      }
  }
  if (!mb_) {
    sorun = QStringLiteral("the memo file (.MB) is missing");
    return {};
  }
  // The pointer's upper three bytes give the block's offset in the .MB file and its low byte the
  // entry; 0xFF marks a memo with blocks of its own.
  const qint64 blok = yer & 0xFFFFFF00u;
  const int sira = int(yer & 0xFF);
  qint64 veri_yeri = 0;
  if (sira == 0xFF) {
    // A memo of its own blocks: type 2, number of blocks, length, modification number.
    if (!mb_->seek(blok)) return sorun = QStringLiteral("the memo file ends early"), QVariant();
    const QByteArray bas = mb_->read(9);
    // The type byte must be 2 and the length stored at byte 3 must equal the record's; the text
    // follows the 9-byte head.
    if (bas.size() < 9 || bas[0] != 2 || qFromLittleEndian<quint32>(bas.constData() + 3) != boy)
      return sorun = QStringLiteral("its memo block is damaged"), QVariant();
    veri_yeri = blok + 9;
  } else {
    // A memo sharing a block: an entry of five bytes per memo after the block's 12-byte head.
    if (!mb_->seek(blok)) return sorun = QStringLiteral("the memo file ends early"), QVariant();
    const QByteArray bas = mb_->read(12 + 64 * 5);
    if (bas.size() < 12 + (sira + 1) * 5 || bas[0] != 3)
      return sorun = QStringLiteral("its memo block is damaged"), QVariant();
    const char* g = bas.constData() + 12 + sira * 5;
    // An entry gives the offset and the room in 16-byte units: entry bytes 3 and 2 put the text at
    // block + 48 with room for 32 bytes, and the text must end within 4096 bytes of the block.
    const int ofset = quint8(g[0]) * 16, on_altilik = quint8(g[1]);
    if (ofset == 0 || boy > quint32(on_altilik) * 16 || ofset + qint64(boy) > 4096)
      return sorun = QStringLiteral("its memo entry is damaged"), QVariant();
    veri_yeri = blok + ofset;
  }
  if (!mb_->seek(veri_yeri)) return sorun = QStringLiteral("the memo file ends early"), QVariant();
  const QByteArray veri = mb_->read(boy);
  if (veri.size() != qint64(boy))
    return sorun = QStringLiteral("the memo file ends early"), QVariant();
  return metne(veri);
}

QVariant ParadoxTablosu::alan_degeri(const ParadoxAlani& a, const char* p, QString& sorun) {
  if (hep_sifir(p, a.uzunluk)) return {};
  switch (ParadoxTuru(a.tur)) {
    case ParadoxTuru::Alpha: {
      // Alpha text ends at the first zero byte or at the field's end.
      int n = 0;
      while (n < a.uzunluk && p[n]) ++n;
      return metne(QByteArray(p, n));
    }
    case ParadoxTuru::Short:
    case ParadoxTuru::Long:
    case ParadoxTuru::AutoInc:
      return tamsayi(p, a.uzunluk);
    case ParadoxTuru::Number:
    case ParadoxTuru::Currency:
      return ondalik(p);
    case ParadoxTuru::Logical:
      if (quint8(p[0]) == 0x80 || quint8(p[0]) == 0x81) return quint8(p[0]) == 0x81;
      sorun = QStringLiteral("logical byte 0x%1 is neither true nor false")
                  .arg(quint8(p[0]), 2, 16, QLatin1Char('0'));
      return {};
    case ParadoxTuru::Date: {
      // Day 1 plus gun_sifiri is Julian day 1721426. A day QDate cannot represent is reported
      // instead.
      const QDate d = QDate::fromJulianDay(tamsayi(p, 4) + gun_sifiri);
      if (d.isValid()) return d;
      sorun = QStringLiteral("day %1 is not a date").arg(tamsayi(p, 4));
      return {};
    }
    case ParadoxTuru::Time: {
      const qint64 ms = tamsayi(p, 4);
      if (ms >= 0 && ms < 86400000) return QTime::fromMSecsSinceStartOfDay(int(ms));
      sorun = QStringLiteral("%1 ms is not a time of day").arg(ms);
      return {};
    }
    case ParadoxTuru::Timestamp: {
      const double ms = ondalik(p);
      // The double counts milliseconds from the same day zero: whole days give the date and the
      // rest gives the time, e.g. 3600000 ms past a day boundary is 01:00.
      const qint64 gun = qint64(ms / 86400000.0);
      const QDate d = QDate::fromJulianDay(gun + gun_sifiri);
      const qint64 kalan = qint64(ms) - gun * 86400000;
      if (d.isValid() && kalan >= 0 && kalan < 86400000)
        return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(kalan)));
      sorun = QStringLiteral("%1 is not a timestamp").arg(ms);
      return {};
    }
    case ParadoxTuru::Memo:
    case ParadoxTuru::FmtMemo:
      return memo_oku(a, p, sorun);
    // Blob, graphic, OLE, BCD and bytes fields, and unknown types, stay empty with a problem
    // noted.
    default:
      sorun = QStringLiteral("%1 fields are not converted").arg(paradox_turu_adi(a.tur));
      return {};
  }
}

bool ParadoxTablosu::blok_oku(QString& neden) {
  // Blocks hold their records one after the other behind a head of six bytes: the next and the
  // previous block's numbers and the bytes taken after the first record (negative: empty).
  while (sonraki_blok_ > 0) {
    // okunan_blok_ counts the blocks visited; more than the header's block count means the chain
    // revisits a block.
    if (++okunan_blok_ > blok_sayisi_) {
      neden = QStringLiteral("the chain of data blocks runs in a circle");
      // Setting sonraki_blok_ to 0 makes every later call fail at once.
      sonraki_blok_ = 0;
      return false;
    }
    // Block numbers start at 1, right after the header. With a 2048-byte header and 2048-byte
    // blocks, block 3 starts at 6144.
    const qint64 yer = baslik_boyu_ + qint64(sonraki_blok_ - 1) * blok_boyu_;
    if (yer + 6 > dosya_boyu_ || !veri_dosyasi_.seek(yer)) {
      neden = QStringLiteral("the file ends before this record");
      sonraki_blok_ = 0;
      return false;
    }
    blok_ = veri_dosyasi_.read(blok_boyu_);
    if (blok_.size() < 6) {
      neden = QStringLiteral("the file ends before this record");
      sonraki_blok_ = 0;
      return false;
    }
    sonraki_blok_ = qFromLittleEndian<quint16>(blok_.constData());
    const qint16 ek = qFromLittleEndian<qint16>(blok_.constData() + 4);
    // blok_ilk_ moves forward by the previous block's record count, so records are numbered across
    // blocks in chain order.
    blok_ilk_ += blok_kayit_;
    // ek is the offset of the last record. With 50-byte records, ek 100 means records at 0, 50 and
    // 100, so 3 records; a negative ek marks an empty block, which the loop skips.
    blok_kayit_ = ek < 0 ? 0 : ek / kayit_boyu_ + 1;
    if (6 + qint64(blok_kayit_) * kayit_boyu_ > blok_.size()) {
      neden = QStringLiteral("the file ends before this record");
      blok_kayit_ = 0;
      sonraki_blok_ = 0;
      return false;
    }
    if (blok_kayit_ > 0) return true;
  }
  neden = QStringLiteral("the table's blocks end before this record");
  return false;
}

bool ParadoxTablosu::kayit_oku(int sira, std::vector<QVariant>& degerler,
                               QStringList& alan_sorunlari, QString& neden) {
  // Only the current block is held and the chain runs forward only, so an earlier record cannot be
  // reached again.
  if (sira < blok_ilk_) {
    neden = QStringLiteral("records are read in their order");
    return false;
  }
  // The first call starts from blok_ilk_ = 0 and blok_kayit_ = 0, so it reads the first block.
  // With blocks of 3 and 4 records, record 5 is at 6 + 2 * kayit_boyu_ in the second block.
  while (sira >= blok_ilk_ + blok_kayit_)
    if (!blok_oku(neden)) return false;
  const char* kayit = blok_.constData() + 6 + qint64(sira - blok_ilk_) * kayit_boyu_;
  // Every value is reset to invalid first, so a field that fails to decode stays empty.
  degerler.assign(alanlar_.size(), QVariant());
  for (size_t i = 0; i < alanlar_.size(); ++i) {
    QString sorun;
    degerler[i] = alan_degeri(alanlar_[i], kayit + alanlar_[i].konum, sorun);
    if (!sorun.isEmpty()) alan_sorunlari << alanlar_[i].ad + QStringLiteral(": ") + sorun;
  }
  return true;
}
