/*
 * TopluEkleyici prepares one INSERT for the given fields on its own connection to the cursor's
 * file, binds and runs it once per record, and leaves the grouped commits to Batch.
 * KaydedilenSayaci notes the highest counter value when it is built and later counts the rows
 * above it. It must therefore be built before the first append, and read once the appends are
 * committed or rolled back.
 */
#include "toplu_ekleme.h"

#include "dialect.h"
#include "errors.h"
#include "table_file.h"

TopluEkleyici::TopluEkleyici(Dataset& ds, const QStringList& alanlar, int every)
    : etiket_(ds.Name()) {
  QStringList sutunlar, isaretler;
  for (const QString& ad : alanlar) {
    const Field& f = ds.FieldByName(ad);  // refuses an undeclared field
    // Name, type and size are copied, so ekle converts each value without going back to the
    // dataset.
    alanlar_.push_back({f.FieldName(), f.DataType(), f.Size()});
    sutunlar << quoteName(f.FieldName());
    isaretler << QStringLiteral("?");
  }
  dosya_ = TableFile::open(ds.FilePath(), etiket_);  // the cursor's own connection
  sorgu_ = dosya_->prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quoteName(ds.table().name), sutunlar.join(QLatin1String(", ")),
                                    isaretler.join(QLatin1String(", "))),
                           etiket_);
  grup_ = std::make_unique<Batch>(ds, every);
}

void TopluEkleyici::bitir() {
  sorgu_.finish();
  grup_->commit();
}

TopluEkleyici::~TopluEkleyici() {
  sorgu_.finish();
  grup_.reset();  // commits what is pending
}

void TopluEkleyici::ekle(const std::vector<QVariant>& degerler) {
  // A null of string type: every invalid, null or empty-text value, whatever the field's type, is
  // bound as this.
  const QVariant bos(QMetaType(QMetaType::QString));
  for (size_t i = 0; i < alanlar_.size(); ++i) {
    const FieldDef& a = alanlar_[i];
    const QVariant& v = i < degerler.size() ? degerler[i] : QVariant();
    const bool metin = a.type == FieldType::Text || a.type == FieldType::Memo;
    if (!v.isValid() || v.isNull() || (metin && v.toString().isEmpty())) {
      sorgu_.bindValue(static_cast<int>(i), bos);
    } else if (metin) {
      const QString s = v.toString();
      // For example, a field of size 5 gets "ABCDE" from "ABCDEFG"; a size of 0 means no cut.
      sorgu_.bindValue(static_cast<int>(i), a.size > 0 && s.size() > a.size ? s.left(a.size) : s);
    } else if (a.type == FieldType::Logical) {
      // Booleans are bound in the dialect's form, not as the QVariant's own bool.
      sorgu_.bindValue(static_cast<int>(i), dosya_->dialect().boolValue(v.toBool()));
    } else {
      sorgu_.bindValue(static_cast<int>(i), v);
    }
  }
  TableFile::run(sorgu_, etiket_);
  dosya_->wrote();
}

KaydedilenSayaci::KaydedilenSayaci(Dataset& ds)
    : etiket_(ds.Name()), tablo_(quoteName(ds.table().name)) {
  const FieldDef* sayac = ds.table().counter();
  if (!sayac)
    throw DatabaseError(
        QStringLiteral("%1: the table has no counter to tell new rows by").arg(etiket_));
  sayac_ = quoteName(sayac->name);
  dosya_ = TableFile::open(ds.FilePath(), etiket_);
  QSqlQuery q = dosya_->prepare(
      QStringLiteral("SELECT coalesce(max(%1), 0) FROM %2").arg(sayac_, tablo_), etiket_);
  TableFile::run(q, etiket_);
  // coalesce gives 0 on an empty table, so every row the run writes counts; with no result row,
  // baslangic_ stays 0.
  if (q.next()) baslangic_ = q.value(0).toLongLong();
}

int KaydedilenSayaci::kaydedilen() const {
  QSqlQuery q = dosya_->prepare(
      QStringLiteral("SELECT count(*) FROM %1 WHERE %2 > ?").arg(tablo_, sayac_), etiket_);
  q.bindValue(0, baslangic_);
  TableFile::run(q, etiket_);
  return q.next() ? q.value(0).toInt() : 0;
}
