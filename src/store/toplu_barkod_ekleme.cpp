#include "toplu_barkod_ekleme.h"

#include <QHash>

#include "barkod_kurallari.h"
#include "datam.h"
#include "toplu_ekleme.h"

namespace {

const QString ALPHA3 = QStringLiteral("ALPHA3");

// The columns written: the record's fields and the single-print design.
const QStringList& tablo_alanlari() {
  static const QStringList a = TopluBarkodEkleyici::alan_adlari() + QStringList{ALPHA3};
  return a;
}

qsizetype sira(const QString& alan) {
  static const QHash<QString, qsizetype> sira = [] {
    QHash<QString, qsizetype> h;
    for (qsizetype i = 0; i < tablo_alanlari().size(); ++i) h.insert(tablo_alanlari()[i], i);
    return h;
  }();
  return sira.value(alan, -1);
}

}  // namespace

const QStringList& TopluBarkodEkleyici::alan_adlari() {
  static const QStringList adlar = [] {
    QStringList l{QStringLiteral("Numarasi"), QStringLiteral("Formati")};
    for (int n = 1; n <= 10; ++n) l << QStringLiteral("YAZI_METNI_%1").arg(n);
    l << QStringLiteral("BASKI_ADEDI") << QStringLiteral("Grubu");
    return l;
  }();
  return adlar;
}

TopluBarkodEkleyici::TopluBarkodEkleyici(TData& data) : data_(data), varsayilan_(AlanSayisi) {
  Dataset& ds = data.bar_bilgi;
  if (ds.State() == DatasetState::Edit) ds.Cancel();
  if (ds.State() == DatasetState::Insert) {  // as the first insert would
    if (ds.Modified())
      ds.Post();
    else
      ds.Cancel();
  }
  for (const AlanDegeri& d : data.yeni_barkod_alanlari()) {
    const qsizetype i = alan_adlari().indexOf(d.alan);
    if (i >= 0) varsayilan_[i] = d.deger;
  }
  sayac_ = std::make_unique<KaydedilenSayaci>(ds);
  dizayn_ = data.aktif_dizayn_adi();
  if (!dizayn_.isEmpty()) ekleyici_ = std::make_unique<TopluEkleyici>(ds, tablo_alanlari());
}

TopluBarkodEkleyici::~TopluBarkodEkleyici() {
  if (bitti_) return;
  ekleyici_.reset();  // commits what is pending
  cursorlari_yenile();
}

void TopluBarkodEkleyici::ekle(const std::vector<QVariant>& kayit) {
  std::vector<QVariant> degerler(AlanSayisi + 1);
  for (int i = 0; i < AlanSayisi; ++i) {
    const QVariant& v = i < static_cast<int>(kayit.size()) ? kayit[i] : QVariant();
    degerler[i] = v.isValid() ? v : varsayilan_[i];
  }
  const bool ilk_dizayn = !ekleyici_;
  const auto oku = [&](const QString& alan) {
    const qsizetype i = sira(alan);
    return i >= 0 ? degerler[i].toString() : QString();
  };
  for (const AlanDegeri& d : kayit_oncesi_degisiklikler(oku, dizayn_))
    degerler[sira(d.alan)] = d.deger;

  if (ilk_dizayn) {
    // The company's first record: saved on its own, then the first design as after its save.
    TopluEkleyici tek(data_.bar_bilgi, tablo_alanlari());
    tek.ekle(degerler);
    tek.bitir();
    data_.ilk_dizayni_olustur();
    dizayn_ = data_.aktif_dizayn_adi();
    ekleyici_ = std::make_unique<TopluEkleyici>(data_.bar_bilgi, tablo_alanlari());
  } else {
    ekleyici_->ekle(degerler);
  }
  ++eklenen_;
}

void TopluBarkodEkleyici::bitir() {
  bitti_ = true;
  try {
    if (ekleyici_) ekleyici_->bitir();
  } catch (...) {
    cursorlari_yenile();
    throw;
  }
  cursorlari_yenile();
}

int TopluBarkodEkleyici::kaydedilen() const {
  return sayac_->kaydedilen();
}

// The records bypassed the cursors: they read the table again, the main one ending on the last
// record as if each record had been inserted through it.
void TopluBarkodEkleyici::cursorlari_yenile() {
  for (Dataset* d : {&data_.bar_bilgi_arama, &data_.bar_bilgi2})
    if (d->Active()) d->Refresh();
  if (data_.bar_bilgi.Active()) {
    data_.bar_bilgi.Refresh();
    data_.bar_bilgi.Last();
  }
}
