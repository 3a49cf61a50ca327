#include "toplu_guncelleme.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "barkod_kurallari.h"
#include "bayraklar.h"
#include "datam.h"
#include "dialect.h"
#include "errors.h"
#include "kural_yardimcilari.h"
#include "table_file.h"

namespace {

// Row ids bound per statement: SQLite takes an IN list of this size without strain.
constexpr int parca = 250;

QString kosul_sql(const Dialect& d, TopluKosul k) {
  switch (k) {
    case TopluKosul::Hepsi:
      return {};
    case TopluKosul::BaskiAdediBos:
      return QStringLiteral(" AND \"BASKI_ADEDI\" IS NULL");
    case TopluKosul::Secili:
      return QStringLiteral(" AND \"SECILDI\" = ") + d.boolLiteral(true);
  }
  return {};
}

QString soru_isaretleri(int n) {
  QStringList l;
  for (int i = 0; i < n; ++i) l << QStringLiteral("?");
  return l.join(QLatin1Char(','));
}

// The value as the table stores it: texts cut to their size, empty texts and invalid values NULL.
QVariant saklanan(const Dialect& d, const Field& f, const QVariant& v) {
  const FieldType t = f.DataType();
  const bool metin = t == FieldType::Text || t == FieldType::Memo;
  if (!v.isValid() || v.isNull() || (metin && v.toString().isEmpty()))
    return QVariant();  // bound as NULL
  if (metin) {
    const QString s = kesme_isaretsiz(v.toString());
    return f.Size() > 0 && s.size() > f.Size() ? s.left(f.Size()) : s;
  }
  if (t == FieldType::Logical) return d.boolValue(v.toBool());
  if (t == FieldType::Number) return v.toDouble();
  return v.toLongLong();
}

void birak(Dataset& ds) {
  if (ds.State() == DatasetState::Edit || ds.State() == DatasetState::Insert) {
    if (ds.Modified())
      ds.Post();
    else
      ds.Cancel();
  }
}

// A stretch of listed row ids written by one statement: a run of consecutive ids goes as a
// row id range (every row in it is listed, so nothing outside the list is touched); scattered
// ids go as a bound list of at most `parca`.
struct Parca {
  const qint64* ids;
  int n;
  bool aralik;
};

// Runs shorter than this go into the bound lists: a range statement per few rows costs more.
constexpr int en_kisa_aralik = 64;

// Splits sorted, distinct ids [b, e) into pieces.
std::vector<Parca> parcala(const qint64* b, const qint64* e) {
  std::vector<Parca> out;
  const qint64* tek = nullptr;  // start of pending scattered ids
  auto tekleri_bosalt = [&](const qint64* son) {
    for (; tek && tek < son; tek += parca)
      out.push_back({tek, static_cast<int>(std::min<std::ptrdiff_t>(parca, son - tek)), false});
    tek = nullptr;
  };
  for (const qint64* i = b; i < e;) {
    const qint64* j = i + 1;
    while (j < e && *j == *(j - 1) + 1) ++j;
    if (j - i >= en_kisa_aralik) {
      tekleri_bosalt(i);
      out.push_back({i, static_cast<int>(j - i), true});
    } else if (!tek) {
      tek = i;
    }
    i = j;
  }
  tekleri_bosalt(e);
  return out;
}

// Runs `yaz` over the listed row ids in their order, committing every `grup` records.
// `yaz(parca)` returns how many records its statement changed.
TopluSonuc gruplar_halinde(Dataset& ds, int grup, const TopluIlerleme& ilerleme,
                           const std::function<int(const Parca&)>& yaz) {
  std::vector<qint64> ids = ds.ListedRowIds();
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  TopluSonuc s;
  s.toplam = static_cast<int>(ids.size());
  grup = std::max(grup, parca);
  size_t i = 0;
  while (i < ids.size()) {
    const size_t grup_sonu = std::min(ids.size(), i + static_cast<size_t>(grup));
    int bu_grupta = 0;
    Batch b(ds, INT_MAX);  // committed here, not by counting writes
    try {
      for (const Parca& p : parcala(ids.data() + i, ids.data() + grup_sonu)) bu_grupta += yaz(p);
      i = grup_sonu;
    } catch (const std::exception& e) {
      // A statement either applied whole or not at all: what this group did so far is kept.
      s.hata = e.what();
      try {
        b.commit();
        s.kaydedilen += bu_grupta;
      } catch (const DatabaseError& c) {
        s.hata = c.message();  // rolled back: none of this group counts
      }
      return s;
    }
    try {
      b.commit();
    } catch (const DatabaseError& c) {
      s.hata = c.message();
      return s;
    }
    s.kaydedilen += bu_grupta;
    if (ilerleme) ilerleme(static_cast<int>(i), s.toplam);
  }
  return s;
}

void cursorlari_yenile(TData& data, Dataset& ds) {
  // `ds` is often one of the data module's cursors: each is read again once.
  std::vector<Dataset*> yenilenen;
  for (Dataset* c : {&ds, &data.bar_bilgi_arama, &data.bar_bilgi2, &data.bar_bilgi}) {
    if (!c->Active() || std::find(yenilenen.begin(), yenilenen.end(), c) != yenilenen.end())
      continue;
    c->Refresh();
    yenilenen.push_back(c);
  }
}

// Prepares `bas` + " WHERE <row id> IN (?, ...)" + `kosul` for n ids, keeping one per size, and
// `bas` + " WHERE <row id> BETWEEN ? AND ?" + `kosul` for a run.
class Parcali {
 public:
  Parcali(std::shared_ptr<TableFile> dosya, const TableDef& tablo, QString etiket, QString bas,
          QString kosul, QVariantList onceki)
      : dosya_(std::move(dosya)),
        satir_(dosya_->dialect().rowId(tablo)),
        etiket_(std::move(etiket)),
        bas_(std::move(bas)),
        kosul_(std::move(kosul)),
        onceki_(std::move(onceki)) {}

  int calistir(const Parca& p) {
    QSqlQuery& q = bagla(p);
    dosya_->wrote();
    const int degisen = q.numRowsAffected();
    q.finish();
    return std::max(degisen, 0);
  }
  // For a statement that selects one count.
  int say(const Parca& p) {
    QSqlQuery& q = bagla(p);
    const int n = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    return n;
  }

 private:
  QSqlQuery& bagla(const Parca& p) {
    QSqlQuery& q = p.aralik ? aralik_sorgusu() : sorgu(p.n);
    int k = 0;
    for (const QVariant& v : onceki_) q.bindValue(k++, v);
    if (p.aralik) {
      q.bindValue(k++, p.ids[0]);
      q.bindValue(k++, p.ids[p.n - 1]);
    } else {
      for (int j = 0; j < p.n; ++j) q.bindValue(k++, p.ids[j]);
    }
    TableFile::run(q, etiket_);
    return q;
  }
  QSqlQuery& sorgu(int n) {
    auto& q = sorgular_[n];
    if (!q)
      q = std::make_unique<QSqlQuery>(dosya_->prepare(
          bas_ + QStringLiteral(" WHERE %1 IN (%2)").arg(satir_, soru_isaretleri(n)) + kosul_,
          etiket_));
    return *q;
  }
  QSqlQuery& aralik_sorgusu() {
    if (!aralik_)
      aralik_ = std::make_unique<QSqlQuery>(dosya_->prepare(
          bas_ + QStringLiteral(" WHERE %1 BETWEEN ? AND ?").arg(satir_) + kosul_, etiket_));
    return *aralik_;
  }
  std::shared_ptr<TableFile> dosya_;
  QString satir_;
  QString etiket_, bas_, kosul_;
  QVariantList onceki_;
  std::map<int, std::unique_ptr<QSqlQuery>> sorgular_;
  std::unique_ptr<QSqlQuery> aralik_;
};

// A larger page cache while the bulk work runs on a table file: a group's pages then stay in
// memory until its commit instead of spilling to the file (and its journal) on the way. The old
// size comes back. A server manages its own memory.
class GenisOnbellek {
 public:
  explicit GenisOnbellek(const std::shared_ptr<TableFile>& dosya) : db_(dosya->database()) {
    if (dosya->dialect().backend() != Backend::Sqlite) {
      db_ = QSqlDatabase();
      return;
    }
    QSqlQuery q(db_);
    if (q.exec(QStringLiteral("PRAGMA cache_size")) && q.next()) eski_ = q.value(0).toLongLong();
    q.exec(QStringLiteral("PRAGMA cache_size = -65536"));  // 64 MiB
  }
  ~GenisOnbellek() {
    if (!db_.isValid()) return;
    QSqlQuery q(db_);
    q.exec(QStringLiteral("PRAGMA cache_size = %1").arg(eski_));
  }
  GenisOnbellek(const GenisOnbellek&) = delete;
  GenisOnbellek& operator=(const GenisOnbellek&) = delete;

 private:
  QSqlDatabase db_;
  qint64 eski_ = -2000;
};
}  // namespace

TopluSonuc listelenenleri_guncelle(TData& data, Dataset& ds, const QString& alan,
                                   const QVariant& deger, TopluKosul kosul,
                                   const TopluIlerleme& ilerleme, int grup) {
  BayrakTut bayrak(toplu_islem_suruyor);
  birak(ds);
  const Field& f = ds.FieldByName(alan);  // refuses an undeclared field
  const QString tablo = quoteName(ds.table().name);
  auto dosya = TableFile::open(ds.FilePath(), ds.Name());
  const Dialect& d = dosya->dialect();

  QStringList atamalar{quoteName(f.FieldName()) + QStringLiteral(" = ?")};
  QVariantList degerler{saklanan(d, f, deger)};
  // A record being edited at another station meanwhile is then refused there, not overwritten.
  if (ds.HasRecordVersion())
    atamalar << QStringLiteral("%1 = COALESCE(%1, 0) + 1").arg(quoteName(recordVersionField));
  // What saving each record would change as well: apostrophes in its texts become blanks (a
  // statement of its own that writes only the rare record holding one) and an empty single-print
  // design takes the current one.
  QStringList temizle, kesmeli;
  for (int n = 1; n <= 10; ++n) {
    const QString y = QStringLiteral("YAZI_METNI_%1").arg(n);
    if (y.compare(f.FieldName(), Qt::CaseInsensitive) == 0 || !ds.table().field(y)) continue;
    temizle << QStringLiteral("%1 = REPLACE(%1, '''', ' ')").arg(quoteName(y));
    kesmeli << QStringLiteral("%1 LIKE '%''%'").arg(quoteName(y));
  }
  const QString dizayn = data.aktif_dizayn_adi();
  if (!dizayn.isEmpty() && ds.table().field(QStringLiteral("ALPHA3")) &&
      f.FieldName().compare(QLatin1String("ALPHA3"), Qt::CaseInsensitive) != 0) {
    atamalar << QStringLiteral(
        "\"ALPHA3\" = CASE WHEN \"ALPHA3\" IS NULL OR \"ALPHA3\" = '' THEN ? ELSE \"ALPHA3\" END");
    degerler << dizayn;
  }
  TopluSonuc s;
  {
    GenisOnbellek onbellek(dosya);
    Parcali p(dosya, ds.table(), ds.Name(),
              QStringLiteral("UPDATE %1 SET %2").arg(tablo, atamalar.join(QStringLiteral(", "))),
              kosul_sql(d, kosul), degerler);
    std::optional<Parcali> t;
    if (!temizle.isEmpty())
      t.emplace(dosya, ds.table(), ds.Name(),
                QStringLiteral("UPDATE %1 SET %2").arg(tablo, temizle.join(QStringLiteral(", "))),
                kosul_sql(d, kosul) +
                    QStringLiteral(" AND (%1)").arg(kesmeli.join(QStringLiteral(" OR "))),
                QVariantList{});
    // The clean-up first, while the condition still holds; both in the same group.
    s = gruplar_halinde(ds, grup, ilerleme, [&p, &t](const Parca& r) {
      if (t) t->calistir(r);
      return p.calistir(r);
    });
  }
  dosya.reset();
  cursorlari_yenile(data, ds);
  return s;
}

TopluSonuc listelenenleri_sil(TData& data, Dataset& ds, TopluKosul kosul,
                              const TopluIlerleme& ilerleme, int grup) {
  BayrakTut bayrak(toplu_silme_suruyor);
  birak(ds);
  TopluSonuc s;
  {
    auto dosya = TableFile::open(ds.FilePath(), ds.Name());
    GenisOnbellek onbellek(dosya);
    Parcali p(dosya, ds.table(), ds.Name(),
              QStringLiteral("DELETE FROM %1").arg(quoteName(ds.table().name)),
              kosul_sql(dosya->dialect(), kosul), {});
    s = gruplar_halinde(ds, grup, ilerleme, [&p](const Parca& r) { return p.calistir(r); });
  }
  cursorlari_yenile(data, ds);
  return s;
}

int listelenen_sayisi(Dataset& ds, TopluKosul kosul) {
  std::vector<qint64> ids = ds.ListedRowIds();
  if (kosul == TopluKosul::Hepsi || ids.empty()) return static_cast<int>(ids.size());
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  auto dosya = TableFile::open(ds.FilePath(), ds.Name());
  Parcali p(dosya, ds.table(), ds.Name(),
            QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoteName(ds.table().name)),
            kosul_sql(dosya->dialect(), kosul), {});
  int n = 0;
  for (const Parca& r : parcala(ids.data(), ids.data() + ids.size())) n += p.say(r);
  return n;
}
