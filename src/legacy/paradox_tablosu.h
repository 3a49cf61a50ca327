#pragma once
// One table file of the Borland database engine's Paradox format, read record by record.
//
// pxlib reads the header: the fields, the code page, the counter, where the blocks are. The
// records are read here, block by block along the chain (deleted records are not among them), and
// the field values are decoded here from the record's bytes, because pxlib 0.6.8 reads an empty
// long, date, time or counter as -2147483648 and an empty number as 0 with no mark of being
// empty, and recodes alpha values into buffers it sizes before recoding. A field whose bytes are
// all zero is empty. Memo fields are read from the .MB file here too: opening a .MB through pxlib
// 0.6.8 aborts the process.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "store/errors.h"

// The field types of the format, as the header stores them.
enum class ParadoxTuru : int {
  Alpha = 0x01,
  Date = 0x02,
  Short = 0x03,
  Long = 0x04,
  Currency = 0x05,
  Number = 0x06,
  Logical = 0x09,
  Memo = 0x0C,
  Blob = 0x0D,
  FmtMemo = 0x0E,
  Ole = 0x0F,
  Graphic = 0x10,
  Time = 0x14,
  Timestamp = 0x15,
  AutoInc = 0x16,
  Bcd = 0x17,
  Bytes = 0x18,
};

struct ParadoxAlani {
  QString ad;
  int tur = 0;      // ParadoxTuru
  int uzunluk = 0;  // bytes in the record
  int konum = 0;    // offset in the record
};

// The name of a field type for reports ("alpha", "memo", ...); "type 0x.." when unknown.
QString paradox_turu_adi(int tur);

// Whether the file's header is that of a Paradox data table (not one of ours). Reads 128 bytes.
bool paradox_tablosu_mu(const QString& yol);

// A table file that cannot be read at all: its header is not a Paradox table's, or it cannot be
// opened. The message names the file.
class ParadoxHatasi : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

class ParadoxTablosu {
 public:
  // Opens the table; the memo file is the .MB beside it, looked for when a memo needs it.
  // Throws ParadoxHatasi.
  explicit ParadoxTablosu(const QString& yol);
  ~ParadoxTablosu();
  ParadoxTablosu(const ParadoxTablosu&) = delete;
  ParadoxTablosu& operator=(const ParadoxTablosu&) = delete;

  const std::vector<ParadoxAlani>& alanlar() const { return alanlar_; }
  int kayit_sayisi() const { return kayit_sayisi_; }  // the header's count of live records
  int kod_sayfasi() const { return kod_sayfasi_; }    // as the header gives it; 0 when not given
  QString kodlama() const { return kodlama_; }        // the iconv name alpha and memo are read in
  qint64 son_sayac() const { return son_sayac_; }     // the last counter value given

  // Record `sira` (0 ... kayit_sayisi - 1, in stored order, asked for in ascending order), one
  // value per field: an invalid
  // QVariant for an empty field; QString (alpha, memo), double (number, currency), qint64
  // (short, long, counter), bool, QDate, QTime, QDateTime. A field that cannot be read is left
  // empty and its problem added to `alan_sorunlari` ("<field>: <why>"). False, with `neden`, when
  // the record itself cannot be read.
  bool kayit_oku(int sira, std::vector<QVariant>& degerler, QStringList& alan_sorunlari,
                 QString& neden);

 private:
  bool blok_oku(QString& neden);
  QVariant alan_degeri(const ParadoxAlani& a, const char* veri, QString& sorun);
  QVariant memo_oku(const ParadoxAlani& a, const char* veri, QString& sorun);
  QString metne(const QByteArray& baytlar) const;

  QString yol_;
  struct Belge;
  std::unique_ptr<Belge> belge_;
  std::vector<ParadoxAlani> alanlar_;
  int kayit_sayisi_ = 0;
  int kayit_boyu_ = 0;
  qint64 dosya_boyu_ = 0;
  int kod_sayfasi_ = 0;
  QString kodlama_;
  qint64 son_sayac_ = 0;
  // The data blocks are walked here, in their chain, a whole block at a time: pxlib 0.6.8 seeks
  // through the chain again for every record it is asked for, and counts records of a block it
  // could not read from the block read before.
  QFile veri_dosyasi_;
  qint64 baslik_boyu_ = 0;
  qint64 blok_boyu_ = 0;
  int blok_sayisi_ = 0;
  int sonraki_blok_ = 0;
  int okunan_blok_ = 0;
  QByteArray blok_;
  int blok_ilk_ = 0;    // the number of the first record of blok_
  int blok_kayit_ = 0;  // records in blok_
  std::unique_ptr<QFile> mb_;
  bool mb_arandi_ = false;
  struct Cevirici;
  std::unique_ptr<Cevirici> cevirici_;
  std::vector<QChar> tablo_;  // the code page's letters, when it has one byte per letter
};
